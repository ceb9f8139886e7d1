/*
 * Checks the layout of a BFILE line by line and passes its records on. line() decides whether a
 * line is a record, the closing line or a leftover after it; record_line then checks length,
 * sequence number and code before calling the sink. A closing line with an unexpected job code is
 * held until the next call shows whether it was the last. finish() must therefore come after the
 * last line, and it also adds the findings that need the whole file.
 */
#include "cli/bfile_form.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "records/record.hpp"
#include "records/record_tables.hpp"

namespace {

// The names here are the ones passed to add() as literals, so a rename has to be made in both
// places.
constexpr FormRule RULES[] = {
    {"line_length", "a record line of other than 80 characters, a closing line of other than 10"},
    {"sequence_number",
     "a sequence number (columns 1-6) that is not the one before plus 10, "
     "from 10"},
    {"line_end", "a line ended by LF alone instead of CR LF, or a last line without a line end"},
    {"record_code",
     "a record whose columns 7-10 are no record code of a project between "
     "asterisks"},
    {"record_order",
     "a record before the kind it follows in a project: occupation groups, "
     "\"*70*\", \"*80*\", \"*90*\""},
    {"closing_line", "no closing line, or one whose job code is not the header's"},
    {"after_closing_line", "lines after the closing line, which a reader never reads"},
    {"empty_file", "a file of no lines"},
};

// An empty text does not count as digits. The cast matters because isdigit is undefined for
// negative char values.
bool digits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
  });
}

