// The formlib tool: compile errors, and compile → dump → compile giving the same bytes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../kit/library_samples.hpp"
#include "compiler.hpp"
#include "dumper.hpp"
#include "files.hpp"
#include "kit_testing/scratch_dir.hpp"
#include "reader_view.hpp"

namespace {

namespace fs = std::filesystem;
namespace lib = kit::lib;

// Compiles sources in memory and returns the library's bytes. The checks are EXPECT because an
// ASSERT cannot be used in a function that returns a value; after a failure the caller still gets
// whatever was written. The first compile error is shown with the failure.
std::vector<std::uint8_t> compile_ok(const std::vector<formlib::SourceFile>& files) {
  lib::Library l;
  std::vector<std::string> errors;
  EXPECT_TRUE(formlib::compile_sources(files, l, errors)) << (errors.empty() ? "" : errors[0]);
  std::vector<std::uint8_t> out;
  EXPECT_EQ(lib::write_library(l, out), 0);
  return out;
}

// Reads the bytes back into a model and dumps that, so the sources come from what the file holds
// and not from the model it was written from.
std::vector<formlib::SourceFile> dump_of(const std::vector<std::uint8_t>& bytes) {
  lib::SpanSource src({bytes.data(), bytes.size()});
  lib::Library l;
  EXPECT_EQ(lib::read_library(src, l), 0);
  std::vector<formlib::SourceFile> files;
  for (auto& f : formlib::dump_library(l)) files.push_back({f.name, f.text});
  return files;
}

// For a model already read, such as one from read_for_dump that has lost a record and so no longer
// matches its bytes.
std::vector<formlib::SourceFile> dump_of_model(const lib::Library& l) {
  std::vector<formlib::SourceFile> files;
  for (auto& f : formlib::dump_library(l)) files.push_back({f.name, f.text});
  return files;
}

// Dumps the bytes to sources, compiles those and wants identical bytes: whatever the dump leaves
// out or the compiler fills in differently shows up here. On a mismatch the dumped sources are
// added to the failure, since comparing two byte vectors says little about which element went
// wrong.
void expect_round_trip(const std::vector<std::uint8_t>& bytes) {
  const auto files = dump_of(bytes);
  const auto again = compile_ok(files);
  EXPECT_EQ(again, bytes);
  if (again != bytes)
    for (const auto& f : files) ADD_FAILURE() << f.path << ":\n" << f.text;
}

// The examples of FORMAT.md, one file per fenced block that starts with a "# name" line.
std::vector<formlib::SourceFile> format_examples() {
  std::string doc;
  EXPECT_EQ(formlib::read_file(MERIDO_SOURCE_DIR "/tools/formlib/FORMAT.md", doc), "");
  std::vector<formlib::SourceFile> files;
  std::istringstream in(doc);
  std::string line, text;
  bool inside = false;
  while (std::getline(in, line)) {
    // Each line that starts with a fence flips between inside and outside. At a closing fence the
    // gathered text is kept if it begins with "# "; the name runs from there to the next space, so
    // "# a.frm note" gives "a.frm". The name line stays in the text, and the line numbers of the
    // block are kept with it.
    if (line.rfind("```", 0) == 0) {
      if (inside && text.rfind("# ", 0) == 0)
        files.push_back({text.substr(2, text.find(' ', 2) - 2), text});
      inside = !inside;
      text.clear();
    } else if (inside) {
      text += line + "\n";
    }
  }
  return files;
}

TEST(FormlibCompile, TheDocumentedExamplesCompileAndBindAsTheyDescribe) {
  const auto files = format_examples();
  // The indexes used below depend on these examples, so a block added to or dropped from the
  // document stops the test here.
  ASSERT_EQ(files.size(), 3u);
  const auto bytes = compile_ok(files);
  lib::SpanSource src({bytes.data(), bytes.size()});
  std::uint64_t pos = 0;
  // find_item gives the item's position in pos, and read_item reads from that position; the second
  // lookup below reuses both variables.
  ASSERT_EQ(lib::find_item(src, "occup", pos), 0);
  lib::Item item;
  ASSERT_EQ(lib::read_item(src, pos, item), 0);
  EXPECT_EQ(item.fm.objq, 17);  // 16 objects and the region's member
  EXPECT_EQ(item.fm.fm_load, 0x2800);
  // The prompt is linked to its field; the picture's literals do not count in piclen.
  EXPECT_EQ(item.objects[0].obj.obj_flags, lib::LtObj::LINKED);
  EXPECT_EQ(item.objects[0].obj.fld_id, item.objects[1].obj.fld_id);
  EXPECT_EQ(item.objects[5].fld.name.s, "obs_date");
  EXPECT_EQ(item.objects[5].fld.piclen, 6);
  // The end column does count the picture's literals: eight columns from 28 end at 28 + 8 - 1 =
  // 35, though piclen is 6.
  EXPECT_EQ(item.objects[5].obj.ce, 28 + 8 - 1);
  const lib::Object& region = item.objects[12];
  EXPECT_EQ(region.sr.row_q, 3);
  EXPECT_EQ(region.sr.col_q, 71);
  EXPECT_EQ(region.members.at(0).fld.piclen, 69);
  EXPECT_EQ(item.objects[14].fld.fld_type, 15);
  EXPECT_EQ(item.objects[14].pic.picture.s, "Save");
  EXPECT_EQ(item.objects[14].obj.fld_id, item.objects[13].obj.fld_id);  // the button's box
  ASSERT_EQ(lib::find_item(src, "file_menu", pos), 0);
  ASSERT_EQ(lib::read_item(src, pos, item), 0);
  EXPECT_EQ(item.fm.kind, 2);
  EXPECT_EQ(item.objects[0].fld.act.s, "FORMCALL");
  EXPECT_EQ(item.objects[0].fld.fld_type, 11);
  EXPECT_EQ(item.objects[0].fld.selch_pos, 0);
  expect_round_trip(bytes);
}

// Leaves most keys out of the source and checks what the compiler fills in. The item is read back
// from the bytes, so the values are the ones a reader would see.
TEST(FormlibCompile, DefaultsAndDerivedValues) {
  const auto bytes = compile_ok({{"m.frm",
                                  "form tiny\n"
                                  "text \"Hello\" rb=2 cb=3\n"
                                  "button \"OK\" act=pb_quit\n"}});
  lib::SpanSource src({bytes.data(), bytes.size()});
  lib::Library l;
  ASSERT_EQ(lib::read_library(src, l), 0);
  const lib::Entry& e = l.entries.at(0);
  EXPECT_EQ(e.dir.name_len, 4);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(e.dir.name.data()), 4), "tiny");
  EXPECT_EQ(e.item.fm.kind, 1);
  EXPECT_EQ(e.item.wn.title_att, 127);
  // No end is given, so it follows from the start and the text: the row end equals rb, 2, and the
  // five letters of "Hello" from column 3 end at 3 + 5 - 1 = 7.
  EXPECT_EQ(e.item.objects[0].obj.re, 2);
  EXPECT_EQ(e.item.objects[0].obj.ce, 7);
  EXPECT_EQ(e.item.objects[1].fld.piclen, 2);
  EXPECT_EQ(e.item.objects[1].fld.selch_pos, 255);
  // The form's name, help, title, next and previous form; the text; the button's name, msg,
  // help, subform, date format; its picture.
  EXPECT_EQ(e.item.fm.perm_size, (5 + 1 + 1 + 1 + 1) + 6 + (1 + 1 + 1 + 1 + 1) + 3);
  // Texts are counted with their NUL, so an empty one still takes a byte. The permanent size above
  // is therefore 9 for the form, 6 for "Hello", 5 for the button's empty texts and 3 for "OK", 23
  // in all. The action is counted here, apart from those.
  EXPECT_EQ(e.item.fm.res_size, 8);  // "pb_quit" and its NUL
}

