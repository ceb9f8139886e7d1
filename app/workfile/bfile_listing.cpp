/*
 * Walks the entries of one folder and keeps the regular files whose first line has the shape of a
 * BFILE header, reading at most two lines of each. The file status gives size and date, the first
 * line the job code and the second the title; the entries are sorted by name at the end. A folder
 * that cannot be opened gives an empty list, because the iterator is then already at its end.
 */
#include "workfile/bfile_listing.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace {

// The line without its line end.
std::string line_of(std::istream& in) {
  std::string line;
  std::getline(in, line);
  // The stream is binary and getline drops only the '\n', so a line ending in CR LF still carries
  // its '\r' here.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

std::string trimmed(std::string text) {
  // With nothing but blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
  // text goes.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace

std::vector<BfileEntry> list_bfiles(const std::string& folder) {
  std::vector<BfileEntry> entries;
  std::error_code error;
  for (const auto& file : std::filesystem::directory_iterator(folder, error)) {
    // lstat does not follow links, so a symbolic link to a BFILE is left out too.
    struct stat st {};
    // Only regular files are opened: a FIFO or a device is never read.
    if (::lstat(file.path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    std::ifstream in(file.path(), std::ios::binary);
    const std::string header = line_of(in);
    // A numbered header line: six digits, then "*", the job code, "*" and "GEOMVECT".
    if (header.size() < 18 || !std::all_of(header.begin(), header.begin() + 6, ::isdigit) ||
        header[6] != '*' || header[9] != '*' || header.compare(10, 8, "GEOMVECT") != 0)
      continue;
    BfileEntry entry;
    entry.name = file.path().filename().string();
    entry.size = static_cast<std::uintmax_t>(st.st_size);
    entry.job_code = header.substr(7, 2);
    const std::string second = line_of(in);
    // More than 10 characters, so that substr(10) has at least one to give; otherwise the title
    // stays empty.
    if (second.size() > 10 && second.compare(6, 4, "*10*") == 0)
      entry.title = trimmed(second.substr(10));
    char date[16] = {};
    std::tm tm{};
    if (::localtime_r(&st.st_mtime, &tm) != nullptr)
      std::strftime(date, sizeof date, "%Y-%m-%d", &tm);
    entry.date = date;
    entries.push_back(std::move(entry));
  }
  std::sort(entries.begin(), entries.end(),
            [](const BfileEntry& a, const BfileEntry& b) { return a.name < b.name; });
  return entries;
}
