#pragma once
// The form library's binary records: element kinds, record framing, every record type and
// a parsed model of a whole library. Independent of any screen: the library reader builds
// live forms from the model, the formlib tool compiles and dumps it.
//
// Errors (kit error numbers, 0 for success):
//   71  the data ended inside a record's framing or inside its `reclen`, or before the
//       directory's end, or an offset points past the end;
//   74  a record of another type stands where a given record must stand;
//   12  a record that contradicts its own table: `reclen` outside the sizes of its type, the
//       elements running past `reclen` or leaving bytes behind it, a text count of 0 or above
//       its maximum or past the record, a text without its closing NUL or with a NUL inside,
//       a negative object or member count, a region inside a region, a region's members
//       running past the item's object count;
//   71  also: an object or member count that the bytes left in the data cannot hold (every
//       object takes at least its LT_OBJ record), checked before anything is read for them;
//   13  the first record is not a header or its magic is wrong;
//   3 / 6  a file read came up short before its end / a seek failed.
// Writing refuses a text longer than its maximum (or holding a NUL) with 80, and an item of
// more objects than its 16-bit object count holds (or a region of more members) with 12.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kit::lib {

enum RecType : std::int16_t {
  LT_HDR = -1,
  LT_LATT = -2,
  LT_DIR = -3,
  LT_FM = -4,
  LT_FMWN = -5,
  LT_FMMSGWN = -6,
  LT_FMDOC = -7,
  LT_SR = -8,
  LT_OBJ = -9,
  LT_TEXT = -10,
  LT_FLD = -11,
  LT_FLDPIC = -12,
  LT_FLDNOTES = -13,
  LT_TOGGLE = -14,
  LT_FLDRANGE = -15,
  LT_CLIST = -16,
  LT_FMNOTES = -17,
  LT_LANAMES = -19,
  LT_FMEND = -20,
  LT_FMBEG = -21,
  LT_EXP = -22,
  LT_SHAD = -23,
  LT_MTOG = -24,
};

constexpr std::size_t FRAME_SIZE = 6;
constexpr std::int16_t LIB_MAGIC = 0x4756;
constexpr std::uint64_t DIR_POS = 70;  // the directory follows the 70-byte header
constexpr std::size_t LATT_BYTES = 102;
constexpr std::size_t LANAMES_COUNT = 73;
constexpr std::size_t MAX_RECLEN = 882;  // the largest record of any type
constexpr std::size_t OBJ_RECLEN = 28;   // LT_OBJ, which every object starts with

// Smallest and largest `reclen` of a record type; {0, 0} for a type the format lacks.
struct SizeRange {
  std::size_t min, max;
};
SizeRange record_size_range(std::int16_t rectype);
const char* record_name(std::int16_t rectype);

// Element kinds. A text(max) holds at most max − 1 characters (the count includes the NUL).
template <std::size_t Max>
struct Text {
  static constexpr std::size_t max = Max;
  std::string s;
  bool operator==(const Text&) const = default;
};
template <std::size_t N>
using Raw = std::array<std::uint8_t, N>;

// How a tool shows a number (readers and writers ignore it).
enum class Show { Dec, Hex, Char };

// ---- records -----------------------------------------------------------------------------
// Each record lists its elements in file order through `visit(self, v)`, which calls
// v(name, member) or v(name, member, Show). Reserved elements are named res<row number>.

struct LtHdr {
  static constexpr RecType type = LT_HDR;
  std::int16_t magic = LIB_MAGIC;
  std::uint8_t res2 = 0, res3 = 0;
  std::int16_t res4 = 0, res5 = 0;
  std::int32_t latt_pos = 0;
  std::uint16_t lib_flags = 0;
  Raw<50> res8{};
  bool operator==(const LtHdr&) const = default;
  template <class S, class V>
  static void visit(S& s, V&& v) {
    v("magic", s.magic, Show::Hex);
    v("res2", s.res2);
    v("res3", s.res3);
    v("res4", s.res4);
    v("res5", s.res5);
    v("latt_pos", s.latt_pos);
    v("lib_flags", s.lib_flags, Show::Hex);
    v("res8", s.res8);
  }
};

