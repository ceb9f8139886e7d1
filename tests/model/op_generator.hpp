#pragma once
// Random operations of a user on a project, drawn from a seed and from what the project
// holds at the moment: new occupations of new and known stations, back-to-back sessions,
// edits, receivers, sorts, lists, header edits, BFILEs written and opened.
#include <random>

#include "project_model.hpp"
#include "project_ops.hpp"

namespace model {

class OpGenerator {
 public:
  explicit OpGenerator(unsigned long long seed, int stations = 60, int receivers = 8)
      : rng_(seed), stations_(stations), receivers_(receivers) {}

  Op next(const Project& project);

  // The parts of an operation, for tests that build their own projects.
  Op header_op(bool full);
  Op new_occupation(const Project& project, const std::string& ssn);
  Op receiver_op(const std::string& jsin);
  // The SSN of the k-th station (k < 10000), four digits.
  std::string ssn_of(int k) const;

 private:
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }
  std::string any_ssn();
  std::string date();
  std::string time_after(const std::string& hhmm, int minutes);
  std::string station_name(const std::string& ssn);
  std::array<std::string, 3> comments();
  Weather weather();
  std::string free_session(const Project& project, const std::string& ssn, const std::string& date);
  void station_typing(OccupationTyping& t, const std::string& ssn);
  Op edit_occupation(const Project& project);

  std::mt19937_64 rng_;
  int stations_;
  int receivers_;
};

}  // namespace model
