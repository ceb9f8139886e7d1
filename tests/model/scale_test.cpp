// A large project keyed through the callbacks: occupations of many stations with their
// receivers, every save kept in shape, the station list and the sort past the 700
// stations the list holds, and a BFILE written, read and written again to the same bytes.
// In CI a project of 760 occupations of 720 stations (past the 700 the list holds) and 10
// receivers, a few seconds under the sanitizers; MERIDO_SCALE=full keys 5,000 occupations
// of 2,000 stations and 50 receivers (MERIDO_SCALE_OCCUPATIONS, _STATIONS and _RECEIVERS
// set each).
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "kit_testing/scratch_dir.hpp"
#include "model_fixture.hpp"
#include "op_generator.hpp"
#include "workfile_invariants.hpp"

namespace {

using model::Op;

bool full_scale() {
  const char* scale = std::getenv("MERIDO_SCALE");
  return scale != nullptr && std::string(scale) == "full";
}

class ScaleTest : public ModelTest {
 protected:
  // Runs the operation, timed; fails the test when the program and the model part.
  double timed(const Op& op) {
    const auto start = std::chrono::steady_clock::now();
    const std::string error = driver->run(op);
    const double took = seconds_since(start);
    EXPECT_EQ(error, "") << op.describe();
    return took;
  }
};

TEST_F(ScaleTest, ALargeProjectKeepsEverySaveTheListTheSortAndTheBfile) {
  const bool full = full_scale();
  const long occupations = env_number("MERIDO_SCALE_OCCUPATIONS", full ? 5000 : 760);
  const int stations = static_cast<int>(env_number("MERIDO_SCALE_STATIONS", full ? 2000 : 720));
  const int receivers = static_cast<int>(env_number("MERIDO_SCALE_RECEIVERS", full ? 50 : 10));
  const auto start = std::chrono::steady_clock::now();
  model::OpGenerator generator(20261230, stations, receivers);
  double slowest = 0;     // of one save_data
  double slowest_op = 0;  // of one occupation keyed: brought back, saved once or twice
  std::string slowest_what;

  ASSERT_EQ(driver->run(generator.header_op(true)), "");
  for (int r = 1; r <= receivers; ++r) {
    char jsin[16];
    std::snprintf(jsin, sizeof jsin, "%03d", r);
    timed(generator.receiver_op(jsin));
  }
  const long checkpoint = std::max(1L, occupations / 10);
  long saves = 0;
  for (long i = 0; static_cast<long>(driver->project().occupations.size()) < occupations; ++i) {
    const Op op = generator.new_occupation(driver->project(),
                                           generator.ssn_of(static_cast<int>(i % stations)));
    const double took = timed(op);
    ++saves;
    slowest_op = std::max(slowest_op, took);
    if (driver->last_save_seconds() > slowest) {
      slowest = driver->last_save_seconds();
      slowest_what = op.describe();
    }
    if (::testing::Test::HasFailure()) return;
    if (saves % checkpoint == 0) {
      const std::string shape = model::first_violation(kit_testing::read_whole("temp"));
      ASSERT_EQ(shape, "") << "after " << saves << " saves";
    }
  }
  ASSERT_EQ(driver->check(), "");
  const double keyed = seconds_since(start);

  // The list: the first 700 stations and how many there are in all.
  const std::string title = " Stations: " + std::to_string(stations) +
                            (stations > 700 ? ", the first 700 listed " : " ");
  bool title_shown = false;
  term->push_check([&] { title_shown = term->find(title).row != -1; });
  ASSERT_EQ(driver->run(Op(Op::list)), "");
  EXPECT_TRUE(title_shown) << title;

  // The sort takes every station, not only those the list holds.
  for (const char* key : {"STATION NAME", "SSN"}) {
    Op sort(Op::sort);
    sort.key = key;
    const double took = timed(sort);
    ASSERT_EQ(driver->check(), "") << "after the sort by " << key;
    std::printf("sort by %s: %.3f s\n", key, took);
  }
  ASSERT_EQ(driver->run(Op(Op::list)), "");

  // The BFILE round trip: written, read back, written again, byte for byte the same.
  Op write(Op::write_bfile);
  write.key = "SCALE.BFL";
  const double wrote = timed(write);
  Op open(Op::open_bfile);
  open.key = "SCALE.BFL";
  const double read = timed(open);
  ASSERT_EQ(driver->check(), "");
  write.key = "AGAIN.BFL";
  timed(write);
  const std::string first = kit_testing::read_whole("SCALE.BFL");
  EXPECT_EQ(kit_testing::read_whole("AGAIN.BFL"), first);

  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  std::printf(
      "scale: %zu occupations of %zu stations, %d receivers, %zu records (%zu bytes of BFILE) "
      "in %ld saves; keyed in %.1f s, whole run %.1f s; slowest save %.3f s (%s), slowest "
      "occupation keyed %.3f s; "
      "BFILE written in %.3f s, read in %.3f s; peak resident memory %ld KiB (getrusage)\n",
      driver->project().occupations.size(), driver->project().stations.size(), receivers,
      driver->project().records().size(), first.size(), saves, keyed, seconds_since(start), slowest,
      slowest_what.substr(0, 60).c_str(), slowest_op, wrote, read, usage.ru_maxrss);
}

}  // namespace