struct LtLatt {
  static constexpr RecType type = LT_LATT;
  Raw<LATT_BYTES> mono_patt{}, color_patt{};
  bool operator==(const LtLatt&) const = default;
  template <class S, class V>
  static void visit(S& s, V&& v) {
    v("mono_patt", s.mono_patt);
    v("color_patt", s.color_patt);
  }
};

struct LtLanames {
  static constexpr RecType type = LT_LANAMES;
  std::array<Raw<12>, LANAMES_COUNT> attname{};
  bool operator==(const LtLanames&) const = default;
  template <class S, class V>
  static void visit(S& s, V&& v) {
    static constexpr auto names = [] {
      std::array<std::array<char, 12>, LANAMES_COUNT> n{};
      for (std::size_t i = 0; i < LANAMES_COUNT; ++i) {
        std::size_t k = i + 1, p = 7;
        n[i] = {'a', 't', 't', 'n', 'a', 'm', 'e'};
        char digits[3];
        int d = 0;
        do {
          digits[d++] = static_cast<char>('0' + k % 10);
          k /= 10;
        } while (k);
        while (d) n[i][p++] = digits[--d];
      }
      return n;
    }();
    for (std::size_t i = 0; i < LANAMES_COUNT; ++i) v(names[i].data(), s.attname[i]);
  }
};

struct LtDir {
  static constexpr RecType type = LT_DIR;
  static constexpr std::uint16_t DELETED = 0x0020, LOCKED = 0x0040;
  std::int32_t item_pos = 0;
  std::int32_t res2 = 0;
  std::int16_t res3 = 0;
  std::int16_t name_len = 0;
  Raw<16> name{};
  std::uint16_t dir_flags = 0;
  Raw<4> lock_owner{};
  bool operator==(const LtDir&) const = default;
  template <class S, class V>
  static void visit(S& s, V&& v) {
    v("item_pos", s.item_pos);
    v("res2", s.res2);
    v("res3", s.res3);
    v("name_len", s.name_len);
    v("name", s.name);
    v("dir_flags", s.dir_flags, Show::Hex);
    v("lock_owner", s.lock_owner);
  }
};

struct LtFmbeg {
  static constexpr RecType type = LT_FMBEG;
  Raw<10> res1{};
  Raw<16> res2{};
  bool operator==(const LtFmbeg&) const = default;
  template <class S, class V>
  static void visit(S& s, V&& v) {
    v("res1", s.res1);
    v("res2", s.res2);
  }
};

struct LtFmend {
  static constexpr RecType type = LT_FMEND;
  Raw<7> res1{};
  bool operator==(const LtFmend&) const = default;
  template <class S, class V>
  static void visit(S& s, V&& v) {
    v("res1", s.res1);
  }
};

struct LtFmwn {
  static constexpr RecType type = LT_FMWN;
  std::int16_t rb = 0, cb = 0, re = 24, ce = 79, title_loc = 2;
  std::uint8_t att = 0, bdr_att = 0, border = 1, title_att = 127;
  std::int16_t vrows = 0, vcols = 0, res12 = 0;
  bool operator==(const LtFmwn&) const = default;
  template <class S, class V>
  static void visit(S& s, V&& v) {
    v("rb", s.rb);
    v("cb", s.cb);
    v("re", s.re);
    v("ce", s.ce);
    v("title_loc", s.title_loc);
    v("att", s.att);
    v("bdr_att", s.bdr_att);
    v("border", s.border);
    v("title_att", s.title_att);
    v("vrows", s.vrows);
    v("vcols", s.vcols);
    v("res12", s.res12);
  }
};

