#include "stub_callbacks.hpp"

#include <array>
#include <string>
#include <utility>

#include "kit/form.hpp"
#include "kit/form_proc.hpp"
#include "kit/window.hpp"

namespace formview {

namespace {

// What a stand-in does besides saying that it was called.
enum class Does { Nothing, Quit, QuitAll, ToFirst, RegionToFirst, MenuStays };

struct Stub {
  const char* name;
  Does does;
};

constexpr Stub kStubs[] = {
    {"create_bfile", Does::QuitAll},
    {"list_stat_func", Does::MenuStays},
    {"pb_quit", Does::Quit},
    {"pb_save", Does::Quit},
    {"PrevFileCheck", Does::Nothing},
    {"print_func", Does::MenuStays},
    {"quit", Does::QuitAll},
    {"quit_gps_func", Does::QuitAll},
    {"read_file", Does::Nothing},
    {"retrv_data", Does::Nothing},
    {"retrv_instr", Does::Nothing},
    {"save_data", Does::Nothing},
    {"save_header", Does::Quit},
    {"SetToBegining", Does::ToFirst},
    {"SetSrToBegining", Does::RegionToFirst},
    {"sort80", Does::Nothing},
    {"TypeSurveyVal", Does::Nothing},
    {"ws_flag_func", Does::Nothing},
};
constexpr int kStubCount = sizeof kStubs / sizeof kStubs[0];

void say(const char* name, kit::Form* fmp) {
  kit::Window* w = fmp ? fmp->msg_wnp : nullptr;
  if (!w || fmp->kind != kit::FM_DATA) return;
  w->up();
  w->clear();
  w->put_text(0, 0, std::string("formview: ") + name + " was called");
}

template <int I>
std::int16_t stub(kit::Form* fmp) {
  const Stub& s = kStubs[I];
  if (s.does != Does::ToFirst && s.does != Does::RegionToFirst) say(s.name, fmp);
  switch (s.does) {
    case Does::Quit: kit::sfm_nextitem(kit::NAV_QUIT, fmp); return 1;
    case Does::QuitAll:
      if (fmp && fmp->kind == kit::FM_DATA) kit::sfm_nextitem(kit::NAV_QUIT, fmp);
      return -2;
    case Does::ToFirst: kit::sfm_nextitem(kit::NAV_FIRST, fmp); return 1;
    case Does::RegionToFirst:
      if (kit::Region* r = kit::cursrp(fmp)) kit::ssr_nextpos(0, 0, r);
      return 1;
    case Does::MenuStays: return 0;
    case Does::Nothing: return 1;
  }
  return 1;
}

template <int... I>
constexpr auto make_list(std::integer_sequence<int, I...>) {
  return std::array<kit::FUNCLIS, sizeof...(I) + 1>{
      {{kStubs[I].name, &stub<I>}..., {nullptr, nullptr}}};
}

const auto kList = make_list(std::make_integer_sequence<int, kStubCount>{});

}  // namespace

const kit::FUNCLIS* stub_callbacks() { return kList.data(); }

}  // namespace formview
