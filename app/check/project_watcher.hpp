#pragma once
// What a view of the project reads in the check's own pass: each occupation and each
// station record as the check has read them, so that no view parses the records again.
#include "check/check_table.hpp"
#include "check/project_facts.hpp"

class ProjectWatcher {
 public:
  virtual ~ProjectWatcher() = default;
  // An occupation once its group is read (its views last only for the call).
  virtual void occupation(const Occupation&) {}
  virtual void station_record(const StationRecord&) {}
};