struct LtFm {
  static constexpr RecType type = LT_FM;
  static constexpr std::int32_t LOAD_HSCROLL = 0x1, LOAD_VSCROLL = 0x2, LOAD_HELPKWD = 0x800,
                                LOAD_MSGWN = 0x2000;
  std::int16_t kind = 1, objq = 0, res3 = 0, mncheckmark = 0, ret_level = 0, res6 = 0, res7 = 0;
  std::int16_t perm_size = 0, res_size = 0, hfldscrlq = 0, vfldscrlq = 0;
  std::int16_t top_mg = 0, bot_mg = 0, lft_mg = 0, rt_mg = 0;
  std::uint8_t res16 = 0, res17 = 0;
  std::int32_t res18 = 0, res19 = 0, res20 = 0, res21 = 0;
  std::int32_t fm_flags = 0, fm_load = 0, wn_flags = 0;
  Text<16> name;
  Text<82> help;
  Text<78> title;
  Text<16> srl, beg, end, val, next_fmstr, prev_fmstr;
  std::uint8_t res34 = 0;
  Text<16> act, sus;
  bool operator==(const LtFm&) const = default;
  template <class S, class V>
  static void visit(S& s, V&& v) {
    v("kind", s.kind);
    v("objq", s.objq);
    v("res3", s.res3);
    v("mncheckmark", s.mncheckmark);
    v("ret_level", s.ret_level);
    v("res6", s.res6);
    v("res7", s.res7);
    v("perm_size", s.perm_size);
    v("res_size", s.res_size);
    v("hfldscrlq", s.hfldscrlq);
    v("vfldscrlq", s.vfldscrlq);
    v("top_mg", s.top_mg);
    v("bot_mg", s.bot_mg);
    v("lft_mg", s.lft_mg);
    v("rt_mg", s.rt_mg);
    v("res16", s.res16);
    v("res17", s.res17);
    v("res18", s.res18);
    v("res19", s.res19);
    v("res20", s.res20);
    v("res21", s.res21);
    v("fm_flags", s.fm_flags, Show::Hex);
    v("fm_load", s.fm_load, Show::Hex);
    v("wn_flags", s.wn_flags, Show::Hex);
    v("name", s.name);
    v("help", s.help);
    v("title", s.title);
    v("srl", s.srl);
    v("beg", s.beg);
    v("end", s.end);
    v("val", s.val);
    v("next_fmstr", s.next_fmstr);
    v("prev_fmstr", s.prev_fmstr);
    v("res34", s.res34);
    v("act", s.act);
    v("sus", s.sus);
  }
};

struct LtFmmsgwn {
  static constexpr RecType type = LT_FMMSGWN;
  std::int16_t rb = -1, cb = 0, rows = 1, cols = 80, title_loc = 2;
  std::uint8_t att = 0, border = 0, bdr_att = 0, title_att = 127;
  Text<78> title;
  bool operator==(const LtFmmsgwn&) const = default;
  template <class S, class V>
  static void visit(S& s, V&& v) {
    v("rb", s.rb);
    v("cb", s.cb);
    v("rows", s.rows);
    v("cols", s.cols);
    v("title_loc", s.title_loc);
    v("att", s.att);
    v("border", s.border);
    v("bdr_att", s.bdr_att);
    v("title_att", s.title_att);
    v("title", s.title);
  }
};

struct LtFmdoc {
  static constexpr RecType type = LT_FMDOC;
  Text<24> doc1;
  Text<16> doc2;
  Text<24> doc3;
  Text<16> doc4;
  std::int16_t doc5 = 0;
  bool operator==(const LtFmdoc&) const = default;
  template <class S, class V>
  static void visit(S& s, V&& v) {
    v("doc1", s.doc1);
    v("doc2", s.doc2);
    v("doc3", s.doc3);
    v("doc4", s.doc4);
    v("doc5", s.doc5);
  }
};

struct LtFmnotes {
  static constexpr RecType type = LT_FMNOTES;
  Text<301> notes;
  bool operator==(const LtFmnotes&) const = default;
  template <class S, class V>
  static void visit(S& s, V&& v) {
    v("notes", s.notes);
  }
};

struct LtFldnotes {
  static constexpr RecType type = LT_FLDNOTES;
  Text<301> notes;
  bool operator==(const LtFldnotes&) const = default;
  template <class S, class V>
  static void visit(S& s, V&& v) {
    v("notes", s.notes);
  }
};

