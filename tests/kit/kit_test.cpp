/*
 * Exercises the kit's start, exit, error reporting and signal handling on a scripted terminal,
 * whose counters, text and stop hook show what reached it. An error goes from kit_error through
 * the _errfp hook to a popup that takes one key from the script, and it is kept so that kit_exit
 * can print it once on standard error. The fixture has the kit running when a test begins; tests
 * that bring their own terminal call kit_exit first and point term at the new one. The tests on
 * signals, the file-size limit and std::exit run that part in a child process.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "kit/kit.hpp"
#include "kit/session.hpp"
#include "kit/window.hpp"
#include "kit_testing/script_kit.hpp"

namespace {

using kit_testing::ScriptKit;
using namespace kit;

class KitTest : public ScriptKit {};

TEST_F(KitTest, KitErrorShowsPopupUntilAKeyAndRestoresTheScreen) {
  Window* w = wn_def(1, 0, 23, 80, LA_BACKGROUND, nullptr);
  w->up();
  refresh();
  const std::string before = term->text();
  std::string during;
  // The check stands in the script ahead of 'q', so it copies the screen while the popup is still
  // waiting for its key.
  term->push_check([&] { during = term->text(); });
  term->push_key('q');
  // A value other than 'q' shows afterwards whether the popup put the last key back.
  _ki_last = K_F10;

  kit_error(KE_NOFORM, "gps_menu");

  EXPECT_EQ(_kit_err, KE_NOFORM);
  EXPECT_NE(during.find("Form not found in the library: gps_menu"), std::string::npos) << during;
  EXPECT_EQ(term->beeps(), 1);
  EXPECT_EQ(term->pending_keys(), 0u);
  EXPECT_EQ(_ki_last, K_F10);  // the dismissing key is not the program's
  refresh();
  EXPECT_EQ(term->text(), before);
  wn_free(w);
}

TEST_F(KitTest, AnErrorAlreadyShownIsNotShownAgainByALaterHookCall) {
  // Two keys are queued for one popup: a second popup would take 'b' and leave nothing pending.
  term->push_keys({'a', 'b'});
  kit_error(KE_OPEN, "help.txt");
  EXPECT_EQ(term->pending_keys(), 1u);
  _errfp("Error");  // a caller reporting the still pending error
  EXPECT_EQ(term->pending_keys(), 1u);
  EXPECT_EQ(_kit_err, KE_OPEN);
}

TEST_F(KitTest, LastErrorIsPrintedOnStandardErrorAfterExit) {
  kit_set_program_name("merido");
  term->push_key(K_ESC);
  kit_error(KE_NOFORM, "gps_menu");
  // Capturing starts after the popup has closed, so the captured text is what kit_exit itself
  // prints.
  testing::internal::CaptureStderr();
  kit_exit();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "merido: Form not found in the library: gps_menu\n");
  EXPECT_FALSE(term->running());
  // Printed once only.
  testing::internal::CaptureStderr();
  kit_exit();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(KitTest, NoErrorNoMessageAndAnErrorWithoutNameHasNone) {
  testing::internal::CaptureStderr();
  kit_exit();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  kit_set_program_name("prog");
  // With the kit stopped there is no popup and no key is needed. The null name leaves out the ":
  // name" part of the message.
  kit_error(KE_NOMEM, nullptr);  // not running: kept for the message
  EXPECT_EQ(kit_error_message(), "Insufficient memory");
  testing::internal::CaptureStderr();
  kit_exit();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "prog: Insufficient memory\n");
}

TEST_F(KitTest, HooksAreCalledWithTheName) {
  // The lambda below captures nothing and reaches the vector because it is static; clear() drops
  // what an earlier run in the same process left.
  static std::vector<std::string> calls;
  calls.clear();
  const KitHook saved = _errfp;
  _errfp = [](const char* name) { calls.push_back(std::string("err:") + name); };
  kit_error(KE_NOFUNC, "pb_save");
  // Put back before the ASSERT, which returns from the test on failure and would leave the
  // replaced hook to later tests.
  _errfp = saved;
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], "err:pb_save");
  EXPECT_EQ(kit_last_error_name(), "pb_save");
  EXPECT_EQ(term->pending_keys(), 0u);
  EXPECT_EQ(term->exhausted_reads(), 0);  // the replaced hook showed nothing
}

TEST_F(KitTest, AFailedStartGivesTheTerminalBack) {
  kit_exit();
  auto t = std::make_unique<ScriptTerminal>();
  ScriptTerminal* raw = t.get();
  raw->set_start_fails(true);
  term = raw;  // the fixture's terminal is gone
  Session session(std::move(t));
  EXPECT_FALSE(session.started());
  EXPECT_FALSE(kit_running());
  EXPECT_FALSE(raw->running());
}

TEST_F(KitTest, ASessionRunsTheKitOnItsTerminalUntilItGoes) {
  kit_exit();
  auto t = std::make_unique<ScriptTerminal>();
  ScriptTerminal* raw = t.get();
  term = raw;
  {
    // No kit_exit follows in this test: the end of the block destroys the session, and that alone
    // has to stop the kit.
    Session session(std::move(t));
    ASSERT_TRUE(session.started());
    EXPECT_TRUE(kit_running());
    EXPECT_EQ(session.terminal(), raw);
    EXPECT_EQ(&session.screen(), &screen());
    EXPECT_EQ(raw->starts(), 1);
  }
  EXPECT_FALSE(kit_running());
  EXPECT_EQ(raw->stops(), 1);
  EXPECT_FALSE(raw->running());
}

TEST_F(KitTest, StartAndExitTakeAndGiveTheTerminalOnce) {
  EXPECT_TRUE(kit_running());
  EXPECT_EQ(term->starts(), 1);
  kit_exit();
  // The second call finds nothing to stop, so stops() stays at 1.
  kit_exit();
  EXPECT_EQ(term->stops(), 1);
  EXPECT_FALSE(kit_running());
}

TEST_F(KitTest, NoColourTerminalSwitchesToMonochrome) {
  start(true, false);
  EXPECT_TRUE(monochrome());
  Window* w = wn_def(24, 0, 2, 80, 2, nullptr);
  w->up();
  refresh();
  EXPECT_EQ(term->attr_at(24, 0), 0x70);
  wn_free(w);
  // Starting again with colour has to undo the monochrome state that the first start left.
  start(true, true);
  EXPECT_FALSE(monochrome());
}

TEST_F(KitTest, MemGetGivesZeroedMemory) {
  auto* p = static_cast<unsigned char*>(mem_get(200));
  ASSERT_NE(p, nullptr);
  for (int i = 0; i < 200; ++i) ASSERT_EQ(p[i], 0);
  std::memset(p, 'x', 200);
  mem_free(p);
  mem_free(nullptr);
}

using KitDeathTest = KitTest;

// A signal that ends the program while it works between two keys lets that work finish
// (no write is cut short) and ends it at the next key wait, with the terminal given back.
TEST_F(KitDeathTest, ASignalBetweenKeysEndsTheProgramAtTheNextKeyWait) {
  // In this style the child runs the test binary again up to the death statement, so the fixture
  // is set up afresh there.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    // The pattern is anchored at both ends, so it also proves that "read a key" is never printed:
    // the program ends inside the wait although 'x' is queued. KilledBySignal asks for death by
    // the signal itself, not for an exit code. Plain write calls leave nothing in a buffer that
    // the signal would discard.
    EXPECT_EXIT(
        {
          term->on_stop([] {
            const char msg[] = "terminal restored\n";
            (void)!write(2, msg, sizeof msg - 1);
          });
          std::raise(sig);
          const char msg[] = "work finished\n";
          (void)!write(2, msg, sizeof msg - 1);
          term->push_key('x');
          ki();
          (void)!write(2, "read a key\n", 11);
        },
        testing::KilledBySignal(sig), "^work finished\nterminal restored\n$")
        << "signal " << sig;
  }
}

// Over the file-size limit a write fails with an error instead of ending the program.
TEST_F(KitDeathTest, AWriteOverTheFileSizeLimitFailsAsAnError) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string path = testing::TempDir() + "kit_fsize_test";
  const auto write_too_much = [&] {
    const rlimit limit{1000, 1000};
    // The limit holds for the whole process, so it is set in the child and the test program keeps
    // its own.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    const std::string bytes(4000, 'x');
    // The 4000 bytes may fit in the stdio buffer, so fwrite can succeed; fflush then forces the
    // write past the limit of 1000.
    const bool failed = f == nullptr ||
                        std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() ||
                        std::fflush(f) != 0;
    // Saved at once, because fclose may change errno.
    const int e = errno;
    if (f) std::fclose(f);
    // Exit code 7 stands for the expected EFBIG and 8 for any other outcome. Death by SIGXFSZ
    // gives neither and fails the test too.
    std::exit(failed && e == EFBIG ? 7 : 8);
  };
  EXPECT_EXIT(write_too_much(), testing::ExitedWithCode(7), "");
  // The child exits without removing the file, so the parent does it.
  std::remove(path.c_str());
}

}  // namespace

namespace {

using namespace kit;
using KitExitDeathTest = kit_testing::ScriptKit;

TEST_F(KitExitDeathTest, LeavingWithoutKitExitGivesTheTerminalBackAndTellsTheLastError) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The queued Esc closes the popup so that std::exit is reached. The pattern fixes the order: the
  // terminal is given back first, then the message is printed.
  EXPECT_EXIT(
      {
        kit_set_program_name("merido");
        term->on_stop([] {
          const char msg[] = "terminal restored\n";
          (void)!write(2, msg, sizeof msg - 1);
        });
        term->push_key(K_ESC);
        kit_error(KE_NOFORM, "gps_menu");
        std::exit(1);
      },
      testing::ExitedWithCode(1),
      "terminal restored\nmerido: Form not found in the library: gps_menu\n");
}

}  // namespace