TEST(FormlibRoundTrip, EveryElementOfEveryRecordIsNameable) {
  libtest::Filler f;
  lib::Library l;
  l.hdr = f.make<lib::LtHdr>();
  // Set after the filler has made the header, so the library carries the real magic and not a
  // filler value.
  l.hdr.magic = lib::LIB_MAGIC;
  l.entries = {libtest::every_record(f), libtest::every_record(f)};
  // Kind 2 is what a menu block compiles to, so the dump has to write an entry of that kind as
  // well as the first one.
  l.entries[1].item.fm.kind = 2;
  l.latt = {f.make<lib::LtLatt>(), f.make<lib::LtLatt>()};
  l.lanames = f.make<lib::LtLanames>();
  std::vector<std::uint8_t> bytes;
  ASSERT_EQ(lib::write_library(l, bytes), 0);
  expect_round_trip(bytes);
}

TEST(FormlibRoundTrip, DeletedEntriesAndNamesOfSixteenCharacters) {
  // A plain repeat of a name in one file is an error, but here the first b_file is marked deleted
  // through its directory flags and the second is given another name in its directory. That name
  // fills the 16 bytes of the field, leaving no room for a NUL, so reading and dumping must stop
  // at the field's length.
  const auto bytes = compile_ok({{"a.frm",
                                  "form b_file title=\"old\"\n"
                                  "directory dir_flags=0x0020\n"
                                  "form b_file\n"
                                  "directory name=\"ABCDEFGHIJKLMNOP\" lock_owner=\"ab\"\n"}});
  lib::SpanSource src({bytes.data(), bytes.size()});
  std::uint64_t pos = 0;
  EXPECT_EQ(lib::find_item(src, "ABCDEFGHIJKLMNOP", pos), 0);
  EXPECT_EQ(lib::find_item(src, "b_file", pos), 77);  // the only b_file entry is deleted
  expect_round_trip(bytes);
}