struct LtShad {
  static constexpr RecType type = LT_SHAD;
  static constexpr std::uint16_t PRESENT = 0x0010;
  std::uint16_t shad1_flags = 0, shad2_flags = 0;
  std::int16_t shad1_offset = 0, shad2_offset = 0, shad1_len = 0, shad2_len = 0;
  std::int16_t shad1_width = 0, shad2_width = 0;
  std::uint8_t shad1_att = 0, shad2_att = 0, shad1_fill = 0, shad2_fill = 0;
  bool operator==(const LtShad&) const = default;
  template <class S, class V>
  static void visit(S& s, V&& v) {
    v("shad1_flags", s.shad1_flags, Show::Hex);
    v("shad2_flags", s.shad2_flags, Show::Hex);
    v("shad1_offset", s.shad1_offset);
    v("shad2_offset", s.shad2_offset);
    v("shad1_len", s.shad1_len);
    v("shad2_len", s.shad2_len);
    v("shad1_width", s.shad1_width);
    v("shad2_width", s.shad2_width);
    v("shad1_att", s.shad1_att);
    v("shad2_att", s.shad2_att);
    v("shad1_fill", s.shad1_fill, Show::Char);
    v("shad2_fill", s.shad2_fill, Show::Char);
  }
};

struct LtExp {
  static constexpr RecType type = LT_EXP;
  std::int16_t exporg = 0;
  std::uint8_t up_effect = 0, dn_effect = 0;
  bool operator==(const LtExp&) const = default;
  template <class S, class V>
  static void visit(S& s, V&& v) {
    v("exporg", s.exporg);
    v("up_effect", s.up_effect);
    v("dn_effect", s.dn_effect);
  }
};

struct LtObj {
  static constexpr RecType type = LT_OBJ;
  static constexpr std::uint16_t VERTICAL = 0x0001, LINKED = 0x0010;
  enum Kind : std::int16_t {
    FIELD = 1,
    TEXT = 2,
    LINE = 3,
    BOX = 4,
    REGION = 5,
    MEMO = 7,
    LISTBOX = 8
  };
  std::int16_t obj_kind = 6, rb = 0, cb = 0, re = 0, ce = 0, memberq = 0;
  std::uint16_t obj_flags = 0;
  std::uint8_t att = 0, border = 0;
  std::int16_t res10 = 0, res11 = 0, fld_id = 0;
  bool operator==(const LtObj&) const = default;
  template <class S, class V>
  static void visit(S& s, V&& v) {
    v("obj_kind", s.obj_kind);
    v("rb", s.rb);
    v("cb", s.cb);
    v("re", s.re);
    v("ce", s.ce);
    v("memberq", s.memberq);
    v("obj_flags", s.obj_flags, Show::Hex);
    v("att", s.att);
    v("border", s.border);
    v("res10", s.res10);
    v("res11", s.res11);
    v("fld_id", s.fld_id);
  }
};

struct LtText {
  static constexpr RecType type = LT_TEXT;
  Text<256> text;
  bool operator==(const LtText&) const = default;
  template <class S, class V>
  static void visit(S& s, V&& v) {
    v("text", s.text);
  }
};

