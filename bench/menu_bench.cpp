// Opening and closing a pull-down of a menu bar: time, and cells sent to the terminal.
#include <benchmark/benchmark.h>

#include "kit/borders.hpp"
#include "kit/form.hpp"
#include "kit/keys.hpp"
#include "kit/kit.hpp"
#include "kit/menu.hpp"
#include "kit/terminal.hpp"
#include "kit/window.hpp"
#include "kit_testing/script_session.hpp"

namespace {

// Bound to "Quit", the bar item that the script picks last in each run.
std::int16_t leave(kit::Form*) { return -2; }

void BM_PullDownOpenClose(benchmark::State& state) {
  using namespace kit;
  kit_testing::ScriptSession kit_session;
  if (!kit_session.started()) return state.SkipWithError("the kit did not start");
  ScriptTerminal* term = &kit_session.term();
  Window* background = wn_def(1, 0, 23, 80, LA_BACKGROUND, nullptr);
  background->up();
  Form* bar = mn_def(0, 0, 1, SCREEN_COLS, LA_MENU, nullptr);
  Form* pulldown = mn_def(1, 0, 7, 18, LA_MENU, _bdr_sln);
  mi_menu(pulldown, mi_def(0, 1, "File", 0, bar));
  mi_call(&leave, mi_def(0, 8, "Quit", 0, bar));
  const char* labels[] = {"New project", "Open BFILE", "Write BFILE", "Print", "Quit"};
  // The entries get no callback, since the script closes the pull-down with K_ESC and never picks
  // one.
  for (int i = 0; i < 5; ++i) mi_def(i, 1, labels[i], 0, pulldown);

  constexpr int kPairs = 100;
  std::size_t open_cells = 0, close_cells = 0;
  for (auto _ : state) {
    for (int i = 0; i < kPairs; ++i) {
      // Keys and checks are only queued here and are played when mn_proc runs below. Each check
      // stands right behind its key, so it reads the cells of that key's redraw; later pairs
      // overwrite the counts, which leaves those of the last pair.
      term->push_key(K_DOWN);
      term->push_check([&] { open_cells = term->last_draw_cells(); });
      term->push_key(K_ESC);
      term->push_check([&] { close_cells = term->last_draw_cells(); });
    }
    // Moves from "File" to "Quit" and picks it, so that mn_proc returns with the script used up.
    term->push_keys({K_RIGHT, K_ENTER});
    mn_proc(0, bar);
  }
  // An item is one opening and closing: 50 iterations count as 5,000.
  state.SetItemsProcessed(state.iterations() * kPairs);
  state.counters["cells_open"] = static_cast<double>(open_cells);
  state.counters["cells_close"] = static_cast<double>(close_cells);

  fm_free(pulldown);
  fm_free(bar);
  wn_free(background);
}
BENCHMARK(BM_PullDownOpenClose)->Unit(benchmark::kMicrosecond);

}  // namespace