// Two live entries of one name (only the first can be found, as a library built by hand may
// hold them): the dump names the second on purpose and compiles back to the same bytes,
// with each item and the name in its own directory entry.
TEST(FormlibRoundTrip, TwoItemsOfOneName) {
  lib::Library l;
  l.entries = {libtest::sample_form("twin"), libtest::sample_form("other"),
               libtest::sample_form("twin")};
  // Without a difference between the twins, a dump that swapped them or wrote one of them twice
  // would still give the same bytes.
  l.entries[2].item.objects.pop_back();  // the second twin differs from the first
  std::vector<std::uint8_t> bytes;
  ASSERT_EQ(lib::write_library(l, bytes), 0);
  expect_round_trip(bytes);
}

// The object count is a 16-bit field: an item of more objects is refused by the compiler and
// by the writer, never wrapped round to a smaller count.
TEST(FormlibCompile, ObjectCountsBeyondTheSixteenBitField) {
  // The largest count allowed, the first one refused, and one that would come out as 1 if it were
  // cut to 16 bits (65537 - 65536).
  for (long n : {32767L, 32768L, 65537L}) {
    std::string src = "form big\n";
    for (long i = 0; i < n; ++i) src += "object\n";
    lib::Library l;
    std::vector<std::string> errors;
    const bool ok = formlib::compile_sources({{"big.frm", src}}, l, errors);
    EXPECT_EQ(ok, n <= lib::MAX_OBJECTS) << n;
    if (ok) {
      std::vector<std::uint8_t> bytes;
      ASSERT_EQ(lib::write_library(l, bytes), 0);
      lib::SpanSource src_bytes({bytes.data(), bytes.size()});
      lib::Library back;
      ASSERT_EQ(lib::read_library(src_bytes, back), 0);
      // The count is read back from the written bytes, which shows that 32767 survives the field
      // and does not turn negative.
      EXPECT_EQ(back.entries.at(0).item.fm.objq, n);
    } else {
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_EQ(errors[0], "big.frm:1: item 'big' holds " + std::to_string(n) +
                               " objects, at most 32767 fit its object count");
      // Built by other means, the writer refuses it too.
      lib::Library direct;
      direct.entries = {libtest::sample_form("big")};
      // Fills the model directly, past the compiler's own check, so that the writer's refusal is
      // tested by itself.
      direct.entries[0].item.objects.assign(static_cast<std::size_t>(n), libtest::object_of(6));
      std::vector<std::uint8_t> bytes;
      EXPECT_EQ(lib::write_library(direct, bytes), 12);
    }
  }
}