struct LtFld {
  static constexpr RecType type = LT_FLD;
  static constexpr std::int32_t FLAG_NODATA = 0x02000000;
  static constexpr std::int32_t LOAD_HELPKWD = 0x1, LOAD_NOMENU2 = 0x2, LOAD_NOMENU4 = 0x4;
  std::int16_t fld_type = 2, res2 = 0, res3 = 0, memo_p1 = 0, memo_p2 = 0, piclen = 0;
  std::int32_t fld_flags = 0, fld_load = 0;
  std::uint8_t act_att = 0, inact_att = 0, skip_att = 0, selch_att = 0, selch_pos = 255;
  std::uint8_t res14 = 0, boolyes_ch = 'Y', boolno_ch = 'N';
  Text<16> name;
  std::int16_t radio_id = 0;
  Text<82> msg, help;
  Text<16> beg, end, val, act, subform;
  Text<22> datetimefmt;
  Text<16> label;  // reserved in the format; the kit takes it as the field's label
  bool operator==(const LtFld&) const = default;
  template <class S, class V>
  static void visit(S& s, V&& v) {
    v("fld_type", s.fld_type);
    v("res2", s.res2);
    v("res3", s.res3);
    v("memo_p1", s.memo_p1);
    v("memo_p2", s.memo_p2);
    v("piclen", s.piclen);
    v("fld_flags", s.fld_flags, Show::Hex);
    v("fld_load", s.fld_load, Show::Hex);
    v("act_att", s.act_att);
    v("inact_att", s.inact_att);
    v("skip_att", s.skip_att);
    v("selch_att", s.selch_att);
    v("selch_pos", s.selch_pos);
    v("res14", s.res14);
    v("boolyes_ch", s.boolyes_ch, Show::Char);
    v("boolno_ch", s.boolno_ch, Show::Char);
    v("name", s.name);
    v("radio_id", s.radio_id);
    v("msg", s.msg);
    v("help", s.help);
    v("beg", s.beg);
    v("end", s.end);
    v("val", s.val);
    v("act", s.act);
    v("subform", s.subform);
    v("datetimefmt", s.datetimefmt);
    v("label", s.label);
  }
};

struct LtFldpic {
  static constexpr RecType type = LT_FLDPIC;
  Text<256> picture;
  bool operator==(const LtFldpic&) const = default;
  template <class S, class V>
  static void visit(S& s, V&& v) {
    v("picture", s.picture);
  }
};

struct LtToggle {
  static constexpr RecType type = LT_TOGGLE;
  std::int16_t tog_len1 = 0, tog_len2 = 0;
  std::uint8_t att_yes = 0, att_no = 0;
  Text<82> st_yes, st_no;
  bool operator==(const LtToggle&) const = default;
  template <class S, class V>
  static void visit(S& s, V&& v) {
    v("tog_len1", s.tog_len1);
    v("tog_len2", s.tog_len2);
    v("att_yes", s.att_yes);
    v("att_no", s.att_no);
    v("st_yes", s.st_yes);
    v("st_no", s.st_no);
  }
};

struct LtFldrange {
  static constexpr RecType type = LT_FLDRANGE;
  Text<82> low, high;
  bool operator==(const LtFldrange&) const = default;
  template <class S, class V>
  static void visit(S& s, V&& v) {
    v("low", s.low);
    v("high", s.high);
  }
};

struct LtClist {
  static constexpr RecType type = LT_CLIST;
  static constexpr std::uint8_t LOAD_VSCROLL = 0x02, LOAD_HELPKWD = 0x04;
  std::int16_t rb = 0, cb = 0, rows = 0, cols = 0, itemnum = 0, title_loc = 2, cl_flags = 0;
  std::uint8_t act_att = 0, att = 0, border = 1, bdr_att = 0, title_att = 127, cl_load = 0;
  Text<78> title;
  Text<82> kwd, help;
  bool operator==(const LtClist&) const = default;
  template <class S, class V>
  static void visit(S& s, V&& v) {
    v("rb", s.rb);
    v("cb", s.cb);
    v("rows", s.rows);
    v("cols", s.cols);
    v("itemnum", s.itemnum);
    v("title_loc", s.title_loc);
    v("cl_flags", s.cl_flags, Show::Hex);
    v("act_att", s.act_att);
    v("att", s.att);
    v("border", s.border);
    v("bdr_att", s.bdr_att);
    v("title_att", s.title_att);
    v("cl_load", s.cl_load, Show::Hex);
    v("title", s.title);
    v("kwd", s.kwd);
    v("help", s.help);
  }
};

struct LtMtog {
  static constexpr RecType type = LT_MTOG;
  std::uint8_t mtog_kind = 0, sp_att = 0, spin_up = 0, spin_dn = 0;
  Text<82> kwd;
  bool operator==(const LtMtog&) const = default;
  template <class S, class V>
  static void visit(S& s, V&& v) {
    v("mtog_kind", s.mtog_kind);
    v("sp_att", s.sp_att);
    v("spin_up", s.spin_up, Show::Char);
    v("spin_dn", s.spin_dn, Show::Char);
    v("kwd", s.kwd);
  }
};

