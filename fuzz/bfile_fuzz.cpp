// libFuzzer target: arbitrary bytes as a BFILE read into the working file.
// After each input the working file must hold whole 80-character records and nothing else
// (no line end, no NUL), as many as the reader says it copied, and they must be the first
// lines of the input as records (each line's first 80 characters, its line end dropped,
// blank-filled, a NUL or CR inside it a blank; empty lines hold none): the reader may stop
// early at the closing line, but never copies a record the input does not hold. Every text
// of the header record it fills stays terminated.
// The first byte of the input says where its other bytes go: when it is odd, behind a header
// record and records of filler that end the second byte's count of bytes before the end of
// the reader's first block, so that the input's lines cross the block's end.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "bfile/line_reader.hpp"
#include "bfile/read_bfile.hpp"
#include "records/form_records.hpp"
#include "records/record.hpp"

namespace {

// The records the input's lines would give if the reader never stopped. A line ends at LF,
// CR LF, a CR at the end of the file, or a CR alone after 80 characters; a CR alone inside
// a shorter line is a character of it.
std::vector<std::string> records_of_lines(std::string_view bytes) {
  std::vector<std::string> records;
  std::string line;
  bool any = false;
  const auto end_line = [&] {
    if (!line.empty()) {
      std::string record = line.substr(0, REC_LEN);
      for (char& c : record)
        if (c == '\0' || c == '\r') c = ' ';
      record.resize(REC_LEN, ' ');
      records.push_back(record);
    }
    line.clear();
    any = false;
  };
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    any = true;
    if (c == '\n') {
      end_line();
    } else if (c == '\r' && (i + 1 == bytes.size() || bytes[i + 1] == '\n')) {
      ++i;
      end_line();
    } else if (c == '\r' && line.size() >= REC_LEN) {
      end_line();
    } else {
      line.push_back(c);
    }
  }
  if (any) end_line();
  return records;
}

std::string contents(std::FILE* file) {
  std::string text;
  std::rewind(file);
  char block[4096];
  for (std::size_t n; (n = std::fread(block, 1, sizeof block, file)) > 0;) text.append(block, n);
  return text;
}

template <std::size_t N>
void expect_terminated(const char (&text)[N]) {
  if (std::memchr(text, '\0', N) == nullptr) std::abort();
}

void expect_header_terminated(const NWPRJFRM& p) {
  expect_terminated(p.date_created);
  expect_terminated(p.job_code);
  expect_terminated(p.prj_title);
  expect_terminated(p.sub_ag_abb);
  expect_terminated(p.sub_agency);
  expect_terminated(p.st_date);
  expect_terminated(p.end_date);
  expect_terminated(p.cop_name);
  expect_terminated(p.cop_init);
  expect_terminated(p.type_survey);
  expect_terminated(p.st_code);
  expect_terminated(p.orcl_survey);
  expect_terminated(p.datum_name);
  expect_terminated(p.ellipsoid);
}

// A header record and records of filler, `length` bytes in all (length >= 82).
std::string filler(std::size_t length) {
  const auto line = [](std::string text) {
    text.resize(REC_LEN, ' ');
    return text + "\r\n";
  };
  std::string bytes = line("000010*AB*GEOMVECTNGS");
  while (length - bytes.size() >= 2 * (REC_LEN + 2)) bytes += line("000020*80*0001FILLER");
  const std::size_t rest = length - bytes.size();  // a shorter last line, or an empty one
  if (rest >= REC_LEN + 2) bytes += line("000030*80*0002FILLER");
  bytes += std::string(length - bytes.size() - std::min<std::size_t>(length - bytes.size(), 2),
                       'X');
  bytes += std::string("\r\n").substr(0, length - bytes.size());
  return bytes;
}

// A stream emptied for the next input.
std::FILE* emptied(std::FILE*& file) {
  if (file == nullptr) file = std::tmpfile();
  if (file == nullptr || ::ftruncate(::fileno(file), 0) != 0) std::abort();
  std::rewind(file);
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static std::FILE* bfile = nullptr;
  static std::FILE* work = nullptr;
  if (size == 0) return 0;
  std::string stream;
  if (data[0] % 2 == 1 && size >= 2)
    stream = filler(LineReader::BLOCK - data[1]) +
             std::string(reinterpret_cast<const char*>(data) + 2, size - 2);
  else stream.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string_view bytes = stream;
  emptied(bfile);
  if (std::fwrite(bytes.data(), 1, bytes.size(), bfile) != bytes.size() || std::fflush(bfile) != 0)
    std::abort();
  std::rewind(bfile);
  emptied(work);

  NWPRJFRM project{};
  char century[3] = {};
  const BfileReadResult result = load_bfile(bfile, work, project, century);
  if (result.write_failed) std::abort();  // a scratch file takes what it is given

  const std::string held = contents(work);
  if (held.size() != static_cast<std::size_t>(result.records) * REC_LEN) std::abort();
  if (held.find_first_of(std::string_view("\0\r\n", 3)) != std::string::npos) std::abort();
  const std::vector<std::string> lines = records_of_lines(bytes);
  if (static_cast<std::size_t>(result.records) > lines.size()) std::abort();
  for (std::size_t i = 0; i < static_cast<std::size_t>(result.records); ++i)
    if (held.compare(i * REC_LEN, REC_LEN, lines[i]) != 0) std::abort();
  expect_header_terminated(project);
  if (std::memchr(century, '\0', sizeof century) == nullptr) std::abort();
  return 0;
}