std::string_view without_trailing_blanks(std::string_view text) {
  const auto last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

// "000050*GV*": six digits, the job code (up to two characters) between asterisks, nothing
// more but trailing blanks. The job code, or nothing when the line is not so shaped.
std::optional<std::string_view> closing_code(std::string_view text) {
  text = without_trailing_blanks(text);
  // Eight characters leave room for an empty job code, ten for two letters. For "000050*GV*" the
  // size is 10, so the substr below takes 10 - 8 = 2 characters from index 7: "GV".
  if (text.size() < 8 || text.size() > 10 || !digits(text.substr(0, 6)) || text[6] != '*' ||
      text.back() != '*')
    return std::nullopt;
  return without_trailing_blanks(text.substr(7, text.size() - 8));
}

std::string number6(long n) {
  char text[16];
  std::snprintf(text, sizeof text, "%06ld", n);
  return text;
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Where a record kind stands in a project: the occupation groups, then the receivers, the
// stations and the "*90*" records. The header block (0) is the project check's.
int rank_of(std::string_view code) {
  if (code == "25" || code == "26" || code == "27") return 1;
  if (code == "70") return 2;
  if (code == "80") return 3;
  if (code == "90") return 4;
  if (code == "10" || code == "12" || code == "13") return 0;
  // Marks a code that is no record kind of a project; record_code reports it.
  return -1;
}

}  // namespace

std::span<const FormRule> bfile_form_rules() { return RULES; }

void BfileFormCheck::add(std::string_view check, long number, std::string text) {
  Finding& finding = findings_.emplace_back();
  finding.severity = Severity::Error;
  finding.position = {PositionKind::BfileLine, number};
  finding.check = check;
  finding.text = std::move(text);
}

void BfileFormCheck::line(const RawLine& line) {
  lines_ = line.number;
  // Another line has come, so the held one was not the last and is checked as a record. This goes
  // before the new line is looked at, because the sequence and order checks depend on line order.
  if (held_) {
    record_line(*held_, held_at_);
    held_.reset();
  }
  // Lines after the closing one are just counted; they reach neither the checks nor the sink.
  if (closed_at_ != 0) {
    if (after_closing_++ == 0) first_after_closing_ = line.number;
    return;
  }
  if (!line.lf) {
    add("line_end", line.number, "the last line has no line end (CR LF)");
  } else if (!line.crlf && lf_alone_++ == 0) {
    // Only the first such line is remembered; finish() makes one finding of it with the count.
    first_lf_alone_ = line.number;
  }
  if (const auto code = closing_code(line.text); code && line.number > 1) {
    if (job_code_ && *code == *job_code_) {
      closing_line(line.text, line.number);
    } else {
      // A copy is needed, as the line's text points into a buffer that the next read overwrites.
      held_ = std::string(line.text);
      held_at_ = line.number;
    }
    return;
  }
  record_line(line.text, line.number);
}

void BfileFormCheck::record_line(std::string_view text, long number) {
  if (text.size() != static_cast<std::size_t>(REC_LEN))
    add("line_length", number,
        "the line is " + std::to_string(text.size()) + " characters long; a record line holds 80");
  sequence(text, number);
  // An overlong line is cut to the record length, so the sink never sees more than that.
  const std::string_view record = text.substr(0, std::min<std::size_t>(text.size(), REC_LEN));
  if (!job_code_ && is_header_record(record))
    job_code_ = std::string(without_trailing_blanks(record.substr(7, 2)));
  record_code(record, number);
  sink_(record, number);
}

// A number is in step when it is the one before plus 10, or when it goes on from the last
// number in step as if the lines between had been (a number mistyped on one line is one
// finding, and so is a line left out or put in).
void BfileFormCheck::sequence(std::string_view text, long number) {
  const std::string_view field = text.substr(0, std::min<std::size_t>(text.size(), 6));
  const long expected = in_step_ + 10 * (number - in_step_line_);
  std::optional<long> found;
  if (field.size() == 6 && digits(field)) found = std::stol(std::string(field));
  // The second test handles a line left out: after 30, a 50 is reported, but the 60 that follows
  // is 50 + 10 and becomes the new base.
  if (found && (*found == expected || (previous_ && *found == *previous_ + 10))) {
    in_step_ = *found;
    in_step_line_ = number;
  } else if (found) {
    add("sequence_number", number,
        "sequence number " + std::string(field) + ", expected " + number6(expected));
  } else {
    add("sequence_number", number,
        "columns 1-6 hold " + quoted(field) + ", not a sequence number (" + number6(expected) +
            " expected)");
  }
  // Set even when the number was out of step, and emptied when it was unreadable, so the next line
  // can then match just the expected number.
  previous_ = found;
}

void BfileFormCheck::record_code(std::string_view record, long number) {
  if (record.size() < 10) return;  // too short to hold a code: said as its length
  const std::string_view code = record.substr(7, 2);
  const bool header = is_header_record(record);
  // A header record takes rank 0 without asking rank_of for its code.
  const int rank = header ? 0 : rank_of(code);
  if (record[6] != '*' || record[9] != '*' || rank < 0) {
    add("record_code", number,
        "columns 7-10 hold " + quoted(record.substr(6, 4)) + ", no record code of a project");
    return;
  }
  // Header block records are left out of the order check and do not change its state.
  if (rank == 0) return;
  // The highest rank is kept after a misplaced record. With "*80*" met, a run of "*70*" records
  // gives one finding, and a later "*80*" or "*90*" ends the run.
  if (rank < highest_rank_) {
    if (!order_reported_)
      add("record_order", number,
          "a \"*" + std::string(code) + "*\" record after the \"*" + highest_code_ +
              "*\" records; a project holds the occupation groups, then the \"*70*\", \"*80*\" "
              "and \"*90*\" records");
    order_reported_ = true;
    return;
  }
  order_reported_ = false;
  if (rank > highest_rank_) {
    highest_rank_ = rank;
    highest_code_ = std::string(code);
  }
}

void BfileFormCheck::closing_line(std::string_view text, long number) {
  closed_at_ = number;
  const std::string_view shaped = without_trailing_blanks(text);
  // Blanks after the last asterisk are tolerated in recognizing the line but reported as excess
  // length.
  if (shaped.size() != text.size())
    add("line_length", number,
        "the closing line is " + std::to_string(text.size()) + " characters long; it holds " +
            std::to_string(shaped.size()));
  // The closing line takes the next sequence number like any record.
  sequence(text, number);
  // This holds a value, since line() passes or holds just the texts that closing_code accepted.
  const std::string_view code = *closing_code(text);
  if (!job_code_)
    add("closing_line", number,
        "the closing line carries the job code " + quoted(code) +
            ", but there is no header record");
  else if (code != *job_code_)
    add("closing_line", number,
        "the closing line carries the job code " + quoted(code) + "; the header's is " +
            quoted(*job_code_));
}

std::vector<Finding> BfileFormCheck::finish() {
  // No line followed the held one, so it is the closing line, and its differing job code or the
  // lack of a header is reported now.
  if (held_) {
    closing_line(*held_, held_at_);
    held_.reset();
  }
  if (lines_ == 0) {
    add("empty_file", 0, "the file is empty");
  } else if (closed_at_ == 0) {
    add("closing_line", lines_,
        "the file ends without its closing line (" +
            number6(in_step_ + 10 * (lines_ + 1 - in_step_line_)) + "*" + job_code_.value_or("") +
            "*)");
  }
  if (after_closing_ > 0)
    add("after_closing_line", first_after_closing_,
        std::to_string(after_closing_) + (after_closing_ == 1 ? " line stands" : " lines stand") +
            " after the closing line, where a reader stops");
  if (lf_alone_ > 0)
    add("line_end", first_lf_alone_,
        "the line ends in LF alone, not CR LF" +
            (lf_alone_ > 1 ? " (" + std::to_string(lf_alone_) + " lines so)" : std::string()));
  // The findings added above may belong to early lines, so the list is sorted again; findings of
  // one line stay as they were added.
  std::stable_sort(findings_.begin(), findings_.end(), [](const Finding& a, const Finding& b) {
    return a.position.number < b.position.number;
  });
  // The list is moved out, so finish() is meant to be called once.
  return std::move(findings_);
}
