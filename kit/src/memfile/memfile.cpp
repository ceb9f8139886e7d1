/*
 * Loads a text file into an MFile's vector of lines and narrows the view to one keyword section at
 * a time. mf_def sets the limits, mf_rd fills the lines, mf_kwdset moves the view and mf_free
 * releases it all. Sections whose keyword is marked MF_DEFERRED stay on disk: mf_rd notes their
 * position and length and leaves the file open, and mf_kwdset reads one in behind its keyword line
 * when it is selected. At most one such section is in memory, so line indexes can shift from one
 * selection to the next.
 */
#include "kit/memfile.hpp"

#include <algorithm>
#include <new>
#include <utility>

#include "kit/errors.hpp"
#include "kit/kit.hpp"
#include "memfile/line_reader.hpp"
#include "regular_file.hpp"

namespace kit {

namespace {

MFile* help_mfp = nullptr;

int widest(const std::vector<MLine>& lines, int from, int count) {
  std::size_t w = 0;
  for (int i = from; i < from + count; ++i) w = std::max(w, lines[i].text.size());
  return static_cast<int>(w);
}

void view_whole_file(MFile& mf) {
  mf.kwdp = nullptr;
  mf.section_name.clear();
  mf.section_line = -1;
  mf.vln_beg = 0;
  mf.vln_q = static_cast<int>(mf.lines.size());
  mf.vc_q = widest(mf.lines, 0, mf.vln_q);
}

// Takes the lines of the deferred section in memory out again.
void drop_loaded_section(MFile& mf) {
  // The loaded lines sit directly behind their keyword line. Lines further down move up by
  // loaded_count, so an index held to one of them must be adjusted.
  if (mf.loaded_line < 0) return;
  auto first = mf.lines.begin() + mf.loaded_line + 1;
  mf.lines.erase(first, first + mf.loaded_count);
  mf.loaded_line = -1;
  mf.loaded_count = 0;
}

bool close_file(std::FILE*& fp, const std::string& name) {
  if (!fp) return true;
  bool ok = std::fclose(fp) == 0;
  // Cleared even when fclose fails: the stream is gone either way and must not be closed twice.
  fp = nullptr;
  if (!ok) kit_error(KE_CLOSE, name.c_str());
  return ok;
}

// The name must carry the leading keyword character, because only the suffix is stripped before
// comparing. With duplicate names the first line wins.
int find_section(const MFile& mf, std::string_view section) {
  for (std::size_t i = 0; i < mf.lines.size(); ++i) {
    const std::string& text = mf.lines[i].text;
    if (mf_is_keyword(text) && mf_keyword_name(text) == section) return static_cast<int>(i);
  }
  return -1;
}

// Reads a deferred section's lines from the file; false (error 3) when they are not all
// there any more.
bool read_deferred(MFile& mf, const MLine& keyword, std::vector<MLine>& out) {
  if (!mf.fp || std::fseek(mf.fp, keyword.file_pos, SEEK_SET) != 0) {
    kit_error(KE_READ, mf.file_name.c_str());
    return false;
  }
  LineReader reader(mf.fp, keyword.file_pos);
  std::string text;
  out.clear();
  while (static_cast<int>(out.size()) < keyword.file_lines &&
         reader.next(text, static_cast<std::size_t>(mf.fmaxcol))) {
    if (mf_is_keyword(text)) break;  // the file changed under us
    out.push_back(MLine{text});
  }
  // A section that came up short is refused whole; mf.lines has not been touched yet.
  if (reader.failed() || static_cast<int>(out.size()) != keyword.file_lines) {
    kit_error(KE_READ, mf.file_name.c_str());
    return false;
  }
  return true;
}

}  // namespace

MFile::~MFile() {
  if (fp) std::fclose(fp);
}

bool mf_is_keyword(std::string_view line) { return !line.empty() && line[0] == MF_KWD_CHAR; }

std::string_view mf_keyword_name(std::string_view line) {
  // The suffix is the delimiter and one character after it: a 12-character line with the delimiter
  // at index 10 gives its first 10 characters. The result points into the caller's text.
  if (line.size() >= 2 && line[line.size() - 2] == MF_KWD_DELIM) line.remove_suffix(2);
  return line;
}

char mf_out_kind(std::string_view line) {
  if (line.size() < 2 || line[line.size() - 2] != MF_KWD_DELIM) return 0;
  char last = line.back();
  return last == MF_DEFERRED || last == MF_NOT_KEPT ? last : '\0';
}

int mf_size(const char* name, int* rows, int* cols) {
  if (cols) *cols = 0;
  if (!name || !rows || !cols) {
    kit_error(KE_NULLP, name);
    return 0;
  }
  bool not_regular = false;
  std::FILE* fp = open_regular_file(name, not_regular);
  if (!fp) {
    kit_error(not_regular ? KE_NOTREGULAR : KE_OPEN, name);
    return 0;
  }
  LineReader reader(fp);
  std::string line;
  long stored = 0;    // keyword lines and lines outside deferred sections
  long deferred = 0;  // lines of the deferred section being counted
  long most_deferred = 0;
  bool in_deferred = false;
  std::size_t widest_line = 0;
  while (reader.next(line, MF_SIZE_MAXCOL)) {
    widest_line = std::max(widest_line, line.size());
    if (mf_is_keyword(line)) {
      ++stored;
      in_deferred = mf_out_kind(line) == MF_DEFERRED;
      deferred = 0;
    } else if (in_deferred) {
      most_deferred = std::max(most_deferred, ++deferred);
    } else {
      ++stored;
    }
  }
  bool read_ok = !reader.failed();
  std::string file_name(name);
  close_file(fp, file_name);
  if (!read_ok) {
    kit_error(KE_READ, name);
    return 0;
  }
  // Only one deferred section is loaded at a time, so room for the longest is enough: 10 stored
  // lines with deferred sections of 5 and 8 lines need 18 rows.
  long total = stored + most_deferred;
  // A file over the limit gives MF_MAXROWS + 1, a row count that mf_def refuses.
  int count = total > MF_MAXROWS + 1L ? MF_MAXROWS + 1 : static_cast<int>(total);
  *rows = count;
  *cols = static_cast<int>(widest_line);
  return count;
}

MFile* mf_def(int rows, int cols) {
  if (rows < 1 || rows > MF_MAXROWS || cols < 1) {
    kit_error(KE_BADPARAM, nullptr);
    return nullptr;
  }
  MFile* mf = new (std::nothrow) MFile;
  if (!mf) {
    kit_error(KE_NOMEM, nullptr);
    return nullptr;
  }
  mf->fmaxline = rows;
  mf->fmaxcol = cols;
  return mf;
}

bool mf_rd(const char* name, MFile* mf) {
  if (!name || !mf) {
    kit_error(KE_NULLP, name);
    return false;
  }
  // Closed before file_name changes, so that a close error names the old file.
  close_file(mf->fp, mf->file_name);
  mf->lines.clear();
  mf->loaded_line = -1;
  mf->loaded_count = 0;
  mf->file_name = name;
  // With the lines cleared this sets an empty view, so a file that cannot be opened leaves no
  // stale selection.
  view_whole_file(*mf);

  bool not_regular = false;
  std::FILE* fp = open_regular_file(name, not_regular);
  if (!fp) {
    kit_error(not_regular ? KE_NOTREGULAR : KE_OPEN, name);
    return false;
  }
  LineReader reader(fp);
  std::string text;
  int out_section = -1;  // keyword line of the section being kept out of memory
  bool has_deferred = false;
  bool room = true;
  while (reader.next(text, static_cast<std::size_t>(mf->fmaxcol))) {
    // Lines of such a section are only counted, so they use up none of the fmaxline room.
    if (out_section >= 0 && !mf_is_keyword(text)) {
      ++mf->lines[out_section].file_lines;
      continue;
    }
    if (static_cast<int>(mf->lines.size()) >= mf->fmaxline) {
      room = false;
      break;
    }
    MLine line{text};
    out_section = -1;
    if (mf_is_keyword(text)) {
      if (char kind = mf_out_kind(text)) {
        line.out_kind = kind;
        line.file_pos = reader.pos();
        // The index the keyword line is about to get from push_back.
        out_section = static_cast<int>(mf->lines.size());
        has_deferred = has_deferred || kind == MF_DEFERRED;
      }
    }
    mf->lines.push_back(std::move(line));
  }
  bool read_ok = !reader.failed();
  // The MFile takes over the open file for later reads by mf_kwdset; without a deferred section
  // nothing needs it.
  if (has_deferred) mf->fp = fp;
  else close_file(fp, mf->file_name);
  // Lines read before one of the failures below stay in memory and in view.
  view_whole_file(*mf);
  if (!room) {
    kit_error(KE_TOOMANYLINES, name);
    return false;
  }
  if (!read_ok) {
    kit_error(KE_READ, name);
    return false;
  }
  return true;
}

MFile* help_mf(const char* name, int rows) {
  MFile* mf = mf_def(rows, HELP_MF_COLS);
  if (!mf) return nullptr;
  if (!mf_rd(name, mf)) {
    mf_free(mf);
    return nullptr;
  }
  help_mfp = mf;
  return mf;
}

MFile* help_file() { return help_mfp; }
void set_help_file(MFile* mf) { help_mfp = mf; }

bool mf_kwdset(const char* name, MFile* mf) {
  if (!mf) {
    kit_error(KE_NULLP, name);
    return false;
  }
  if (!name) {
    drop_loaded_section(*mf);
    view_whole_file(*mf);
    return true;
  }
  if (mf->kwdp && mf->section_name == name) return true;

  int at = find_section(*mf, name);
  if (at < 0 || mf->lines[at].out_kind == MF_NOT_KEPT) {
    kit_error(KE_KWDNOTFOUND, name);
    return false;
  }
  // Everything that can fail is done before the view changes, so a failed selection
  // leaves the earlier one intact.
  std::vector<MLine> section;
  if (mf->lines[at].out_kind == MF_DEFERRED && mf->loaded_line != at) {
    // The section loaded now will make way, so its lines do not count. With fmaxline 100 and 95
    // lines of which 20 are loaded, 75 are in use and a section of 25 still fits.
    long in_use = static_cast<long>(mf->lines.size()) - mf->loaded_count;
    if (in_use + mf->lines[at].file_lines > mf->fmaxline) {
      kit_error(KE_TOOMANYLINES, name);
      return false;
    }
    if (!read_deferred(*mf, mf->lines[at], section)) return false;
  }
  if (mf->loaded_line != at) {
    if (mf->loaded_line >= 0 && mf->loaded_line < at) at -= mf->loaded_count;
    drop_loaded_section(*mf);
  }
  if (mf->lines[at].out_kind == MF_DEFERRED && mf->loaded_line != at) {
    mf->lines.insert(mf->lines.begin() + at + 1, section.begin(), section.end());
    mf->loaded_line = at;
    mf->loaded_count = static_cast<int>(section.size());
  }
  int end = at + 1;
  while (end < static_cast<int>(mf->lines.size()) && !mf_is_keyword(mf->lines[end].text)) ++end;
  mf->section_name = name;
  // kwdp points into section_name's own buffer, so it must be taken again after each assignment.
  mf->kwdp = mf->section_name.c_str();
  mf->section_line = at;
  mf->vln_beg = at + 1;
  mf->vln_q = end - (at + 1);
  mf->vc_q = widest(mf->lines, mf->vln_beg, mf->vln_q);
  return true;
}

void mf_free(MFile* mf) {
  if (!mf) return;
  // Keeps help_file() from returning a freed object.
  if (help_mfp == mf) help_mfp = nullptr;
  close_file(mf->fp, mf->file_name);
  delete mf;
}

}  // namespace kit
