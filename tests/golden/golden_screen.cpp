/*
 * Turns a terminal screen into a text file a person can read, and checks later screens against it.
 * A screen is copied into a Shot, which the comparison works on, so the terminal may change or go
 * away afterwards. In update mode the Shot is formatted and written out; otherwise the stored file
 * is read, parsed back into a Shot and compared with the new one cell by cell. The writer and the
 * reader share the row labels and must agree on the order of the sections: cursor, text,
 * attributes, legend. Problems are reported as non-fatal test failures, so the calling test runs
 * on.
 */
#include "golden_screen.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace golden {
namespace {

// The letters are handed out by position, so 62 different attributes can be told apart on one
// screen. Each is a single ASCII byte.
constexpr std::string_view kLegendChars =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

constexpr const char* kColourNames[16] = {"black",    "blue",         "green",      "cyan",
                                          "red",      "magenta",      "brown",      "lightgrey",
                                          "darkgrey", "lightblue",    "lightgreen", "lightcyan",
                                          "lightred", "lightmagenta", "yellow",     "white"};

std::string hex(kit::Attr att) {
  // Two hex digits and the closing null: 0x1f gives "1f".
  char buf[3];
  std::snprintf(buf, sizeof buf, "%02x", att);
  return buf;
}

std::string row_label(int row) {
  // Room for two digits, the bar and the closing null, so row 5 gives "05|". A row number above 99
  // would lose its bar.
  char buf[4];
  std::snprintf(buf, sizeof buf, "%02d|", row);
  return buf;
}

std::string shown(char32_t ch) { return "'" + kit::utf8_encode(ch) + "'"; }

std::string text_row(const Shot& shot, int row) {
  std::string out;
  for (char32_t ch : shot.ch[row]) out += kit::utf8_encode(ch);
  return out;
}

// A newline at the very end adds no empty last line, while blank lines in between are kept.
// Carriage returns stay in the line, so a file with CRLF ends fails at the first exact comparison.
std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The 80 cells of a row line "NN|...|", decoded; false when it is not one.
bool read_row(const std::string& line, int row, std::vector<char32_t>& cells) {
  const std::string label = row_label(row);
  if (line.rfind(label, 0) != 0) return false;
  std::size_t pos = label.size();
  // The caller passes the same vector for row after row.
  cells.clear();
  while (cells.size() < kit::SCREEN_COLS && pos < line.size())
    cells.push_back(kit::utf8_next(line, pos));
  // The cells are counted, not searched for the end mark, so a '|' inside the row is an ordinary
  // cell. What is left after 80 cells must be exactly the closing bar; a short row has used that
  // bar up as a cell, and a long one has more behind it.
  return cells.size() == kit::SCREEN_COLS && line.substr(pos) == "|";
}

std::string golden_path(const std::string& name) {
  return std::string(MERIDO_SOURCE_DIR) + "/tests/golden/screens/" + name + ".txt";
}

bool updating() {
  const char* v = std::getenv("MERIDO_UPDATE_GOLDENS");
  // Just the value "1" turns rewriting on; "0" or an empty value leaves the comparison in place.
  return v != nullptr && std::string_view(v) == "1";
}

std::size_t distinct_attributes(const Shot& shot) {
  bool seen[256] = {};
  std::size_t count = 0;
  for (const auto& row : shot.att)
    for (kit::Attr a : row)
      if (!seen[a]) seen[a] = true, ++count;
  return count;
}

}  // namespace

std::string describe(kit::Attr att) {
  return std::string(kColourNames[kit::attr_fg(att)]) + " on " + kColourNames[kit::attr_bg(att)];
}

Shot take(const kit::ScriptTerminal& term) {
  Shot shot;
  for (int r = 0; r < kit::SCREEN_ROWS; ++r)
    for (int c = 0; c < kit::SCREEN_COLS; ++c) {
      shot.ch[r][c] = term.char_at(r, c);
      shot.att[r][c] = term.attr_at(r, c);
    }
  shot.cursor = term.cursor();
  // The file keeps no position for a hidden cursor. Resetting it here makes a fresh shot equal to
  // one read back from "cursor hidden", wherever the terminal left the cursor.
  if (!shot.cursor.visible) shot.cursor = {};
  return shot;
}