struct LtSr {
  static constexpr RecType type = LT_SR;
  static constexpr std::uint8_t LOAD_HELPKWD = 0x04, LOAD_OWNDATA = 0x40;
  std::int16_t datarowq = 1, res2 = 0, rb = 0, cb = 0, row_q = 0, col_q = 0;
  std::uint8_t att = 0, sr_load = 0;
  std::int16_t user_bytes = 0;
  Text<16> name, srl;
  Text<82> help;
  std::int16_t res13 = 0;
  Text<16> beg, end, rowbeg, rowend;
  bool operator==(const LtSr&) const = default;
  template <class S, class V>
  static void visit(S& s, V&& v) {
    v("datarowq", s.datarowq);
    v("res2", s.res2);
    v("rb", s.rb);
    v("cb", s.cb);
    v("row_q", s.row_q);
    v("col_q", s.col_q);
    v("att", s.att);
    v("sr_load", s.sr_load, Show::Hex);
    v("user_bytes", s.user_bytes);
    v("name", s.name);
    v("srl", s.srl);
    v("help", s.help);
    v("res13", s.res13);
    v("beg", s.beg);
    v("end", s.end);
    v("rowbeg", s.rowbeg);
    v("rowend", s.rowend);
  }
};

// ---- element reader and writer ----------------------------------------------------------

// Reads elements from a byte span, never outside it. The first failure sticks: later reads
// give zeros and `error()` keeps the first error number.
class Reader {
 public:
  Reader(std::span<const std::uint8_t> bytes, int short_error)
      : b_(bytes), short_error_(short_error) {}
  std::uint8_t byte();
  std::int16_t int16();
  std::uint16_t flags16();
  std::int32_t int32();
  void text(std::string& out, std::size_t max);
  void raw(std::uint8_t* out, std::size_t n);
  std::size_t pos() const { return pos_; }
  std::size_t left() const { return b_.size() - pos_; }
  int error() const { return err_; }
  void fail(int e) {
    if (!err_) err_ = e;
  }

 private:
  bool take(std::size_t n, const std::uint8_t*& p);
  std::span<const std::uint8_t> b_;
  std::size_t pos_ = 0;
  int short_error_;
  int err_ = 0;
};

// Appends elements to a byte vector; the first failure sticks.
class Writer {
 public:
  explicit Writer(std::vector<std::uint8_t>& out) : out_(out) {}
  void byte(std::uint8_t v) { out_.push_back(v); }
  void int16(std::int16_t v);
  void flags16(std::uint16_t v) { int16(static_cast<std::int16_t>(v)); }
  void int32(std::int32_t v);
  void text(const std::string& s, std::size_t max);
  void raw(const std::uint8_t* p, std::size_t n) { out_.insert(out_.end(), p, p + n); }
  std::size_t pos() const { return out_.size(); }
  void patch_int32(std::size_t at, std::int32_t v);
  int error() const { return err_; }
  void fail(int e) {
    if (!err_) err_ = e;
  }

 private:
  std::vector<std::uint8_t>& out_;
  int err_ = 0;
};

namespace detail {
struct ReadElem {
  Reader& r;
  void operator()(const char*, std::uint8_t& v, Show = Show::Dec) { v = r.byte(); }
  void operator()(const char*, std::int16_t& v, Show = Show::Dec) { v = r.int16(); }
  void operator()(const char*, std::uint16_t& v, Show = Show::Dec) { v = r.flags16(); }
  void operator()(const char*, std::int32_t& v, Show = Show::Dec) { v = r.int32(); }
  template <std::size_t M>
  void operator()(const char*, Text<M>& t, Show = Show::Dec) {
    r.text(t.s, M);
  }
  template <std::size_t N>
  void operator()(const char*, Raw<N>& a, Show = Show::Dec) {
    r.raw(a.data(), N);
  }
};
struct WriteElem {
  Writer& w;
  void operator()(const char*, std::uint8_t v, Show = Show::Dec) { w.byte(v); }
  void operator()(const char*, std::int16_t v, Show = Show::Dec) { w.int16(v); }
  void operator()(const char*, std::uint16_t v, Show = Show::Dec) { w.flags16(v); }
  void operator()(const char*, std::int32_t v, Show = Show::Dec) { w.int32(v); }
  template <std::size_t M>
  void operator()(const char*, const Text<M>& t, Show = Show::Dec) {
    w.text(t.s, M);
  }
  template <std::size_t N>
  void operator()(const char*, const Raw<N>& a, Show = Show::Dec) {
    w.raw(a.data(), N);
  }
};
}  // namespace detail