// The dumper takes what the reader takes: a form whose field type the kit does not enable is
// refused with the reader's own report; notes of a length no notes record has, which the
// reader passes over, are left out of a dump that still compiles.
TEST(FormlibDump, TakesWhatTheReaderTakes) {
  lib::Library l;
  l.entries = {libtest::sample_form("a")};
  // Replaces the sample's optional records with a single empty notes record, so the offsets worked
  // out below lead to it.
  l.entries[0].item.opts = {lib::LtFmnotes{}};
  std::vector<std::uint8_t> bytes;
  ASSERT_EQ(lib::write_library(l, bytes), 0);
  lib::Library parsed;
  // Starts as true so that the check below shows the call itself has cleared it.
  bool partial = true;
  EXPECT_EQ(formlib::read_for_dump(bytes, parsed, partial), "");
  EXPECT_FALSE(partial);

  // The notes record (9 bytes, an empty text) grown to 400 bytes of junk.
  const std::size_t notes = 70 + 40 + 32 + 26 +
                            static_cast<std::size_t>(bytes[70 + 40 + 32 + 26 + 2] |
                                                     (bytes[70 + 40 + 32 + 26 + 3] << 8));
  // Makes sure the computed offset really lands on the notes record before bytes are changed
  // there. -17 as an unsigned 16-bit number is 65536 - 17 = 65519, or 0xFFEF, stored low byte
  // first.
  ASSERT_EQ(bytes[notes] | (bytes[notes + 1] << 8), 0xFFEF);  // LT_FMNOTES, -17
  // The record has 9 bytes, and 391 more behind them make 400.
  bytes.insert(bytes.begin() + static_cast<long>(notes + 9), 391, 0xEE);
  // The record's length sits in its bytes 2 and 3, low byte first: 400 is 0x0190, so they become
  // 0x90 and 0x01. It must agree with the inserted bytes, or a reader stepping by the length would
  // land inside the junk.
  bytes[notes + 2] = 400 & 0xFF;
  bytes[notes + 3] = 400 >> 8;
  // The header keeps a file position in bytes 14 and 15 that lies behind the insertion, so it
  // moves by the same 391 bytes. Left as it was, it would point into what now comes before its
  // target.
  const auto latt = static_cast<std::size_t>(bytes[14] | (bytes[15] << 8)) + 391;
  bytes[14] = static_cast<std::uint8_t>(latt & 0xFF);
  bytes[15] = static_cast<std::uint8_t>(latt >> 8);
  // The reader takes the changed library without a refusal, so the dump must take it too, and
  // partial is how it tells that something was left out.
  EXPECT_EQ(formlib::reader_refusal(bytes), "");
  EXPECT_EQ(formlib::read_for_dump(bytes, parsed, partial), "");
  EXPECT_TRUE(partial);
  EXPECT_TRUE(parsed.entries.at(0).item.opts.empty());
  // The result is not compared with the bytes: the notes are gone from the model, so the two
  // cannot match. What counts is that the dump compiles and can be written.
  compile_ok(dump_of_model(parsed));

  // l was not touched by the edits to the bytes, so writing it again gives a sound library in
  // which this field type is the one thing to refuse.
  l.entries[0].item.objects[1].fld.fld_type = 3;
  ASSERT_EQ(lib::write_library(l, bytes), 0);
  const std::string refusal = formlib::read_for_dump(bytes, parsed, partial);
  EXPECT_EQ(refusal, "the library reader refuses it: File or program has been corrupted: a");
}

