#pragma once
// The kit on a scripted terminal, the program's form library open (for the forms the
// callbacks load themselves), a scratch folder as the current directory (the working
// file is "temp" there) and a driver of the project on a form with a message line.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "kit/borders.hpp"
#include "kit/form.hpp"
#include "kit/keys.hpp"
#include "kit/library.hpp"
#include "kit/runtime_form.hpp"
#include "kit/valmsg.hpp"
#include "kit/window.hpp"
#include "kit_testing/scratch_dir.hpp"
#include "kit_testing/script_kit.hpp"
#include "program/handles.hpp"
#include "program/state.hpp"
#include "project_driver.hpp"

class ModelTest : public kit_testing::ScriptKit {
 protected:
  void SetUp() override {
    ScriptKit::SetUp();
    started_in = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    dlibp = kit::dl_open((std::string(MERIDO_BINARY_DIR) + "/merido.vvd").c_str());
    ASSERT_NE(dlibp, nullptr);
    form = kit::fm_def(5, 10, 6, 40, kit::LA_FORM, kit::_bdr_sln);
    form->msg_wnp = kit::wn_def(24, 0, 1, 80, kit::LA_MESSAGE, nullptr);
    driver = std::make_unique<model::ProjectDriver>(form, term);
    ASSERT_TRUE(driver->restart());
  }
  void TearDown() override {
    driver.reset();
    kit::fm_free(form);
    reset_program_state();
    kit::dl_close(dlibp);
    dlibp = nullptr;
    kit::_val_err = 0;
    kit::_ki_last = kit::K_NONE;
    std::filesystem::current_path(started_in);
    ScriptKit::TearDown();
  }

  kit_testing::ScratchDir dir;
  std::filesystem::path started_in;
  kit::Form* form = nullptr;
  std::unique_ptr<model::ProjectDriver> driver;
};

// A number from the environment, or `otherwise`.
inline long env_number(const char* name, long otherwise) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::strtol(text, nullptr, 10) : otherwise;
}

inline double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
