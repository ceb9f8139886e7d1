// An item's window, its form record and its optional item records as a live form.
#include "kit/borders.hpp"
#include "kit/errors.hpp"
#include "kit/form.hpp"
#include "kit/menu.hpp"
#include "kit/screen.hpp"
#include "kit/window.hpp"
#include "reader_internal.hpp"

namespace kit {

namespace {

constexpr std::int32_t FMF_READONLY = 0x40, FMF_CLEARED_BY_READONLY = 0x1;

bool frame_ok(int row, int col, int rows, int cols) {
  return rows >= 1 && cols >= 1 && rows <= WN_MAX_SIZE && cols <= WN_MAX_SIZE &&
         row > -WN_MAX_SIZE && row < WN_MAX_SIZE && col > -WN_MAX_SIZE && col < WN_MAX_SIZE;
}

bool border_ok(int style) { return style >= 0 && style < BORDER_STYLES; }

// A window with its border attribute and title, or null when the values do not make one.
Window* make_window(int row, int col, int rows, int cols, int att, int border, int bdr_att,
                    const std::string& title, int title_att, int title_loc) {
  if (!frame_ok(row, col, rows, cols) || !border_ok(border)) return nullptr;
  if (!title.empty() && (title_loc < TL_TOP_LEFT || title_loc > TL_BOTTOM_RIGHT)) return nullptr;
  Window* w = wn_def(row, col, rows, cols, att, border_of_style(border));
  if (!w) return nullptr;
  w->set_border(border, bdr_att);
  if (!title.empty()) sw_title(title.c_str(), title_att, title_loc, w);
  return w;
}

Window* item_window(const lib::LtFmwn& wn, const std::string& title) {
  return make_window(wn.rb, wn.cb, wn.re - wn.rb + 1, wn.ce - wn.cb + 1, wn.att, wn.border,
                     wn.bdr_att, title, wn.title_att, wn.title_loc);
}

// The form's message window; a negative top row counts from the bottom of the screen, and
// 0 rows or columns keep the size of a one-line status line across the screen.
Window* message_window(const lib::LtFmmsgwn& m) {
  const int row = m.rb < 0 ? m.rb + SCREEN_ROWS : m.rb;
  const int rows = m.rows ? m.rows : 1;
  const int cols = m.cols ? m.cols : SCREEN_COLS;
  return make_window(row, m.cb, rows, cols, m.att, m.border, m.bdr_att, m.title.s, m.title_att,
                     m.title_loc);
}

void take_form_record(const lib::LtFm& r, Form& fm) {
  fm.name = r.name.s;
  if (!r.help.s.empty()) fm.help = help_text(r.help.s, (r.fm_load & lib::LtFm::LOAD_HELPKWD) != 0);
  fm.title = r.title.s;
  std::uint32_t flags = static_cast<std::uint32_t>(r.fm_flags);
  if (flags & FMF_READONLY) flags &= ~static_cast<std::uint32_t>(FMF_CLEARED_BY_READONLY);
  fm.flags = flags;
  fm.load = static_cast<std::uint32_t>(r.fm_load);
  fm.ret_level = r.ret_level;
  if (fm.kind == FM_MENU)
    fm.checkmark = r.mncheckmark ? static_cast<char>(r.mncheckmark) : DEFAULT_CHECKMARK;
  fm.srl.name = r.srl.s;
  fm.beg.name = r.beg.s;
  fm.end.name = r.end.s;
  fm.val.name = r.val.s;
  fm.wn_act.name = r.act.s;
  fm.wn_sus.name = r.sus.s;
  fm.next_fmstr = r.next_fmstr.s;
  fm.prev_fmstr = r.prev_fmstr.s;
}

// The form record, the message window and the objects into a new form.
int fill_form(const lib::Item& item, Form& fm, std::string& why) {
  take_form_record(item.fm, fm);

  // Of the optional item records only the message window acts, and only when the form says
  // so; shadows and opening effects are not drawn by this kit, notes and documentation are
  // designer notes. The last message window record counts.
  const bool msgwn_applies = (item.fm.fm_load & lib::LtFm::LOAD_MSGWN) != 0;
  for (const lib::ItemOption& opt : item.opts) {
    const auto* m = std::get_if<lib::LtFmmsgwn>(&opt);
    if (!m || !msgwn_applies) continue;
    Window* mw = message_window(*m);
    if (!mw) return KE_CORRUPT;
    wn_free(fm.msg_wnp);
    fm.msg_wnp = mw;
  }
  return build_objects(item, fm, why);
}

// This kit shows no window larger than its frame: a virtual window is taken only where it
// is no larger than the window's inside, and then the objects are laid out in it.
bool virtual_window_shown(const lib::LtFmwn& wn, const Window& w, std::string& why) {
  if (wn.vrows == 0 && wn.vcols == 0) return true;
  if (wn.vrows >= 1 && wn.vcols >= 1 && wn.vrows <= w.inner_rows() && wn.vcols <= w.inner_cols())
    return true;
  why = "a virtual window of " + std::to_string(wn.vrows) + " x " + std::to_string(wn.vcols) +
        " is larger than its window of " + std::to_string(w.inner_rows()) + " x " +
        std::to_string(w.inner_cols()) + ", which this kit cannot show";
  return false;
}

}  // namespace

std::string help_text(const std::string& stored, bool keyword) {
  return keyword && !stored.empty() ? std::string(1, '*') + stored : stored;
}

int build_form(const lib::Item& item, Form*& out, std::string& why) {
  out = nullptr;
  Window* w = item_window(item.wn, item.fm.title.s);
  if (!w) return KE_CORRUPT;
  if (!virtual_window_shown(item.wn, *w, why)) {
    wn_free(w);
    return KE_CORRUPT;
  }
  Form* fm = nullptr;
  try {
    fm = new Form(item.fm.kind);
  } catch (...) {
    wn_free(w);
    throw;
  }
  fm->wnp = w;
  try {
    if (int e = fill_form(item, *fm, why)) {
      fm_free(fm);
      return e;
    }
  } catch (...) {
    fm_free(fm);  // memory ran out: nothing of the item stays
    throw;
  }
  out = fm;
  return 0;
}

}  // namespace kit
