#pragma once
// The form of a BFILE as the program writes it: every record on a line of 80 characters
// whose first six are its sequence number (10, 20, 30, ...), every line ended by CR LF, the
// records in the order of a project, and last the closing line with the header's job code.
// The records themselves (the header block among them) are the project check's.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "check/finding.hpp"
#include "cli/bfile_lines.hpp"
#include "records/record_tables.hpp"

struct FormRule {
  std::string_view name;
  std::string_view what;  // what it looks for, for the README and the man page
};
// Every form check of a BFILE; each finding of one is an error.
std::span<const FormRule> bfile_form_rules();

// Where each record line goes once its form has been looked at: its first 80 characters
// (fewer for a short line) and its line number.
using RecordSink = std::function<void(std::string_view record, long line)>;

class BfileFormCheck {
 public:
  explicit BfileFormCheck(RecordSink sink) : sink_(std::move(sink)) {}
  // The file's lines, one after the other.
  void line(const RawLine& line);
  // After the last line: the form's findings, in the order of the lines.
  std::vector<Finding> finish();

 private:
  void record_line(std::string_view text, long number);
  void closing_line(std::string_view text, long number);
  void sequence(std::string_view text, long number);
  void record_code(std::string_view text, long number);
  void add(std::string_view check, long number, std::string text);

  RecordSink sink_;
  std::vector<Finding> findings_;
  std::optional<std::string> job_code_;  // of the first header record, trailing blanks dropped
  long lines_ = 0;
  long in_step_ = 0, in_step_line_ = 0;  // the last number in step and its line
  std::optional<long> previous_;         // the number of the line before
  int highest_rank_ = 0;
  std::string highest_code_;
  bool order_reported_ = false;  // the record before was out of order already
  long closed_at_ = 0;
  long after_closing_ = 0, first_after_closing_ = 0;
  long lf_alone_ = 0, first_lf_alone_ = 0;
  // A line shaped as a closing line with another job code: the closing line when it is the
  // last, else a short record.
  std::optional<std::string> held_;
  long held_at_ = 0;
};
