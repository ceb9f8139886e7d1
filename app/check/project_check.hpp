#pragma once
// The project check: one pass over the records of a project (the working file's, or a
// BFILE's once read), in their order, each with its position; then the findings.
//
//   ProjectCheck check(PositionKind::WorkingFileRecord);
//   for (...) check.feed(record, number);
//   std::vector<Finding> findings = check.finish();
#include <array>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "check/check_table.hpp"
#include "check/finding.hpp"
#include "check/project_facts.hpp"
#include "check/project_watcher.hpp"

class ProjectCheck {
 public:
  explicit ProjectCheck(PositionKind kind,
                        std::span<const CheckRule> table = default_check_table());
  // (Its checks' contexts point at its own members.)
  ProjectCheck(const ProjectCheck&) = delete;
  ProjectCheck& operator=(const ProjectCheck&) = delete;

  // The next record (80 characters; a shorter one is read as blank-filled) at `at`.
  void feed(std::string_view record, long at) {
    // A group's "*25*", its comments and its first "*27*", most records of a project, here
    // where the caller's loop takes them in.
    if (facts_.header.at[0] != 0 && record.size() >= 80 && record[7] == '2') {
      if (record[8] == '6' && occupation_at_ != 0 && start_at_ == 0) return;
      if (record[8] == '7' && start_at_ == 0) {
        std::memcpy(start_.data(), record.data(), start_.size());
        start_at_ = at;
        return;
      }
      if (record[8] == '5' && occupation_at_ == 0 && start_at_ == 0) {
        std::memcpy(occupation_.data(), record.data(), occupation_.size());
        occupation_at_ = at;
        return;
      }
    }
    feed_any(record, at);
  }
  // Runs the checks of the end of the pass and gives every finding, errors first.
  std::vector<Finding> finish();
  // Shows `watcher` every occupation and station record of the pass (null: none).
  void watch(ProjectWatcher* watcher) { watcher_ = watcher; }
  // What the pass keeps of the header, the stations and the receivers.
  const ProjectFacts& facts() const { return facts_; }

 private:
  using RecordCopy = std::array<char, 80>;
  void feed_any(std::string_view record, long at);
  void header_record(std::string_view record, long at, int index);
  void station_record(std::string_view record, long at);
  void receiver_record(std::string_view record, long at);
  void group_ends(std::string_view end_record, long at);
  void group_broken();
  void run(Stage stage);
  void remember(const Occupation& occupation, StationFacts& station);

  // A rule of the table ready to run: its context sees the check's one occupation (or
  // station record) being read.
  struct Call {
    CheckFunction run;
    CheckContext context;
    Report report;
  };
  ProjectFacts facts_;
  std::vector<Finding> findings_;
  // The table's rules by the stage they run at.
  std::array<std::vector<Call>, 4> stages_;
  ProjectWatcher* watcher_ = nullptr;
  // The occupation group being read: its "*25*" and first "*27*".
  RecordCopy occupation_{}, start_{};
  long occupation_at_ = 0, start_at_ = 0;
  Occupation occupation_read_;  // the group just read, as the checks see it
  Occupation broken_;           // a group that stops short
  StationRecord station_read_;  // the station record just read
};

// The check over records read one after the other: `next(record, at)` returns false at
// the end. The records are numbered as `kind` says.
template <class Next>
std::vector<Finding> check_records(PositionKind kind, Next next) {
  ProjectCheck check(kind);
  std::string_view record;
  long at = 0;
  while (next(record, at)) check.feed(record, at);
  return check.finish();
}