TEST(FormlibRoundTrip, TheProgramsLibrary) {
  const fs::path dir = fs::path(MERIDO_SOURCE_DIR) / "resources" / "forms";
  if (!fs::exists(dir)) GTEST_SKIP() << "no form sources yet";
  std::vector<fs::path> paths;
  for (const auto& p : fs::directory_iterator(dir)) paths.push_back(p.path());
  // directory_iterator promises no order. Sorting fixes the order in which the sources are
  // compiled, so a failure looks the same from one run to the next.
  std::sort(paths.begin(), paths.end());
  std::vector<formlib::SourceFile> files;
  for (const auto& p : paths) {
    formlib::SourceFile f{p.string(), {}};
    ASSERT_EQ(formlib::read_file(f.path, f.text), "");
    files.push_back(f);
  }
  // The form sources are compiled together as one library, so a name used in two of them fails
  // here as well as a value that the dump cannot write back.
  expect_round_trip(compile_ok(files));
}

// A source that must fail, with the one message it must give. The message begins with the line
// number, counted from 1.
struct BadSource {
  const char* text;
  const char* error;  // expected message, after "bad.frm:"
};

TEST(FormlibErrors, NameFileLineAndWhatIsWrong) {
  const BadSource cases[] = {
      {"form f\nfield x picure=\"9\"\n", "2: unknown key 'picure' in field"},
      {"form f\n\nwidget\n", "3: unknown block 'widget'"},
      {"form f\nfield x rb=1 rb=2\n", "2: key 'rb' given twice"},
      {"form f\nfield x rb=\"one\"\n", "2: 'rb' takes a number"},
      {"form f\nwindow att=256\n", "2: value of 'att' must be 0..255"},
      {"form f\nwindow rb=40000 re=70000\n", "2: value of 're' must be -32768..65535"},
      {"form f\nbutton \"a\" name=\"sixteen_chars_xx\"\n",
       "2: text of 'name' is 16 characters, at most 15 fit"},
      {"form f\ntext \"a\"\nwindow\n",
       "3: 'window' must come before the optional item records and the objects"},
      {"form f\ntext \"a\"\nmsgwin\n", "3: 'msgwin' must come before the first object"},
      {"form f\ntext \"a\"\nclist\n",
       "3: 'clist' belongs right after a field, button, item or listbox"},
      {"form f\nregion r\nregion s\n",
       "3: regions do not nest: close the region with endregion first"},
      {"form f\nendregion\n", "2: endregion without a region"},
      {"form f\nregion r\nfield x\n", "2: region not closed with endregion"},
      {"form f\nlistbox l\ntext \"a\"\n", "2: a listbox needs an mtog"},
      {"rb=1\n", "1: key=value outside a block"},
      {"text \"a\"\n", "1: 'text' stands inside an item: begin with form, menu or plainwindow"},
      {"form\n", "1: an item needs a name"},
      {"form f\ntext \"a\nb\"\n", "2: a quoted value is not closed on its line"},
      {"form f\ntext \"\\x00\"\n", "2: a text cannot hold \\x00"},
      {"form f\nfmend\ntext \"a\"\n", "3: 'text' after fmend: only a new item may follow"},
      {"form f\nobject obj_kind=2\n", "2: an object of kind 2 is written as 'text'"},
      {"library\nlibrary\n", "2: a second library block"},
      {"form f\nlibrary\n", "2: 'library' must come before the first item of its file"},
      {"form f\ntext rb=1 \"a\"\n", "2: expected key=value"},
      {"form f\nfield x rb= 1\n", "2: key 'rb' has no value (write key=value)"},
      {"form f\nfield x link=\"a\"\n", "2: 'link' takes a number -32768..32767"},
      {"form f\nline \"a\"\n", "2: 'line' takes no positional value (write key=value)"},
      {"form f\ndirectory name=x\"00112233445566778899aabbccddeeff00\"\n",
       "2: 'name' holds 16 bytes, 17 given"},
      {"form f\nmenu g\nform f\n", "3: item 'f' is already defined at bad.frm:1"},
  };
  for (const auto& c : cases) {
    // A new library and error list for each case, so names and messages from one case cannot
    // affect the next.
    lib::Library l;
    std::vector<std::string> errors;
    EXPECT_FALSE(formlib::compile_sources({{"bad.frm", c.text}}, l, errors)) << c.text;
    // Exactly one message: a mistake must not set off further errors about the lines that follow
    // it.
    ASSERT_EQ(errors.size(), 1u) << c.text;
    EXPECT_EQ(errors[0], std::string("bad.frm:") + c.error) << c.text;
  }
}