// The body of a record (the bytes after its framing) into `rec`. 12 when the elements run
// past the body or leave bytes behind.
template <class R>
int read_body(std::span<const std::uint8_t> body, R& rec) {
  Reader r(body, 12);
  R::visit(rec, detail::ReadElem{r});
  if (!r.error() && r.left() != 0) r.fail(12);
  return r.error();
}

// A whole record, framing included.
template <class R>
void write_record(Writer& w, const R& rec) {
  const std::size_t start = w.pos();
  w.int16(R::type);
  w.int32(0);
  R::visit(rec, detail::WriteElem{w});
  w.patch_int32(start + 2, static_cast<std::int32_t>(w.pos() - start));
}

// ---- where records come from --------------------------------------------------------------

// Random-access bytes: a span in memory or an open file.
class Source {
 public:
  virtual ~Source() = default;
  // Exactly n bytes at `off`: 0, 71 when the data ends first, 3 / 6 for file failures.
  virtual int read_at(std::uint64_t off, std::uint8_t* buf, std::size_t n) = 0;
  // The number of bytes there are; every count read is checked against it before memory
  // is taken for what it counts.
  virtual std::uint64_t size() = 0;
};

class SpanSource : public Source {
 public:
  explicit SpanSource(std::span<const std::uint8_t> bytes) : b_(bytes) {}
  int read_at(std::uint64_t off, std::uint8_t* buf, std::size_t n) override;
  std::uint64_t size() override { return b_.size(); }

 private:
  std::span<const std::uint8_t> b_;
};

class FileSource : public Source {
 public:
  explicit FileSource(std::FILE* f) : f_(f) {}
  int read_at(std::uint64_t off, std::uint8_t* buf, std::size_t n) override;
  std::uint64_t size() override;  // 0 when the file's length cannot be learnt

 private:
  std::FILE* f_;
};

// Walks records one after the other from a position of a source.
class RecordStream {
 public:
  RecordStream(Source& src, std::uint64_t pos) : src_(src), pos_(pos) {}
  std::uint64_t pos() const { return pos_; }
  void seek(std::uint64_t pos) { pos_ = pos; }
  // The type of the record at the position, which does not move (71 at the end).
  int peek(std::int16_t& rectype);
  // Passes over the record at the position by its `reclen` alone, its elements unread; 74
  // (not moving) when the record there is of another type, 12 when `reclen` is shorter than
  // the framing, 71 when it runs past the end of the data. Any other length is taken: the
  // records skipped are designer notes, whose length the reader does not hold to.
  int skip(std::int16_t rectype);
  // The bytes from the position to the end of the data.
  std::uint64_t left() const;
  // The record at the position into `rec`, moving past it; 74 (not moving) when the record
  // there is of another type.
  template <class R>
  int read(R& rec) {
    std::span<const std::uint8_t> body;
    if (int e = next(R::type, body)) return e;
    if (int e = read_body(body, rec)) return e;
    pos_ += FRAME_SIZE + body.size();
    return 0;
  }

 private:
  int frame(std::int16_t want, std::size_t& reclen);
  int next(std::int16_t want, std::span<const std::uint8_t>& body);
  Source& src_;
  std::uint64_t pos_;
  std::array<std::uint8_t, MAX_RECLEN> buf_{};
};

// ---- the parsed model --------------------------------------------------------------------

