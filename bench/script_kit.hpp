#pragma once
// The kit started on a scripted terminal for a benchmark.
#include <benchmark/benchmark.h>

#include <memory>

#include "kit/kit.hpp"
#include "kit/terminal.hpp"

// The terminal the kit now runs on, or null (and the benchmark skipped) when it does not start.
inline kit::ScriptTerminal* start_script_kit(benchmark::State& state) {
  auto t = std::make_unique<kit::ScriptTerminal>();
  kit::ScriptTerminal* term = t.get();
  kit::use_terminal(std::move(t));
  if (kit::kit_init()) return term;
  state.SkipWithError("kit_init failed");
  return nullptr;
}
