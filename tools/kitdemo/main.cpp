// kitdemo: runs the station card on the terminal, then prints what the record holds.
//   kitdemo [choice-list file [result file]]
// The result goes to standard output, or to the result file when one is named.
#include <cstdio>
#include <cstring>

#include "demo_form.hpp"
#include "kit/form.hpp"
#include "kit/form_proc.hpp"
#include "kit/kit.hpp"
#include "kit/memfile.hpp"
#include "kit/session.hpp"
#include "kit/window.hpp"

namespace {

kit::MFile* load_choices(const char* path) {
  int rows = 0, cols = 0;
  if (kit::mf_size(path, &rows, &cols) <= 0) return nullptr;
  kit::MFile* mf = kit::mf_def(rows, cols);
  if (mf && !kit::mf_rd(path, mf)) {
    kit::mf_free(mf);
    return nullptr;
  }
  return mf;
}

void print_text(std::FILE* out, const char* name, const char* text) {
  std::fprintf(out, "%s=[%s]\n", name, text);
}

}  // namespace

int main(int argc, char** argv) {
  static kitdemo::StationCard card{};
  int how = -1;
  {
    const kit::Session session;
    if (!session.started()) return 2;
    kit::vs_clr();
    kit::vs_puts(0, 0, "kitdemo - the form kit's station card", kit::LA_NORMAL);
    kit::MFile* clist = argc > 1 ? load_choices(argv[1]) : nullptr;

    std::strcpy(card.name, "Base");
    std::strcpy(card.unit, "M");
    std::strcpy(card.card_no, "K-0417");
    kit::Form* fm = kitdemo::make_station_form(&card, clist);
    how = fm ? kit::fm_proc(0, fm) : -1;
    kit::fm_free(fm);
    kit::mf_free(clist);
  }  // the session ends the kit

  std::FILE* out = argc > 2 ? std::fopen(argv[2], "w") : stdout;
  if (!out) {
    std::perror(argv[2]);
    return 1;
  }
  std::fprintf(out, "ended=%d\n", how);
  print_text(out, "name", card.name);
  print_text(out, "code", card.code);
  std::fprintf(out, "height=%d\nactive=%d\nfix=%d\n", card.height, card.active, card.fix);
  print_text(out, "unit", card.unit);
  print_text(out, "state", card.state);
  print_text(out, "card_no", card.card_no);
  for (const auto& r : card.remarks) print_text(out, "remark", r.text);
  if (out != stdout && std::fclose(out) != 0) {
    std::perror(argv[2]);
    return 1;
  }
  return how < 0 ? 1 : 0;
}