using ItemOption = std::variant<LtShad, LtExp, LtFmmsgwn, LtFmnotes, LtFmdoc>;
using FieldOption = std::variant<LtClist, LtFldrange, LtToggle, LtMtog, LtFldnotes>;

// One object: its header and, by `obj.obj_kind`, the records that follow it.
struct Object {
  LtObj obj;
  LtText text;                    // text (2)
  LtFld fld;                      // field (1), memo (7), list box (8)
  LtFldpic pic;                   // field (1)
  std::vector<FieldOption> opts;  // field (1), list box (8)
  LtSr sr;                        // region (5)
  std::vector<Object> members;    // region (5); `obj.memberq` of them
  bool operator==(const Object&) const = default;
};
bool has_fld(std::int16_t obj_kind);   // 1, 7, 8
bool has_pic(std::int16_t obj_kind);   // 1
bool has_opts(std::int16_t obj_kind);  // 1, 8

// One item: a form, a menu or a plain window, as it stands from LT_FMBEG to LT_FMEND.
struct Item {
  LtFmbeg beg;
  LtFmwn wn;
  LtFm fm;
  std::vector<ItemOption> opts;
  std::vector<Object> objects;  // top level; region members inside their region
  LtFmend end;
  bool operator==(const Item&) const = default;
};

struct Entry {
  LtDir dir;
  Item item;
  bool operator==(const Entry&) const = default;
};

// A whole library. Written with this layout: header, one directory entry per item, the
// items in the same order, then the two attribute tables and the attribute names.
struct Library {
  LtHdr hdr;
  std::vector<Entry> entries;
  std::array<LtLatt, 2> latt{};
  LtLanames lanames;
  bool operator==(const Library&) const = default;
};

// The header at offset 0: 13 when it is not a header or its magic is wrong.
int read_header(Source& src, LtHdr& hdr);
// The directory from offset 70 up to the first record of another type (71 at the end).
int read_directory(Source& src, std::vector<LtDir>& dir);
// True when a live entry has exactly this name (case-sensitive, whole length).
bool dir_matches(const LtDir& d, std::string_view name);
// The position of the item of that name: 70 for an empty name, 77 when no live entry has
// it, 71 when the file ends inside the directory.
int find_item(Source& src, std::string_view name, std::uint64_t& item_pos);
// What becomes of the designer notes of an item (LT_FMNOTES, LT_FMDOC, LT_FLDNOTES): kept in
// the model, their elements read and checked like any record's (a tool that writes them
// back needs them); or skipped by their `reclen` alone, as a reader that builds live items
// does, so that nothing inside them can refuse the item.
enum class Notes { Keep, Skip };
// One item from its LT_FMBEG at `pos`.
int read_item(Source& src, std::uint64_t pos, Item& item, Notes notes = Notes::Keep);
// The two attribute tables and the names at `latt_pos`.
int read_attributes(Source& src, std::uint64_t pos, std::array<LtLatt, 2>& latt, LtLanames& names);
// Everything, deleted entries and their items included.
int read_library(Source& src, Library& lib);
// What the library reader can ever reach: the entries it can find (live, of a name of 1 to 16
// characters, the first of their name) with their items read as it reads them (designer
// notes skipped by their length), and the second LT_LATT, which it passes over by its length,
// taken as the first when it does not read.
int read_library_as_found(Source& src, Library& lib);
// The first three records of the item at `pos` (LT_FMBEG, LT_FMWN, LT_FM): what an item is
// before its objects are read.
int read_item_head(Source& src, std::uint64_t pos, Item& head);
// The library's bytes, with every offset and count computed; 80 for a text too long.
int write_library(const Library& lib, std::vector<std::uint8_t>& out);
// One item's records (for tests and tools).
int write_item(const Item& item, std::vector<std::uint8_t>& out);

// The number of objects an item's LT_FM must announce (region members included); more than
// MAX_OBJECTS do not fit its 16-bit count.
long count_objects(const std::vector<Object>& objects);
constexpr long MAX_OBJECTS = 32767;

}  // namespace kit::lib
