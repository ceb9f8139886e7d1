#pragma once
// The column table of every record kind the working file and the BFILE hold. Every record
// is 80 columns: six blanks, "*", the code in columns 8-9, "*", then the fields below;
// columns no field names are blanks. Writers, readers and tests all use these tables.
#include "records/column_table.hpp"

// Columns 8-9 of every record: its code, or the job code in the header record.
inline constexpr Column RECORD_CODE{8, 2};

// The header record: the job code, "GEOMVECT", the agency and the creation date.
namespace header_layout {
inline constexpr Column job_code = RECORD_CODE;
inline constexpr Column geomvect{11, 8};
inline constexpr Column geom{11, 4};  // what a reader recognises the header record by
inline constexpr Column sub_ag_abb{19, 6};
inline constexpr Column sub_agency{25, 42};
inline constexpr Column date_created{73, 8};
inline constexpr Field FIELDS[] = {
    member_field<&NWPRJFRM::job_code>("job_code", job_code),
    fixed_field("GEOMVECT", geomvect, "GEOMVECT"),
    member_field<&NWPRJFRM::sub_ag_abb>("sub_ag_abb", sub_ag_abb),
    member_field<&NWPRJFRM::sub_agency>("sub_agency", sub_agency),
    member_field<&NWPRJFRM::date_created>("date_created", date_created),
};
inline constexpr RecordTable TABLE{"header", "", FIELDS};
}  // namespace header_layout

// "*10*": the project title.
namespace title_layout {
inline constexpr Column prj_title{11, 70};
inline constexpr Field FIELDS[] = {member_field<&NWPRJFRM::prj_title>("prj_title", prj_title)};
inline constexpr RecordTable TABLE{"*10*", "10", FIELDS};
}  // namespace title_layout

// "*12*": the project data. The initials stand before the name.
namespace project_layout {
inline constexpr Column st_date{11, 6};
inline constexpr Column end_date{17, 6};
inline constexpr Column cop_init{23, 3};
inline constexpr Column cop_name{26, 18};
inline constexpr Column type_survey{76, 1};
inline constexpr Column st_code{77, 2};
inline constexpr Column orcl_survey{79, 2};
inline constexpr Field FIELDS[] = {
    member_field<&NWPRJFRM::st_date>("st_date", st_date),
    member_field<&NWPRJFRM::end_date>("end_date", end_date),
    member_field<&NWPRJFRM::cop_init>("cop_init", cop_init),
    member_field<&NWPRJFRM::cop_name>("cop_name", cop_name),
    member_field<&NWPRJFRM::type_survey>("type_survey", type_survey),
    member_field<&NWPRJFRM::st_code>("st_code", st_code),
    member_field<&NWPRJFRM::orcl_survey>("orcl_survey", orcl_survey),
};
inline constexpr RecordTable TABLE{"*12*", "12", FIELDS};
}  // namespace project_layout

// "*13*": the datum. It is written from a row of the datum table (name, ellipsoid, and the
// axis and flattening digits in columns 52-71); the header form takes back the name and
// the first 15 characters of the ellipsoid (column 51 is a blank in every row).
namespace datum_layout {
inline constexpr Column datum_name{11, 25};
inline constexpr Column ellipsoid{36, 15};
inline constexpr Column parameters{52, 20};
inline constexpr Field FIELDS[] = {
    member_field<&NWPRJFRM::datum_name>("datum_name", datum_name),
    member_field<&NWPRJFRM::ellipsoid>("ellipsoid", ellipsoid),
    computed_field("parameters", parameters),
};
inline constexpr RecordTable TABLE{"*13*", "13", FIELDS};
}  // namespace datum_layout

// "*25*": the occupation, with the day of the year of its date and the year's last digit.
namespace occupation_layout {
inline constexpr Column ssn{11, 4};
inline constexpr Column dmi{15, 1};
inline constexpr Column day_of_year{16, 3};  // three digits, leading zeros
inline constexpr Column year_digit{19, 1};   // the second character of the date
inline constexpr Column session{20, 1};
inline constexpr Column uid{21, 4};
inline constexpr Column obs_init{25, 3};
inline constexpr Column jsin{28, 3};
inline constexpr Column cable_length{31, 2};
inline constexpr Field FIELDS[] = {
    member_field<&B_FILE::ssn>("ssn", ssn),
    member_field<&B_FILE::dmi>("dmi", dmi),
    computed_field("day_of_year", day_of_year),
    computed_field("year_digit", year_digit),
    member_field<&B_FILE::session>("session", session),
    member_field<&B_FILE::uid>("uid", uid),
    member_field<&B_FILE::obs_init>("obs_init", obs_init),
    member_field<&B_FILE::jsin>("jsin", jsin),
    member_field<&B_FILE::cable_length>("cable_length", cable_length),
};
inline constexpr RecordTable TABLE{"*25*", "25", FIELDS};
}  // namespace occupation_layout

