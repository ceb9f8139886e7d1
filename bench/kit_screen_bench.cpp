// The kit's screen layer: what a flush costs and how many cells it sends.
#include <benchmark/benchmark.h>

#include "kit/kit.hpp"
#include "kit/terminal.hpp"
#include "kit/window.hpp"
#include "kit_testing/script_session.hpp"

namespace {

using namespace kit;

// One character written into a full-screen window, then flushed.
void BM_FlushAfterOneCell(benchmark::State& state) {
  kit_testing::ScriptSession kit_session;
  if (!kit_session.started()) return state.SkipWithError("the kit did not start");
  ScriptTerminal* term = &kit_session.term();
  Window* back = wn_def(1, 0, 23, 80, LA_BACKGROUND, _bdr_dln);
  back->up();
  refresh();
  char text[2] = "a";
  for (auto _ : state) {
    text[0] = text[0] == 'a' ? 'b' : 'a';
    v_stattpl(5, 5, text, ATT_OWN, 2, back);
    refresh();
  }
  state.counters["cells_per_flush"] = static_cast<double>(term->last_draw_cells());
  wn_free(back);
}
BENCHMARK(BM_FlushAfterOneCell);

// A pull-down-sized window brought up over a background and taken down again.
void BM_PopupUpAndDown(benchmark::State& state) {
  kit_testing::ScriptSession kit_session;
  if (!kit_session.started()) return state.SkipWithError("the kit did not start");
  ScriptTerminal* term = &kit_session.term();
  Window* back = wn_def(1, 0, 23, 80, LA_BACKGROUND, nullptr);
  back->up();
  v_stattpl(2, 2, "background text under the pop-up", ATT_OWN, 2, back);
  Window* pop = wn_def(1, 10, 8, 24, LA_MENU, _bdr_sln);
  v_stattpl(0, 1, "New project\nOpen BFILE\nWrite BFILE\nPrint\nQuit", ATT_OWN, 2, pop);
  refresh();
  std::size_t up_cells = 0, down_cells = 0;
  for (auto _ : state) {
    pop->up();
    refresh();
    up_cells = term->last_draw_cells();
    pop->down();
    refresh();
    down_cells = term->last_draw_cells();
  }
  state.counters["cells_up"] = static_cast<double>(up_cells);
  state.counters["cells_down"] = static_cast<double>(down_cells);
  wn_free(pop);
  wn_free(back);
}
BENCHMARK(BM_PopupUpAndDown);

}  // namespace
