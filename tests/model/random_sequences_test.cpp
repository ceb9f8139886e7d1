// Seeded random sequences of what a user does to a project, run through the callbacks
// with the working file checked after every step against the shape it must keep and
// against a plain model of the project. MERIDO_MODEL_STEPS sets the number of steps
// (a few thousand by default), MERIDO_MODEL_SEED the first seed. A failure names its seed
// and step and shows the shortest failing sequence found from its prefix.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <sstream>
#include <vector>

#include "model_fixture.hpp"
#include "op_generator.hpp"

namespace {

using model::Op;

constexpr long STEPS_PER_SEQUENCE = 250;

struct Outcome {
  long failed_at = -1;  // the step that failed, -1 when none did
  std::string error;
};

class RandomSequencesTest : public ModelTest {
 protected:
  // Runs the operations from a fresh project; stops at the first step that fails.
  Outcome replay(const std::vector<Op>& ops) {
    if (!driver->restart()) return {0, "the working file cannot be created"};
    for (std::size_t i = 0; i < ops.size(); ++i) {
      std::string error = driver->run(ops[i]);
      if (error.empty()) error = driver->check();
      if (!error.empty()) return {static_cast<long>(i), error};
    }
    return {};
  }

  // The failing prefix with every operation left out whose absence keeps it failing.
  std::vector<Op> shrink(std::vector<Op> ops) {
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t j = ops.size() - 1; j-- > 0;) {
      if (seconds_since(start) > 60) break;
      std::vector<Op> fewer = ops;
      fewer.erase(fewer.begin() + static_cast<long>(j));
      const Outcome o = replay(fewer);
      if (o.failed_at >= 0) {
        fewer.erase(fewer.begin() + o.failed_at + 1, fewer.end());
        ops = fewer;
        j = std::min(j, ops.size() - 1);
      }
    }
    return ops;
  }

  std::string report(unsigned long long seed, const Outcome& first, const std::vector<Op>& prefix) {
    std::ostringstream out;
    out << "seed " << seed << " failed at step " << first.failed_at
        << " of its sequence (MERIDO_MODEL_SEED=" << seed
        << " MERIDO_MODEL_STEPS=" << STEPS_PER_SEQUENCE << " replays it):\n  " << first.error
        << "\nshortest failing prefix: " << prefix.size() << " steps";
    const std::vector<Op> small = shrink(prefix);
    const Outcome o = replay(small);
    out << "\nshrunk to " << small.size() << " steps, failing with:\n  " << o.error << "\n";
    for (std::size_t i = 0; i < small.size(); ++i)
      out << "  " << i << ": " << small[i].describe() << "\n";
    return out.str();
  }
};

TEST_F(RandomSequencesTest, EveryStepKeepsTheShapeAndTheModel) {
  const long steps = env_number("MERIDO_MODEL_STEPS", 3000);
  const auto first_seed = static_cast<unsigned long long>(env_number("MERIDO_MODEL_SEED", 1));
  const auto start = std::chrono::steady_clock::now();
  long run = 0, skipped = 0, sequences = 0, largest = 0;
  for (unsigned long long seed = first_seed; run < steps; ++seed, ++sequences) {
    model::OpGenerator generator(seed);
    std::vector<Op> ops;
    ASSERT_TRUE(driver->restart());
    for (long i = 0; i < STEPS_PER_SEQUENCE && run < steps; ++i, ++run) {
      ops.push_back(generator.next(driver->project()));
      std::string error = driver->run(ops.back());
      if (error.empty()) error = driver->check();
      if (!error.empty()) FAIL() << report(seed, {i, error}, ops);
      largest = std::max(largest, static_cast<long>(driver->project().records().size()));
    }
    skipped += driver->skipped();
  }
  std::printf(
      "random sequences: %ld steps in %ld sequences from seed %llu, %ld passed over, "
      "largest working file %ld records, %.1f s\n",
      run, sequences, first_seed, skipped, largest, seconds_since(start));
}

}  // namespace