// "*26*": one comment line. The line fills its 70 columns; its terminator lies in the
// row's user_var.
namespace comment_layout {
inline constexpr Column comments{11, 70};
inline constexpr Field FIELDS[] = {member_field<&COMMENT::comments>("comments", comments)};
inline constexpr RecordTable TABLE{"*26*", "26", FIELDS};
}  // namespace comment_layout

// The two "*27*" records of an occupation share their columns: the first holds the start
// time, antenna height and readings, the second the end time, antenna height and readings;
// the unit codes stand in both.
namespace time_layout {
inline constexpr Column ssn{11, 4};
inline constexpr Column date{15, 6};
inline constexpr Column utc{21, 4};
inline constexpr Column attn_hght{25, 5};
inline constexpr Column dry_bulb{30, 4};
inline constexpr Column dry_temp_code{34, 1};
inline constexpr Column wet_bulb{35, 4};
inline constexpr Column wet_temp_code{39, 1};
inline constexpr Column humid{40, 3};
inline constexpr Column b_press{43, 6};
inline constexpr Column b_press_code{49, 2};
inline constexpr Column winfo_code{51, 5};
// What an occupation is found by: the SSN, the date and the time of its first "*27*".
inline constexpr Column key{11, 14};
}  // namespace time_layout

namespace start_layout {
using namespace time_layout;
inline constexpr Field FIELDS[] = {
    member_field<&B_FILE::ssn>("ssn", ssn),
    member_field<&B_FILE::date>("date", date),
    member_field<&B_FILE::start_utc>("start_utc", utc),
    member_field<&B_FILE::attn_hght>("attn_hght", attn_hght),
    member_field<&WEATHRFM::start_dry_bulb>("start_dry_bulb", dry_bulb),
    member_field<&WEATHRFM::dry_temp_code>("dry_temp_code", dry_temp_code),
    member_field<&WEATHRFM::start_wet_bulb>("start_wet_bulb", wet_bulb),
    member_field<&WEATHRFM::wet_temp_code>("wet_temp_code", wet_temp_code),
    member_field<&WEATHRFM::start_humid>("start_humid", humid),
    member_field<&WEATHRFM::start_b_press>("start_b_press", b_press),
    member_field<&WEATHRFM::b_press_code>("b_press_code", b_press_code),
    member_field<&WEATHRFM::st_winfo_code>("st_winfo_code", winfo_code),
};
inline constexpr RecordTable TABLE{"first *27*", "27", FIELDS};
// The weather readings alone, which a new occupation of a known station carries over.
inline constexpr std::span<const Field> WEATHER = fields_between(FIELDS, "start_dry_bulb",
                                                                 "st_winfo_code");
static_assert(!WEATHER.empty());
}  // namespace start_layout

namespace end_layout {
using namespace time_layout;
inline constexpr Field FIELDS[] = {
    member_field<&B_FILE::ssn>("ssn", ssn),
    member_field<&B_FILE::date>("date", date),
    member_field<&B_FILE::end_utc>("end_utc", utc),
    member_field<&B_FILE::end_hght>("end_hght", attn_hght),
    member_field<&WEATHRFM::end_dry_code>("end_dry_code", dry_bulb),
    member_field<&WEATHRFM::dry_temp_code>("dry_temp_code", dry_temp_code),
    member_field<&WEATHRFM::end_wet_bulb>("end_wet_bulb", wet_bulb),
    member_field<&WEATHRFM::wet_temp_code>("wet_temp_code", wet_temp_code),
    member_field<&WEATHRFM::end_humid>("end_humid", humid),
    member_field<&WEATHRFM::end_b_press>("end_b_press", b_press),
    member_field<&WEATHRFM::b_press_code>("b_press_code", b_press_code),
    member_field<&WEATHRFM::end_winfo_code>("end_winfo_code", winfo_code),
};
inline constexpr RecordTable TABLE{"second *27*", "27", FIELDS};
inline constexpr std::span<const Field> WEATHER = fields_between(FIELDS, "end_dry_code",
                                                                 "end_winfo_code");
static_assert(!WEATHER.empty());
}  // namespace end_layout

