// Every member a form of the library binds is written into a record by some column table,
// or stands on the short list below of the members that are not: a value keyed into a form
// cannot silently stay out of the working file and the BFILE.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "kit/form.hpp"
#include "kit/kit.hpp"
#include "kit/library.hpp"
#include "kit/library_format.hpp"
#include "program_library.hpp"
#include "records/record_tables.hpp"

namespace {

// The records the column tables draw from, one of each, with the form that keys it.
struct Records {
  NWPRJFRM project{};
  B_FILE occupation{};
  WEATHRFM weather{};
  INSTRFRM receiver{};
};
Records records;

struct KeyedRecord {
  const char* form;
  void* record;
  std::size_t size;
};
void PrintTo(const KeyedRecord& k, std::ostream* os) { *os << k.form; }

const std::vector<KeyedRecord> KEYED = {
    {"nwprjfrm", &records.project, sizeof records.project},
    {"b_file", &records.occupation, sizeof records.occupation},
    {"weathrfm", &records.weather, sizeof records.weather},
    {"instrfrm", &records.receiver, sizeof records.receiver},
};

// Forms whose record no table draws from: what they key names a file, finds a record or
// answers a question, and is never written into one.
const std::set<std::string> NOT_RECORDS = {"retrvfrm", "new_file", "savefrm", "sfilefrm",
                                           "r_b_file", "sortfrm",  "rinstrfm"};

// Bound members that no table writes ("form/member"), and why.
const std::set<std::string> NOT_WRITTEN = {
    "b_file/fix_toggle",  // a toggle: whether the station has its "*90*" record
    "b_file/weather",     // a toggle: whether the weather form is shown
    "b_file/comments",    // the comment region: each row is a "*26*", written by its member
};

// A member as a form binds it: its first byte in the record and its size.
struct Bound {
  std::string name;
  const char* at;
  std::size_t size;
};

// What the library reader binds when it loads `form` onto `record`: every field, every
// region that keeps its rows in the record, and each member of a region's first row.
std::vector<Bound> bound_members(const KeyedRecord& keyed) {
  std::vector<Bound> out;
  const kit::KitHook saved = kit::_errfp;
  kit::_errfp = [](const char*) {};  // errors are checked through _kit_err
  kit::kit_clear_error();
  kit::DLibrary* lib = kit::dl_open(merido_test::program_library_path().c_str());
  if (lib == nullptr) {
    ADD_FAILURE() << "the library does not open: error " << kit::_kit_err;
    kit::_errfp = saved;
    return out;
  }
  kit::Form* fm = kit::dl_fmget(keyed.form, keyed.record, keyed.size, nullptr, nullptr, lib);
  EXPECT_NE(fm, nullptr) << keyed.form << " does not load: error " << kit::_kit_err;
  const auto* base = static_cast<const char*>(keyed.record);
  if (fm != nullptr) {
    for (const kit::FormItem& item : fm->items) {
      if (const kit::Field* f = item.field.get()) {
        if (f->size) out.push_back({f->name, base + f->offset, f->size});
      } else if (const kit::Region* r = item.region.get()) {
        if (!r->bound || r->keeps_own_data()) continue;
        out.push_back({r->name, base + r->offset, r->row_size * r->data_rows});
        for (const auto& m : r->fields)
          if (m->size)
            out.push_back({r->name + "/" + m->name, base + r->offset + m->offset, m->size});
      }
    }
    kit::fm_free(fm);
  }
  kit::dl_close(lib);
  kit::_errfp = saved;
  return out;
}

// Whether a member field of some table writes exactly these bytes. The comment table
// writes a row of the occupation's comment region: its first row stands for them all.
bool written_by_a_table(const Bound& member) {
  const RecordSources sources{.project = &records.project,
                              .occupation = &records.occupation,
                              .weather = &records.weather,
                              .receiver = &records.receiver,
                              .comment = &records.occupation.comments[0]};
  for (const RecordTable* table : ALL_TABLES) {
    for (const Field& field : table->fields) {
      if (field.kind != FieldKind::Member) continue;
      if (field.member(sources) == member.at && field.capacity == member.size) return true;
    }
  }
  return false;
}

class MembersWritten : public testing::TestWithParam<KeyedRecord> {};

TEST_P(MembersWritten, EveryBoundMemberIsWrittenByATableOrListed) {
  const KeyedRecord& keyed = GetParam();
  const std::vector<Bound> bound = bound_members(keyed);
  EXPECT_FALSE(bound.empty()) << keyed.form << " binds nothing";
  for (const Bound& member : bound) {
    const std::string name = std::string(keyed.form) + "/" + member.name;
    const bool written = written_by_a_table(member);
    if (NOT_WRITTEN.count(name)) {
      EXPECT_FALSE(written) << name << " is written by a table: take it off the list";
    } else {
      EXPECT_TRUE(written) << keyed.form << " binds " << member.name << " (" << member.size
                           << " bytes), which no column table writes";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(KeyedRecords, MembersWritten, testing::ValuesIn(KEYED),
                         [](const testing::TestParamInfo<KeyedRecord>& info) {
                           return std::string(info.param.form);
                         });

// A form added to the library is either one whose record the tables write, or one of the
// forms above whose record they do not; and each listed member is one a form binds.
TEST(MembersWrittenLists, NameEveryDataFormOfTheLibraryAndOnlyBoundMembers) {
  const kit::lib::Library lib = merido_test::load_program_library();
  std::set<std::string> forms;
  for (const auto& e : lib.entries) {
    if (e.dir.dir_flags & kit::lib::LtDir::DELETED) continue;
    if (e.item.fm.kind != kit::FM_DATA) continue;
    forms.insert(e.item.fm.name.s);
  }
  EXPECT_FALSE(forms.empty());
  for (const std::string& form : forms) {
    const bool keyed = std::any_of(KEYED.begin(), KEYED.end(),
                                   [&](const KeyedRecord& k) { return form == k.form; });
    EXPECT_TRUE(keyed || NOT_RECORDS.count(form))
        << form << " is neither a form whose record the tables write nor listed as one whose "
        << "record they do not";
  }
  for (const std::string& listed : NOT_WRITTEN) {
    bool found = false;
    for (const KeyedRecord& keyed : KEYED)
      for (const Bound& member : bound_members(keyed))
        found = found || std::string(keyed.form) + "/" + member.name == listed;
    EXPECT_TRUE(found) << listed << " is bound by no form: take it off the list";
  }
}

}  // namespace
