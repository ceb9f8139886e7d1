#pragma once
// Test fixture for the callbacks that read and write the working file: a form with a
// message line on the scripted terminal, a working file in a scratch folder, and helpers
// that build records and read the file back record by record.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "kit/borders.hpp"
#include "kit/form.hpp"
#include "kit/keys.hpp"
#include "kit/runtime_form.hpp"
#include "kit/valmsg.hpp"
#include "kit/window.hpp"
#include "kit_testing/scratch_dir.hpp"
#include "kit_testing/script_kit.hpp"
#include "program/state.hpp"
#include "records/record.hpp"
#include "workfile/working_file.hpp"

// A record of `code` whose fields, from column 11 on, are `fields`.
inline Record rec(std::string_view code, std::string_view fields = {}) {
  return Record::from_text("      *" + std::string(code) + "*" + std::string(fields));
}

// The header record of job `job_code` ("*", the code, "*", "GEOMVECT", the agency).
inline Record header(std::string_view job_code = "GV", std::string_view agency = "NGS   ") {
  return rec(job_code, "GEOMVECT" + std::string(agency) + "NATIONAL GEODETIC SURVEY");
}

// The four records of the project header.
inline std::vector<Record> project_records(std::string_view job_code = "GV") {
  return {header(job_code), rec("10", "TEST NETWORK"), rec("12", "950101951231"),
          rec("13", "WORLD GEODETIC SYS.-84   ")};
}

inline std::vector<Record> operator+(std::vector<Record> a, const std::vector<Record>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class WorkingFileTest : public kit_testing::ScriptKit {
 protected:
  void SetUp() override {
    ScriptKit::SetUp();
    reset_program_state();
    ASSERT_TRUE(create_working_file(dir.file("temp").c_str()));
    form = kit::fm_def(5, 10, 6, 40, kit::LA_FORM, kit::_bdr_sln);
    form->msg_wnp = kit::wn_def(24, 0, 1, 80, kit::LA_MESSAGE, nullptr);
    kit::_ki_last = kit::K_ENTER;
  }
  void TearDown() override {
    kit::fm_free(form);
    reset_program_state();
    kit::_val_err = 0;
    kit::_ki_last = kit::K_NONE;
    ScriptKit::TearDown();
  }

  void write_file(const std::vector<Record>& records) {
    std::string bytes;
    for (const Record& r : records) bytes += r.text();
    kit_testing::write_whole(dir.file("temp"), bytes);
  }
  // The working file, one text per 80-character record.
  std::vector<std::string> file_records() const {
    const std::string bytes = kit_testing::read_whole(dir.file("temp"));
    std::vector<std::string> out;
    for (std::size_t at = 0; at < bytes.size(); at += REC_LEN)
      out.push_back(bytes.substr(at, REC_LEN));
    return out;
  }
  static std::vector<std::string> texts(const std::vector<Record>& records) {
    std::vector<std::string> out;
    for (const Record& r : records) out.emplace_back(r.text());
    return out;
  }
  std::string error_text() const { return kit::_val_err == 20 ? kit::_kit_valmsg[20] : ""; }

  kit_testing::ScratchDir dir;
  kit::Form* form = nullptr;
};