std::string format(const Shot& shot, std::string_view about) {
  // One letter per attribute byte on the screen, in the order of the bytes.
  std::vector<kit::Attr> used;
  // All 2000 attributes are gathered, sorted and reduced to one of each. A screen holding 1f, 07
  // and 1f gives 07, 1f, so 07 gets 'a' and 1f gets 'b', whatever their places on the screen.
  for (const auto& row : shot.att) used.insert(used.end(), row.begin(), row.end());
  std::sort(used.begin(), used.end());
  used.erase(std::unique(used.begin(), used.end()), used.end());
  std::map<kit::Attr, char> letter;
  // Past the 62nd attribute several share '?', and such a text can't be read back faithfully;
  // expect_screen turns these screens away before it gets here.
  for (std::size_t i = 0; i < used.size(); ++i)
    letter[used[i]] = i < kLegendChars.size() ? kLegendChars[i] : '?';

  std::ostringstream out;
  out << "# " << about << "\n"
      << "# Rewritten by MERIDO_UPDATE_GOLDENS=1 (tests/golden/README.md); review the diff.\n";
  if (shot.cursor.visible) out << "cursor " << shot.cursor.row << " " << shot.cursor.col << "\n";
  else out << "cursor hidden\n";
  out << "text\n";
  for (int r = 0; r < kit::SCREEN_ROWS; ++r) out << row_label(r) << text_row(shot, r) << "|\n";
  out << "attributes\n";
  for (int r = 0; r < kit::SCREEN_ROWS; ++r) {
    out << row_label(r);
    for (kit::Attr a : shot.att[r]) out << letter[a];
    out << "|\n";
  }
  out << "legend\n";
  for (kit::Attr a : used) out << letter[a] << " " << hex(a) << " " << describe(a) << "\n";
  return out.str();
}

std::optional<Shot> parse(std::string_view text, std::string& why) {
  const std::vector<std::string> lines = lines_of(text);
  std::size_t i = 0;
  while (i < lines.size() && lines[i].rfind("#", 0) == 0) ++i;
  Shot shot;
  // Moves on to the next line only on a match. Otherwise i stays put and the message counts lines
  // from 1.
  auto expect_line = [&](const std::string& want) {
    if (i < lines.size() && lines[i] == want) return ++i, true;
    why = "line " + std::to_string(i + 1) + ": expected \"" + want + "\"";
    return false;
  };
  if (i >= lines.size()) return why = "no cursor line", std::nullopt;
  // For "cursor hidden" the shot keeps its default cursor, the same value take gives a hidden one.
  if (lines[i] != "cursor hidden") {
    int row = -1, col = -1;
    if (std::sscanf(lines[i].c_str(), "cursor %d %d", &row, &col) != 2 ||
        !kit::Screen::in_bounds(row, col))
      return why = "line " + std::to_string(i + 1) + ": not a cursor line", std::nullopt;
    shot.cursor = {row, col, true};
  }
  ++i;
  std::vector<char32_t> cells;
  if (!expect_line("text")) return std::nullopt;
  for (int r = 0; r < kit::SCREEN_ROWS; ++r, ++i) {
    if (i >= lines.size() || !read_row(lines[i], r, cells))
      return why = "text row " + std::to_string(r) + " is not 80 cells between | and |",
             std::nullopt;
    std::copy(cells.begin(), cells.end(), shot.ch[r].begin());
  }
  if (!expect_line("attributes")) return std::nullopt;
  // The legend stands after the map, so the letters are kept here and turned into attributes once
  // it has been read.
  std::vector<std::vector<char32_t>> map_rows;
  for (int r = 0; r < kit::SCREEN_ROWS; ++r, ++i) {
    if (i >= lines.size() || !read_row(lines[i], r, cells))
      return why = "attribute row " + std::to_string(r) + " is not 80 cells between | and |",
             std::nullopt;
    map_rows.push_back(cells);
  }
  if (!expect_line("legend")) return std::nullopt;
  std::map<char32_t, kit::Attr> legend;
  for (; i < lines.size(); ++i) {
    unsigned value = 0;
    char sym = 0;
    // Reads just the letter and the hex value; the colour names behind them are for people and
    // aren't checked. A blank line fails here, even at the end of the file. If a letter is listed
    // twice, the later line counts.
    if (std::sscanf(lines[i].c_str(), "%c %2x", &sym, &value) != 2)
      return why = "legend line " + std::to_string(i + 1) + " is not \"<letter> <hex>\"",
             std::nullopt;
    legend[static_cast<unsigned char>(sym)] = static_cast<kit::Attr>(value);
  }
  for (int r = 0; r < kit::SCREEN_ROWS; ++r)
    for (int c = 0; c < kit::SCREEN_COLS; ++c) {
      auto it = legend.find(map_rows[r][c]);
      if (it == legend.end())
        return why = "attribute row " + std::to_string(r) + " column " + std::to_string(c) +
                     ": letter not in the legend",
               std::nullopt;
      shot.att[r][c] = it->second;
    }
  return shot;
}

