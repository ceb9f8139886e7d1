/*
 * Brings messages to the user by two routes. Error formats into a static buffer and marks it as
 * the pending validation message, which the form library shows later. StatusLine writes at once,
 * on the form's message window or on one it makes itself, and remembers in what state it found the
 * window so as to restore it. status_message wraps a StatusLine for the common cases, except that
 * texts lasting until a key go to the library's note line.
 */
#include "program/messages.hpp"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "kit/form.hpp"
#include "kit/form_proc.hpp"
#include "kit/keys.hpp"
#include "kit/kit.hpp"
#include "kit/message_box.hpp"
#include "kit/note_line.hpp"
#include "kit/valmsg.hpp"
#include "kit/window.hpp"

namespace {

constexpr int MESSAGE_WIDTH = 80;
constexpr int MESSAGE_CUT = 79;  // characters of a message that are shown
constexpr int WORK_BUFFER = 200;

// The text of the program's validation message; 80 blanks until the first Error.
char* message_buffer() {
  // Static because _kit_valmsg keeps the pointer after Error has returned.
  static char buffer[MESSAGE_WIDTH + 1] = {};
  if (buffer[0] == '\0') std::memset(buffer, ' ', MESSAGE_WIDTH);
  return buffer;
}

// Writes `text` on the message line from the window's cursor, in its own attribute. The
// row is cleared first, so that no tail of a longer earlier text stays behind.
void write_line(kit::Window* w, const char* text) {
  if (text == nullptr) return;
  w->clear_row(w->r);
  kit::v_stattpl(w->r, w->c, text, w->att, 2, w);
}

const char* current_item_message(kit::Form* fmp) {
  const kit::Field* item = kit::_curfldp(fmp);
  if (item == nullptr || item->msg.empty()) return nullptr;
  return item->msg.c_str();
}

}  // namespace

void Error(const char* format, ...) {
  kit::_finitfp("Error");
  char* message = message_buffer();
  kit::_kit_valmsg[kit::VM_PROGRAM] = message;
  // Formatted apart from `message`, so that an argument may point at the text of an earlier Error.
  // If no memory is to be had, the old text stays and no new error is raised.
  char* work = static_cast<char*>(kit::mem_get(WORK_BUFFER));
  if (work != nullptr) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(work, WORK_BUFFER, format, args);
    va_end(args);
    // At most 79 characters remain, which fit the 81 bytes of `message` with their terminator.
    work[MESSAGE_CUT] = '\0';
    std::strcpy(message, work);
    kit::_val_err = kit::VM_PROGRAM;
    kit::mem_free(work);
  }
  if (kit::_kit_err != 0) kit::_errfp("Error");
  kit::_fexitfp("Error");
}

void error_popup(const char* text) {
  kit::message_box("Error", std::string_view(text, strnlen(text, MESSAGE_CUT - 4)));
}

void report_failure(kit::Form* fmp, const char* text) {
  if (fmp != nullptr && fmp->kind == kit::FM_DATA && kit::_ki_last != kit::K_ESC) {
    Error("%s", text);
  } else {
    error_popup(text);
  }
}

StatusLine::StatusLine(kit::Form* fmp, const char* text) : fmp_(fmp) {
  w_ = fmp != nullptr ? fmp->msg_wnp : nullptr;
  // A form without a message window, or no form at all, gets a line of its own; if that cannot be
  // made either, w_ stays null and the other methods do nothing.
  if (w_ == nullptr) {
    w_ = kit::wn_def(24, 0, 1, 80, kit::LA_MESSAGE, nullptr);
    own_window_ = w_ != nullptr;
  }
  if (w_ == nullptr) return;
  was_on_screen_ = kit::wnisup(w_);
  if (!was_on_screen_) {
    w_->upfp(w_);
  } else {
    // write_line starts at the window's cursor, which an earlier text may have left elsewhere.
    w_->r = 0;
    w_->c = 0;
  }
  write_line(w_, text);
}

StatusLine::~StatusLine() { give_back(); }

void StatusLine::replace(const char* text) {
  if (w_ == nullptr || given_back_) return;
  w_->r = 0;
  w_->c = 0;
  write_line(w_, text);
}

void StatusLine::leave_standing() {
  // Marking the line as given back turns the call below, and the destructor's, into no-ops, so the
  // text stays.
  if (was_on_screen_ && !own_window_) given_back_ = true;
  give_back();
}

void StatusLine::give_back() {
  if (w_ == nullptr || given_back_) return;
  // Set before the work, so the destructor does not free or take down the window a second time
  // after an explicit call.
  given_back_ = true;
  if (own_window_) {
    kit::wn_free(w_);
  } else if (!was_on_screen_) {
    w_->dnfp(w_);
  } else {
    w_->r = 0;
    w_->c = 0;
    write_line(w_, current_item_message(fmp_));
  }
}

void status_message(kit::Form* fmp, const char* text, LineBack back,
                    const std::function<void()>& nested) {
  if (back == LineBack::UntilNextKey || back == LineBack::UntilKeyTaken) {
    kit::note_until_key(
        text, back == LineBack::UntilKeyTaken ? kit::NoteKey::Taken : kit::NoteKey::HandledAsUsual);
    return;
  }
  StatusLine line(fmp, text);
  if (back == LineBack::AfterKey) kit::ki();
  if (back == LineBack::AfterNested && nested) nested();
  if (back == LineBack::UntilCursorMoves) line.leave_standing();
  // Has no effect after leave_standing(), which has already settled the line.
  line.give_back();
}

void give_line_back(kit::Form* fmp) {
  kit::Window* w = fmp != nullptr ? fmp->msg_wnp : nullptr;
  if (w == nullptr || !kit::wnisup(w)) return;
  w->r = 0;
  w->c = 0;
  write_line(w, current_item_message(fmp));
}
