#pragma once
// Timing an operation beside its floor: the least the machine can do for the same bytes
// (a plain read, cat, cat and fsync). Both run once per iteration, one after the other, so
// that they see the same caches and the same load; the benchmark's time is the operation's
// (register it with ->UseManualTime()), and two counters give the floor's time and the
// ratio to it:
//   floor_us  the floor's mean time per iteration, in microseconds
//   x_floor   the operation's total time over the floor's
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace bench {

struct FloorTimes {
  double operation = 0;  // seconds
  double floor = 0;
};

template <class Step>
bool timed(Step& step, double& seconds) {
  const auto start = std::chrono::steady_clock::now();
  const bool ok = step();
  seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return ok;
}

// Runs `operation` and `floor` (each returns false on failure) once per iteration, and
// `reset` untimed after each of them (to put the files back as they were).
template <class Operation, class Floor, class Reset>
void run_beside_floor(benchmark::State& state, Operation operation, Floor floor, Reset reset,
                      const std::string& counter = "x_floor") {
  FloorTimes total;
  for (auto _ : state) {
    double op_seconds = 0;
    double floor_seconds = 0;
    if (!timed(operation, op_seconds)) return state.SkipWithError("operation failed");
    if (!reset()) return state.SkipWithError("reset failed");
    if (!timed(floor, floor_seconds)) return state.SkipWithError("floor failed");
    if (!reset()) return state.SkipWithError("reset failed");
    state.SetIterationTime(op_seconds);
    total.operation += op_seconds;
    total.floor += floor_seconds;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["floor_us"] = total.floor / n * 1e6;
  state.counters[counter] = total.floor > 0 ? total.operation / total.floor : 0;
}

template <class Operation, class Floor>
void run_beside_floor(benchmark::State& state, Operation operation, Floor floor) {
  run_beside_floor(state, operation, floor, [] { return true; });
}

}  // namespace bench
