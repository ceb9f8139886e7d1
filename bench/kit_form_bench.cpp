// A form of 30 fields redrawn after one key: time per key and cells sent to the terminal.
#include <benchmark/benchmark.h>

#include <cstring>

#include "kit/borders.hpp"
#include "kit/form.hpp"
#include "kit/form_proc.hpp"
#include "kit/keys.hpp"
#include "kit/kit.hpp"
#include "kit/runtime_form.hpp"
#include "kit/terminal.hpp"
#include "kit_testing/script_session.hpp"

namespace {

struct ThirtyTexts {
  char field[30][11];
};

void BM_FormKeyRedraw(benchmark::State& state) {
  using namespace kit;
  kit_testing::ScriptSession kit_session;
  if (!kit_session.started()) return state.SkipWithError("the kit did not start");
  ScriptTerminal* term = &kit_session.term();
  Form* fm = fm_def(1, 0, 14, 80, LA_FORM, _bdr_sln);
  static ThirtyTexts rec;
  for (int i = 0; i < 30; ++i) {
    char prompt[8];
    std::snprintf(prompt, sizeof prompt, "F%02d", i + 1);
    fld_def(1 + i % 10, 6 + (i / 10) * 26, prompt, "XXXXXXXXXX", FT_TEXT, fm);
    std::snprintf(rec.field[i], sizeof rec.field[i], "value %02d", i + 1);
  }
  if (!bind_record(fm, &rec, sizeof rec)) {
    state.SkipWithError("bind_record failed");
    return;
  }

  // Per run of the form: a letter typed into each field, then Tab to the next one.
  constexpr int kKeys = 60;
  std::size_t char_cells = 0, tab_cells = 0;
  int run = 0;
  for (auto _ : state) {
    // Each run types another letter than the last, so that every key changes a cell.
    const int letter = (run++ % 2) ? 'x' : 'y';
    for (int i = 0; i < kKeys / 2; ++i) {
      term->push_key(letter);
      term->push_check([&] { char_cells = term->last_draw_cells(); });
      term->push_key(K_TAB);
      term->push_check([&] { tab_cells = term->last_draw_cells(); });
    }
    term->push_key(K_ESC);
    fm_proc(0, fm);
  }
  state.SetItemsProcessed(state.iterations() * kKeys);
  state.counters["cells_after_char"] = static_cast<double>(char_cells);
  state.counters["cells_after_tab"] = static_cast<double>(tab_cells);
  fm_free(fm);
}
BENCHMARK(BM_FormKeyRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace
