/*
 * A terminal without a device, for driving forms from a script. The push methods queue keys and
 * checks, read_key plays them back in order, and draw copies cells into a grid that line, text,
 * find and the attribute queries read. When the queue is empty, read_key answers with timeouts or
 * Esc for a while, then throws ScriptRanOut so that a loop that goes on reading ends.
 */
#include <string>

#include "kit/borders.hpp"
#include "kit/terminal.hpp"

namespace kit {

ScriptTerminal::ScriptTerminal(bool utf8, bool colours) : utf8_(utf8), colours_(colours) {}

void ScriptTerminal::push_key(int key) { script_.push_back(Entry{KeyEvent{key, {}}, {}}); }

void ScriptTerminal::push_keys(std::initializer_list<int> keys) {
  for (int k : keys) push_key(k);
}

void ScriptTerminal::push_text(std::string_view utf8_text) {
  // utf8_next moves pos on by at least one byte, so the loop ends; a two-byte é is pushed as the
  // single key 0xE9.
  for (std::size_t pos = 0; pos < utf8_text.size();)
    push_key(static_cast<int>(utf8_next(utf8_text, pos)));
}

void ScriptTerminal::push_click(int row, int col) {
  script_.push_back(Entry{KeyEvent{K_MOUSE_CLICK, MouseEvent{row, col}}, {}});
}

void ScriptTerminal::push_wheel(bool up, int row, int col) {
  script_.push_back(Entry{KeyEvent{up ? K_WHEEL_UP : K_WHEEL_DOWN, MouseEvent{row, col}}, {}});
}

void ScriptTerminal::push_check(std::function<void()> check) {
  script_.push_back(Entry{KeyEvent{}, std::move(check)});
}

// An entry that carries a check is not a key, so pending_checks can take the rest of the queue.
std::size_t ScriptTerminal::pending_keys() const {
  std::size_t n = 0;
  for (const Entry& e : script_)
    if (!e.check) ++n;
  return n;
}

std::size_t ScriptTerminal::pending_checks() const { return script_.size() - pending_keys(); }

void ScriptTerminal::clear_script() { script_.clear(); }

bool ScriptTerminal::start() {
  if (start_fails_) return false;
  ++starts_;
  running_ = true;
  return true;
}

void ScriptTerminal::stop() {
  if (!running_) return;
  // Cleared before on_stop_ runs, so a stop() called from there returns at once.
  running_ = false;
  ++stops_;
  if (on_stop_) on_stop_();
}

KeyEvent ScriptTerminal::read_key(int timeout_ms) {
  while (!script_.empty()) {
    // The entry leaves the queue before its check runs, so the check may itself push entries or
    // clear the script.
    Entry e = std::move(script_.front());
    script_.pop_front();
    if (e.check) {
      e.check();
      continue;
    }
    ++keys_read_;
    return e.ev;
  }
  if (timeout_ms >= 0) {
    // A wait with a time limit just times out; as many as an ended input takes end it too.
    if (++timeouts_ == kExhaustedLimit && ran_out_.empty()) ran_out_ = ran_out_message();
    // The message was set when the count reached kExhaustedLimit, so give_up has it by now; with a
    // limit of 10, the 10th timeout records it and the 21st throws.
    if (timeouts_ > 2 * kExhaustedLimit) give_up();
    return KeyEvent{K_TIMEOUT, {}};
  }
  // The first read past the end fixes the message, so it names the place where the script ran out
  // and not where the reading was stopped.
  if (ran_out_.empty()) ran_out_ = ran_out_message();
  if (++exhausted_ > 2 * kExhaustedLimit) give_up();
  return KeyEvent{K_ESC, {}};
}

// Built by appending: g++ 12 warns falsely (-Wrestrict) on chains of operator+ here.
void ScriptTerminal::give_up() const {
  std::string text = ran_out_;
  text += "; the code under test went on reading after every form and menu was closed";
  throw ScriptRanOut(text);
}

std::string ScriptTerminal::ran_out_message() const {
  std::string text = "the key script ran out at key ";
  // Counts from one: after three keys read, the script ran out at key 4.
  text += std::to_string(keys_read_ + 1);
  if (place_) {
    text += ' ';
    text += place_();
  }
  return text;
}

void ScriptTerminal::draw(const std::vector<CellUpdate>& cells, const CursorState& cursor) {
  for (const CellUpdate& u : cells) {
    if (!Screen::in_bounds(u.row, u.col)) continue;
    Cell c = u.cell;
    if (!utf8_) c.ch = static_cast<char32_t>(ascii_fallback(c.ch));
    cells_[u.row][u.col] = c;
  }
  cursor_ = cursor;
  ++draws_;
  // Counts what was passed in, including cells outside the screen that the loop skipped.
  last_cells_ = cells.size();
  total_cells_ += cells.size();
}

std::string ScriptTerminal::line(int row) const {
  std::string out;
  if (row < 0 || row >= SCREEN_ROWS) return out;
  for (int c = 0; c < SCREEN_COLS; ++c) out += utf8_encode(cells_[row][c].ch);
  return out;
}

std::string ScriptTerminal::text() const {
  std::string out;
  for (int r = 0; r < SCREEN_ROWS; ++r) {
    std::string l = line(r);
    // Trailing blanks are cut; a row of blanks only gives npos and is erased from 0, leaving an
    // empty line.
    l.erase(l.find_last_not_of(' ') == std::string::npos ? 0 : l.find_last_not_of(' ') + 1);
    if (r) out += '\n';
    out += l;
  }
  return out;
}

char32_t ScriptTerminal::char_at(int row, int col) const {
  return Screen::in_bounds(row, col) ? cells_[row][col].ch : U'\0';
}

Attr ScriptTerminal::attr_at(int row, int col) const {
  return Screen::in_bounds(row, col) ? cells_[row][col].att : Attr{0};
}

std::vector<Attr> ScriptTerminal::attr_row(int row) const {
  std::vector<Attr> out;
  out.reserve(SCREEN_COLS);
  for (int c = 0; c < SCREEN_COLS; ++c) out.push_back(attr_at(row, c));
  return out;
}

ScriptTerminal::Pos ScriptTerminal::find(std::string_view utf8_text) const {
  // Compared as code points, one to a cell, so the position found is a screen column even after
  // characters of several bytes. A text that runs over the end of a row is not found.
  std::u32string want;
  for (std::size_t pos = 0; pos < utf8_text.size();) want.push_back(utf8_next(utf8_text, pos));
  if (want.empty()) return {-1, -1};
  for (int r = 0; r < SCREEN_ROWS; ++r) {
    std::u32string row;
    for (int c = 0; c < SCREEN_COLS; ++c) row.push_back(cells_[r][c].ch);
    const auto at = row.find(want);
    if (at != std::u32string::npos) return {r, static_cast<int>(at)};
  }
  return {-1, -1};
}

}  // namespace kit
