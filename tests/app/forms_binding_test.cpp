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

#define MEMBER(rec, m) \
  Bound { #m, offsetof(rec, m), sizeof(rec::m) }

struct FormRecord {
  const char* form;
  std::size_t record_size;
  std::vector<Bound> members;
};
void PrintTo(const FormRecord& r, std::ostream* os) { *os << r.form; }

std::vector<FormRecord> program_forms() {
  const Bound retrv = MEMBER(RETRVFRM, in_file);
  return {
      {"nwprjfrm",
       sizeof(NWPRJFRM),
       {MEMBER(NWPRJFRM, date_created), MEMBER(NWPRJFRM, job_code), MEMBER(NWPRJFRM, prj_title),
        MEMBER(NWPRJFRM, sub_ag_abb), MEMBER(NWPRJFRM, sub_agency), MEMBER(NWPRJFRM, st_date),
        MEMBER(NWPRJFRM, end_date), MEMBER(NWPRJFRM, cop_name), MEMBER(NWPRJFRM, cop_init),
        MEMBER(NWPRJFRM, type_survey), MEMBER(NWPRJFRM, st_code), MEMBER(NWPRJFRM, orcl_survey),
        MEMBER(NWPRJFRM, datum_name), MEMBER(NWPRJFRM, ellipsoid)}},
      {"retrvfrm", sizeof(RETRVFRM), {retrv}},
      {"new_file", sizeof(RETRVFRM), {retrv}},
      {"savefrm", sizeof(SAVEFRM), {MEMBER(SAVEFRM, out_file)}},
      {"sfilefrm", sizeof(SFILEFRM), {MEMBER(SFILEFRM, no_data)}},
      {"b_file",
       sizeof(B_FILE),
       {MEMBER(B_FILE, ssn),
        MEMBER(B_FILE, uid),
        MEMBER(B_FILE, stat_name),
        MEMBER(B_FILE, lat),
        MEMBER(B_FILE, lat_code),
        MEMBER(B_FILE, longitude),
        MEMBER(B_FILE, long_code),
        MEMBER(B_FILE, elev),
        MEMBER(B_FILE, elev_code),
        MEMBER(B_FILE, stctry_code),
        MEMBER(B_FILE, sta_type),
        MEMBER(B_FILE, fix_toggle),
        MEMBER(B_FILE, sta_order),
        MEMBER(B_FILE, date),
        MEMBER(B_FILE, start_utc),
        MEMBER(B_FILE, end_utc),
        MEMBER(B_FILE, session),
        MEMBER(B_FILE, jsin),
        MEMBER(B_FILE, dmi),
        MEMBER(B_FILE, attn_hght),
        MEMBER(B_FILE, end_hght),
        MEMBER(B_FILE, cable_length),
        MEMBER(B_FILE, obs_init),
        MEMBER(B_FILE, weather),
        MEMBER(B_FILE, comments),
        Bound{"comments/comments", offsetof(COMMENT, comments), sizeof(COMMENT::comments)}}},
      {"r_b_file",
       sizeof(R_B_FILE),
       {MEMBER(R_B_FILE, ssn), MEMBER(R_B_FILE, session), MEMBER(R_B_FILE, date)}},
      {"sortfrm", sizeof(SORTFRM), {MEMBER(SORTFRM, sort_key)}},
      {"instrfrm",
       sizeof(INSTRFRM),
       {MEMBER(INSTRFRM, jsin), MEMBER(INSTRFRM, equip_code), MEMBER(INSTRFRM, ins_man),
        MEMBER(INSTRFRM, ins_name), MEMBER(INSTRFRM, ins_model), MEMBER(INSTRFRM, isn)}},
      {"rinstrfm", sizeof(RINSTRFM), {MEMBER(RINSTRFM, jsin)}},
      {"weathrfm",
       sizeof(WEATHRFM),
       {MEMBER(WEATHRFM, start_dry_bulb), MEMBER(WEATHRFM, end_dry_code),
        MEMBER(WEATHRFM, dry_temp_code), MEMBER(WEATHRFM, start_wet_bulb),
        MEMBER(WEATHRFM, end_wet_bulb), MEMBER(WEATHRFM, wet_temp_code),
        MEMBER(WEATHRFM, start_humid), MEMBER(WEATHRFM, end_humid), MEMBER(WEATHRFM, start_b_press),
        MEMBER(WEATHRFM, end_b_press), MEMBER(WEATHRFM, b_press_code),
        MEMBER(WEATHRFM, st_winfo_code), MEMBER(WEATHRFM, end_winfo_code)}},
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
