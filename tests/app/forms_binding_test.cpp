// Every data form of the built library, loaded by the kit's library reader, binds its
// record exactly as the structs lay it out: each field lands on the member of its name.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "kit/form.hpp"
#include "kit/kit.hpp"
#include "kit/library.hpp"
#include "program_library.hpp"
#include "records/form_records.hpp"

namespace {

// A bound piece of a record: a field or a region (whole rows), or a region member ("region/
// member", offset within the row).
struct Bound {
  std::string name;
  std::size_t offset;
  std::size_t size;
  bool operator==(const Bound&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Bound& b) {
  return os << b.name << "@" << b.offset << "+" << b.size;
}

// The binding the library reader gives the form when it loads it with a record of
// `size` bytes, in the order of the form's items; empty when the form does not load.
std::vector<Bound> bound_by_reader(const char* form, std::size_t size) {
  std::vector<Bound> out;
  const kit::KitHook saved = kit::_errfp;
  kit::_errfp = [](const char*) {};  // errors are checked through _kit_err
  kit::kit_clear_error();
  kit::DLibrary* lib = kit::dl_open(merido_test::program_library_path().c_str());
  if (!lib) {
    ADD_FAILURE() << "the library does not open: error " << kit::_kit_err;
    kit::_errfp = saved;
    return out;
  }
  std::vector<unsigned char> record(size);
  kit::Form* fm = kit::dl_fmget(form, record.data(), record.size(), nullptr, nullptr, lib);
  EXPECT_EQ(kit::_kit_err, 0) << form << " loads with an error";
  if (fm) {
    EXPECT_EQ(fm->data, record.data());
    for (const kit::FormItem& item : fm->items) {
      if (const kit::Field* f = item.field.get()) {
        if (f->size) out.push_back({f->name, f->offset, f->size});
      } else if (const kit::Region* r = item.region.get()) {
        if (r->bound && !r->keeps_own_data())
          out.push_back({r->name, r->offset, r->row_size * static_cast<std::size_t>(r->data_rows)});
        for (const auto& m : r->fields)
          if (m->size) out.push_back({r->name + "/" + m->name, m->offset, m->size});
      }
    }
    kit::fm_free(fm);
  }
  kit::dl_close(lib);
  kit::_errfp = saved;
  return out;
}

// A record's members as its member list beside it names them.
#define MEMBER(rec, m) Bound{#m, offsetof(rec, m), sizeof(rec::m)},
#define MEMBERS(LIST) \
  std::vector<Bound> { LIST(MEMBER) }

struct FormRecord {
  const char* form;
  std::size_t record_size;
  std::vector<Bound> members;
};
void PrintTo(const FormRecord& r, std::ostream* os) { *os << r.form; }

std::vector<FormRecord> program_forms() {
  // The occupation form binds its record's members and, in each row of the comment region,
  // the line's text: user_var and pad are no field's.
  std::vector<Bound> occupation = MEMBERS(B_FILE_MEMBERS);
  occupation.push_back(
      {"comments/comments", offsetof(COMMENT, comments), sizeof(COMMENT::comments)});
  return {
      {"nwprjfrm", sizeof(NWPRJFRM), MEMBERS(NWPRJFRM_MEMBERS)},
      {"retrvfrm", sizeof(RETRVFRM), MEMBERS(RETRVFRM_MEMBERS)},
      {"new_file", sizeof(RETRVFRM), MEMBERS(RETRVFRM_MEMBERS)},
      {"savefrm", sizeof(SAVEFRM), MEMBERS(SAVEFRM_MEMBERS)},
      {"sfilefrm", sizeof(SFILEFRM), MEMBERS(SFILEFRM_MEMBERS)},
      {"b_file", sizeof(B_FILE), occupation},
      {"r_b_file", sizeof(R_B_FILE), MEMBERS(R_B_FILE_MEMBERS)},
      {"sortfrm", sizeof(SORTFRM), MEMBERS(SORTFRM_MEMBERS)},
      {"instrfrm", sizeof(INSTRFRM), MEMBERS(INSTRFRM_MEMBERS)},
      // The receiver to bring back: only its number is keyed.
      {"rinstrfm", sizeof(RINSTRFM), {MEMBER(RINSTRFM, jsin)}},
      {"weathrfm", sizeof(WEATHRFM), MEMBERS(WEATHRFM_MEMBERS)},
  };
}

class FormBinding : public testing::TestWithParam<FormRecord> {};

TEST_P(FormBinding, FieldsLandOnTheMembersOfTheirRecord) {
  const FormRecord& rec = GetParam();
  // A record exactly the struct's size: the reader refuses a binding that runs past it.
  EXPECT_EQ(bound_by_reader(rec.form, rec.record_size), rec.members);
}

INSTANTIATE_TEST_SUITE_P(ProgramForms, FormBinding, testing::ValuesIn(program_forms()),
                         [](const testing::TestParamInfo<FormRecord>& info) {
                           return std::string(info.param.form);
                         });

}  // namespace
