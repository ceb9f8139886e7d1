#pragma once
// Memory files: a text file held in memory as lines, divided into keyword sections.
//
// A line whose first character is "*" is a keyword line; it opens a section made of the
// lines after it up to the next keyword line. The name of a section is its whole keyword
// line, less its last two characters when the next-to-last one is ",". A keyword line
// ending in ",A" opens a deferred section, whose lines stay in the file and are read in
// only while the section is selected; one ending in ",M" keeps its lines out of memory
// and cannot be selected.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

constexpr char MF_KWD_CHAR = '*';
constexpr char MF_KWD_DELIM = ',';
constexpr char MF_DEFERRED = 'A';    // ",A": lines read from the file on selection
constexpr char MF_NOT_KEPT = 'M';    // ",M": lines never kept, section not selectable
constexpr int MF_SIZE_MAXCOL = 255;  // characters of a line that count while sizing
constexpr int MF_MAXROWS = 16382;    // (rows + 1) * 4 must stay below 65535
constexpr int HELP_MF_COLS = 512;    // columns of the help memory file

// One line held in memory. A keyword line whose section is kept out of memory records
// where that section's lines start in the file and how many they are.
struct MLine {
  std::string text;
  char out_kind = 0;   // MF_DEFERRED or MF_NOT_KEPT for a section kept out of memory
  long file_pos = 0;   // byte offset of the section's first line in the file
  int file_lines = 0;  // the section's number of lines
};

struct MFile {
  int fmaxline = 0;          // rows: most lines held at once
  int fmaxcol = 0;           // columns: most characters kept of a line
  std::vector<MLine> lines;  // the lines in memory, in file order

  // The view: the selected section, or the whole file when kwdp is null.
  const char* kwdp = nullptr;  // name of the selected section
  int vln_beg = 0;             // index in `lines` of the view's first line
  int vln_q = 0;               // number of lines in the view
  int vc_q = 0;                // widest line of the view

  // Bookkeeping behind the view.
  std::string section_name;  // storage of the name kwdp points to
  int section_line = -1;     // index of the selected keyword line
  int loaded_line = -1;      // keyword line of the deferred section in memory
  int loaded_count = 0;      // number of lines that section put in memory
  std::FILE* fp = nullptr;   // the file, open while it has deferred sections
  std::string file_name;     // its name, for error reports

  MFile() = default;
  MFile(const MFile&) = delete;
  MFile& operator=(const MFile&) = delete;
  ~MFile();

  // The i-th line of the view (0 <= i < vln_q).
  std::string_view view_line(int i) const { return lines[vln_beg + i].text; }
};
using mfile_struct = MFile;

// Whether a line opens a section, and the section's name and kind.
bool mf_is_keyword(std::string_view line);
std::string_view mf_keyword_name(std::string_view keyword_line);
char mf_out_kind(std::string_view keyword_line);  // MF_DEFERRED, MF_NOT_KEPT or 0

// Measures a text file: returns the rows a memory file needs for it and sets *rows to
// that on success; *cols becomes the widest line (at most 255). *cols is set to 0 first,
// and *rows is left as it was when the file cannot be read (error 2 or 3).
int mf_size(const char* name, int* rows, int* cols);

// An empty memory file of rows x cols, or null (error 38) unless 1 <= rows <= 16382 and
// cols >= 1.
MFile* mf_def(int rows, int cols);

// Reads a file into a memory file, replacing what it held. True when the whole file was
// read. Error 2 when it cannot be opened, 9 when the rows run out (the lines read so far
// stay), 3 on a read error, 5 when it cannot be closed.
bool mf_rd(const char* name, MFile* mf);

// A memory file of rows x 512 holding the file, which becomes the kit's help file; null
// (and the help file unchanged) when it cannot be made or read.
MFile* help_mf(const char* name, int rows);

// The kit's help file, or null.
MFile* help_file();
void set_help_file(MFile* mf);

// Selects the section of that name (exact, case-sensitive, over the whole length), or the
// whole file for a null keyword. False on failure, and the view stays as it was: error 10
// (reported with the keyword) when no section has this name or it is a ",M" section; for a
// deferred section, error 9 when there is no room for its lines, 3 when they cannot be read.
bool mf_kwdset(const char* name, MFile* mf);

// Releases a memory file and closes the file kept open for its deferred sections. If it
// is the kit's help file, the kit is left without one.
void mf_free(MFile* mf);

}  // namespace kit