// Runs the built tool as a separate process, which covers its command line, exit status and error
// output; the other tests call the library functions directly.
TEST(FormlibErrors, EveryBadFileIsReportedAndNothingIsWritten) {
  const kit_testing::ScratchDir scratch;
  const fs::path& dir = scratch.path();
  // The unnamed stream is destroyed at the end of the statement, so the file is written and closed
  // before the tool reads it.
  std::ofstream(dir / "good.frm") << "form good\n";
  std::ofstream(dir / "bad.frm") << "form bad\nwindow rb=x\n";
  const fs::path out = dir / "out.vvd";
  // The good file comes first, so the tool has already met a valid source when it reaches the bad
  // one. Error output goes to a file so that the message can be checked after the process has
  // ended.
  const std::string cmd = std::string(FORMLIB_EXE) + " compile -o " + out.string() + " " +
                          (dir / "good.frm").string() + " " + (dir / "bad.frm").string() + " 2>" +
                          (dir / "err.txt").string();
  const int status = std::system(cmd.c_str());
  EXPECT_NE(status, 0);
  // One bad source is enough to stop the output, even though good.frm compiles by itself. The
  // file's absence also means that the later compile to the same path cannot pass on leftovers.
  EXPECT_FALSE(fs::exists(out));
  std::string err;
  ASSERT_EQ(formlib::read_file((dir / "err.txt").string(), err), "");
  EXPECT_NE(err.find("bad.frm:2: 'rb' takes a number"), std::string::npos) << err;

  // A good compile, a dump and a compile of the dump give the same bytes through the CLI.
  const std::string ok = std::string(FORMLIB_EXE) + " compile -o " + out.string() + " " +
                         (dir / "good.frm").string();
  ASSERT_EQ(std::system(ok.c_str()), 0);
  const std::string dump = std::string(FORMLIB_EXE) + " dump " + out.string() + " -o " +
                           (dir / "d").string();
  ASSERT_EQ(std::system(dump.c_str()), 0);
  // The dump names a file by the entry's two-digit number and the item's name.
  EXPECT_TRUE(fs::exists(dir / "d" / "01-good.frm"));
  const std::string again = std::string(FORMLIB_EXE) + " compile -o " +
                            (dir / "again.vvd").string() + " " +
                            (dir / "d" / "01-good.frm").string();
  ASSERT_EQ(std::system(again.c_str()), 0);
  std::string a, b;
  ASSERT_EQ(formlib::read_file(out.string(), a), "");
  ASSERT_EQ(formlib::read_file((dir / "again.vvd").string(), b), "");
  EXPECT_EQ(a, b);
}

TEST(FormlibDump, FileNamesAreSafeWhateverTheItemName) {
  lib::Library l;
  // The name mixes path separators, dots and a space. Each of these becomes an underscore:
  // "../../" gives six, and the later slash and space one each, so no part of the name can lead
  // out of the dump directory.
  l.entries = {libtest::sample_form("../../etc/x y")};
  const auto files = formlib::dump_library(l);
  ASSERT_FALSE(files.empty());
  // The item's file is taken from the end of the list, so files the dump may put ahead of it do
  // not matter here.
  EXPECT_EQ(files.back().name, "01-______etc_x_y.frm");
}

}  // namespace