std::string diff(const Shot& expected, const Shot& actual, int limit) {
  std::ostringstream out;
  int count = 0;
  std::vector<int> rows;
  for (int r = 0; r < kit::SCREEN_ROWS; ++r) {
    bool row_differs = false;
    for (int c = 0; c < kit::SCREEN_COLS; ++c) {
      const bool same = expected.ch[r][c] == actual.ch[r][c] &&
                        expected.att[r][c] == actual.att[r][c];
      if (same) continue;
      row_differs = true;
      // The count goes on past the limit, so the totals and the list of rows stay complete. With
      // 50 differing cells and a limit of 40 there are 40 cell lines, then "10 more cells differ"
      // and "50 cells differ".
      if (count++ < limit)
        out << "  row " << r << " col " << c << ": expected " << shown(expected.ch[r][c]) << " "
            << hex(expected.att[r][c]) << " (" << describe(expected.att[r][c]) << "), actual "
            << shown(actual.ch[r][c]) << " " << hex(actual.att[r][c]) << " ("
            << describe(actual.att[r][c]) << ")\n";
    }
    if (row_differs) rows.push_back(r);
  }
  if (count > limit) out << "  ... " << count - limit << " more cells differ\n";
  if (count > 0) out << "  " << count << " cells differ\n";
  for (int r : rows) {
    std::string marks;
    for (int c = 0; c < kit::SCREEN_COLS; ++c)
      marks += expected.ch[r][c] == actual.ch[r][c] && expected.att[r][c] == actual.att[r][c] ? ' '
                                                                                              : '^';
    // The three prefixes are each 14 characters wide, label included, so a '^' stands under the
    // cell it marks.
    out << "  expected " << row_label(r) << text_row(expected, r) << "|\n"
        << "  actual   " << row_label(r) << text_row(actual, r) << "|\n"
        << "  differs     " << marks.substr(0, marks.find_last_not_of(' ') + 1) << "\n";
  }
  // A cursor that differs makes the result non-empty even when all the cells agree, but it isn't
  // part of the cell count.
  if (expected.cursor != actual.cursor) {
    auto where = [](const kit::CursorState& c) {
      return c.visible ? "row " + std::to_string(c.row) + " col " + std::to_string(c.col)
                       : std::string("hidden");
    };
    out << "  cursor: expected " << where(expected.cursor) << ", actual " << where(actual.cursor)
        << "\n";
  }
  return out.str();
}

void expect_screen(const std::string& name, const Shot& actual, std::string_view about) {
  const std::string path = golden_path(name);
  if (updating()) {
    // Checked before the file is opened, because opening truncates it and the old golden would be
    // lost.
    if (distinct_attributes(actual) > kLegendChars.size()) {
      ADD_FAILURE() << name << " has more attributes than the legend has letters";
      return;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << format(actual, about);
    // Closing flushes the buffer, so a write that fails only then still shows in the stream's
    // state tested next.
    out.close();
    if (!out) {
      ADD_FAILURE() << "cannot write " << path;
      return;
    }
    std::printf("golden %s rewritten\n", path.c_str());
    return;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ADD_FAILURE() << "no golden " << path << "; make it with MERIDO_UPDATE_GOLDENS=1 and review it";
    return;
  }
  std::ostringstream text;
  // An empty file leaves the text empty, which parse refuses with "no cursor line".
  text << in.rdbuf();
  std::string why;
  const std::optional<Shot> expected = parse(text.str(), why);
  if (!expected) {
    ADD_FAILURE() << path << " is not a golden screen: " << why;
    return;
  }
  const std::string differences = diff(*expected, actual);
  EXPECT_TRUE(differences.empty())
      << "screen " << name << " differs from " << path << ":\n"
      << differences
      << "(if the change is meant, rewrite with MERIDO_UPDATE_GOLDENS=1 and review the diff)";
}

}  // namespace golden
