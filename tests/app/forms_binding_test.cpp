// Every data form of the built library binds its record exactly as the structs lay it out:
// the form's fields, by the running-offset rule, land on the members of the same name.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "kit/field.hpp"
#include "program_library.hpp"
#include "records.hpp"

namespace {

using kit::lib::LtFld;
using kit::lib::LtObj;
using kit::lib::LtSr;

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

std::size_t align_up(std::size_t off, std::size_t align) { return (off + align - 1) / align * align; }

bool takes_room(const LtFld& f) {
  return f.fld_type != kit::FT_BUTTON && f.fld_type != kit::FT_MENUITEM &&
         (f.fld_flags & LtFld::FLAG_NODATA) == 0;
}

// The binding the library's item gives by the running-offset rule, in file order, and the
// bytes it takes in all.
std::vector<Bound> bind_item(const kit::lib::Item& item, std::size_t& total) {
  std::vector<Bound> out;
  std::size_t off = 0;
  for (const auto& obj : item.objects) {
    if (obj.obj.obj_kind == LtObj::FIELD && takes_room(obj.fld)) {
      off = align_up(off, kit::type_alignment(obj.fld.fld_type));
      const std::size_t size = kit::type_storage(obj.fld.fld_type, obj.fld.piclen);
      out.push_back({obj.fld.name.s, off, size});
      off += size;
    } else if (obj.obj.obj_kind == LtObj::REGION) {
      std::vector<Bound> members;
      std::size_t row = 0;
      for (const auto& m : obj.members) {
        if (m.obj.obj_kind != LtObj::FIELD || !takes_room(m.fld)) continue;
        row = align_up(row, kit::type_alignment(m.fld.fld_type));
        const std::size_t size = kit::type_storage(m.fld.fld_type, m.fld.piclen);
        members.push_back({obj.sr.name.s + "/" + m.fld.name.s, row, size});
        row += size;
      }
      row = align_up(row + static_cast<std::size_t>(obj.sr.user_bytes), 2);
      const std::size_t rows = static_cast<std::size_t>(obj.sr.datarowq);
      if ((obj.sr.sr_load & LtSr::LOAD_OWNDATA) == 0) {
        off = align_up(off, 2);
        out.push_back({obj.sr.name.s, off, row * rows});
        off += row * rows;
      }
      out.insert(out.end(), members.begin(), members.end());
    }
  }
  total = off;
  return out;
}

#define MEMBER(rec, m) Bound{#m, offsetof(rec, m), sizeof(rec::m)}

struct FormRecord {
  const char* form;
  std::size_t record_size;
  std::vector<Bound> members;
};
void PrintTo(const FormRecord& r, std::ostream* os) { *os << r.form; }

std::vector<FormRecord> program_forms() {
  const Bound retrv = MEMBER(RETRVFRM, in_file);
  return {
      {"nwprjfrm", sizeof(NWPRJFRM),
       {MEMBER(NWPRJFRM, date_created), MEMBER(NWPRJFRM, job_code), MEMBER(NWPRJFRM, prj_title),
        MEMBER(NWPRJFRM, sub_ag_abb), MEMBER(NWPRJFRM, sub_agency), MEMBER(NWPRJFRM, st_date),
        MEMBER(NWPRJFRM, end_date), MEMBER(NWPRJFRM, cop_name), MEMBER(NWPRJFRM, cop_init),
        MEMBER(NWPRJFRM, type_survey), MEMBER(NWPRJFRM, st_code), MEMBER(NWPRJFRM, orcl_survey),
        MEMBER(NWPRJFRM, datum_name), MEMBER(NWPRJFRM, ellipsoid)}},
      {"retrvfrm", sizeof(RETRVFRM), {retrv}},
      {"new_file", sizeof(RETRVFRM), {retrv}},
      {"savefrm", sizeof(SAVEFRM), {MEMBER(SAVEFRM, out_file)}},
      {"sfilefrm", sizeof(SFILEFRM), {MEMBER(SFILEFRM, no_data)}},
      {"b_file", sizeof(B_FILE),
       {MEMBER(B_FILE, ssn), MEMBER(B_FILE, uid), MEMBER(B_FILE, stat_name), MEMBER(B_FILE, lat),
        MEMBER(B_FILE, lat_code), MEMBER(B_FILE, longitude), MEMBER(B_FILE, long_code),
        MEMBER(B_FILE, elev), MEMBER(B_FILE, elev_code), MEMBER(B_FILE, stctry_code),
        MEMBER(B_FILE, sta_type), MEMBER(B_FILE, fix_toggle), MEMBER(B_FILE, sta_order),
        MEMBER(B_FILE, date), MEMBER(B_FILE, start_utc), MEMBER(B_FILE, end_utc),
        MEMBER(B_FILE, session), MEMBER(B_FILE, jsin), MEMBER(B_FILE, dmi),
        MEMBER(B_FILE, attn_hght), MEMBER(B_FILE, cable_length), MEMBER(B_FILE, obs_init),
        MEMBER(B_FILE, weather), MEMBER(B_FILE, comments),
        Bound{"comments/comments", offsetof(COMMENT, comments), sizeof(COMMENT::comments)}}},
      {"r_b_file", sizeof(R_B_FILE),
       {MEMBER(R_B_FILE, ssn), MEMBER(R_B_FILE, session), MEMBER(R_B_FILE, date)}},
      {"sortfrm", sizeof(SORTFRM), {MEMBER(SORTFRM, sort_key)}},
      {"instrfrm", sizeof(INSTRFRM),
       {MEMBER(INSTRFRM, jsin), MEMBER(INSTRFRM, equip_code), MEMBER(INSTRFRM, ins_man),
        MEMBER(INSTRFRM, ins_name), MEMBER(INSTRFRM, ins_model), MEMBER(INSTRFRM, isn)}},
      {"rinstrfm", sizeof(RINSTRFM), {MEMBER(RINSTRFM, jsin)}},
      {"weathrfm", sizeof(WEATHRFM),
       {MEMBER(WEATHRFM, start_dry_bulb), MEMBER(WEATHRFM, end_dry_code),
        MEMBER(WEATHRFM, dry_temp_code), MEMBER(WEATHRFM, start_wet_bulb),
        MEMBER(WEATHRFM, end_wet_bulb), MEMBER(WEATHRFM, wet_temp_code),
        MEMBER(WEATHRFM, start_humid), MEMBER(WEATHRFM, end_humid),
        MEMBER(WEATHRFM, start_b_press), MEMBER(WEATHRFM, end_b_press),
        MEMBER(WEATHRFM, b_press_code), MEMBER(WEATHRFM, st_winfo_code),
        MEMBER(WEATHRFM, end_winfo_code)}},
  };
}

class FormBinding : public testing::TestWithParam<FormRecord> {};

TEST_P(FormBinding, FieldsLandOnTheMembersOfTheirRecord) {
  static const kit::lib::Library lib = merido_test::load_program_library();
  const FormRecord& rec = GetParam();
  const kit::lib::Item* item = merido_test::find_item(lib, rec.form);
  ASSERT_NE(item, nullptr) << rec.form << " is not in the library";
  EXPECT_EQ(item->fm.kind, 1) << rec.form << " is not a data form";
  std::size_t total = 0;
  EXPECT_EQ(bind_item(*item, total), rec.members);
  EXPECT_LE(total, rec.record_size) << "the binding runs past the record";
}

INSTANTIATE_TEST_SUITE_P(ProgramForms, FormBinding, testing::ValuesIn(program_forms()),
                         [](const testing::TestParamInfo<FormRecord>& info) {
                           return std::string(info.param.form);
                         });

}  // namespace