// "*70*": a receiver.
namespace receiver_layout {
inline constexpr Column jsin{11, 3};
inline constexpr Column equip_code{14, 3};
inline constexpr Column ins_man{23, 18};
inline constexpr Column ins_name{41, 22};
inline constexpr Column ins_model{63, 8};
inline constexpr Column isn{71, 10};
inline constexpr Field FIELDS[] = {
    member_field<&INSTRFRM::jsin>("jsin", jsin),
    member_field<&INSTRFRM::equip_code>("equip_code", equip_code),
    fixed_field("1000", {17, 4}, "1000"),
    fixed_field("MM", {21, 2}, "MM"),
    member_field<&INSTRFRM::ins_man>("ins_man", ins_man),
    member_field<&INSTRFRM::ins_name>("ins_name", ins_name),
    member_field<&INSTRFRM::ins_model>("ins_model", ins_model),
    member_field<&INSTRFRM::isn>("isn", isn),
};
inline constexpr RecordTable TABLE{"*70*", "70", FIELDS};
}  // namespace receiver_layout

// "*80*": a station.
namespace station_layout {
inline constexpr Column ssn{11, 4};
inline constexpr Column stat_name{15, 30};
inline constexpr Column lat{45, 11};
inline constexpr Column lat_code{56, 1};
inline constexpr Column longitude{57, 12};
inline constexpr Column long_code{69, 1};
inline constexpr Column elev{70, 6};
inline constexpr Column elev_code{76, 1};
inline constexpr Column stctry_code{77, 2};
inline constexpr Column sta_type{79, 1};
inline constexpr Column sta_order{80, 1};
inline constexpr Field FIELDS[] = {
    member_field<&B_FILE::ssn>("ssn", ssn),
    member_field<&B_FILE::stat_name>("stat_name", stat_name),
    member_field<&B_FILE::lat>("lat", lat),
    member_field<&B_FILE::lat_code>("lat_code", lat_code),
    member_field<&B_FILE::longitude>("longitude", longitude),
    member_field<&B_FILE::long_code>("long_code", long_code),
    member_field<&B_FILE::elev>("elev", elev),
    member_field<&B_FILE::elev_code>("elev_code", elev_code),
    member_field<&B_FILE::stctry_code>("stctry_code", stctry_code),
    member_field<&B_FILE::sta_type>("sta_type", sta_type),
    member_field<&B_FILE::sta_order>("sta_order", sta_order),
};
inline constexpr RecordTable TABLE{"*80*", "80", FIELDS};
// The station members alone (all but the SSN), which a retrieval takes from the record.
inline constexpr std::span<const Field> STATION = fields_between(FIELDS, "stat_name", "sta_order");
static_assert(!STATION.empty());
}  // namespace station_layout

// "*90*": a station saved with its fix toggle set, with the agency abbreviation.
namespace fix_layout {
inline constexpr Column ssn{11, 4};
inline constexpr Column sub_ag_abb{15, 6};
inline constexpr Field FIELDS[] = {
    member_field<&B_FILE::ssn>("ssn", ssn),
    member_field<&NWPRJFRM::sub_ag_abb>("sub_ag_abb", sub_ag_abb),
};
inline constexpr RecordTable TABLE{"*90*", "90", FIELDS};
}  // namespace fix_layout

// Every table, for the tests that go through all of them.
inline constexpr const RecordTable* ALL_TABLES[] = {
    &header_layout::TABLE,     &title_layout::TABLE,   &project_layout::TABLE, &datum_layout::TABLE,
    &occupation_layout::TABLE, &comment_layout::TABLE, &start_layout::TABLE,   &end_layout::TABLE,
    &receiver_layout::TABLE,   &station_layout::TABLE, &fix_layout::TABLE,
};

// The tests that recognise a record, by the columns of the tables.

// The record code of columns 8-9 ("25", "80", ... or the job code of the header record);
// empty when the record is too short to have one.
std::string_view record_code(std::string_view record);

// Whether the record's code (columns 8-9) is `code`.
bool is_record(std::string_view record, std::string_view code);

// Whether the header record: "GEOM" in columns 11-14.
bool is_header_record(std::string_view record);
