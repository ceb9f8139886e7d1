/*
 * Checks key reading on a scripted terminal: a test typically queues keys, text, mouse events or a
 * check on term, then takes them back through ki or ki_wait. The results are compared with
 * _ki_last, with the keys still pending and with the count of reads past the script's end. The
 * closing test does without the fixture and reads with the kit stopped.
 */
#include <gtest/gtest.h>

#include "kit/keys.hpp"
#include "kit/window.hpp"
#include "kit_testing/script_kit.hpp"

namespace {

using kit_testing::ScriptKit;
using namespace kit;

class KeysTest : public ScriptKit {};

TEST_F(KeysTest, KeysComeInOrderAndLastKeyIsKept) {
  term->push_keys({K_F10, K_SHIFT_TAB, K_ESC});
  term->push_text("aé");
  EXPECT_EQ(ki(), K_F10);
  EXPECT_EQ(_ki_last, K_F10);
  EXPECT_EQ(ki(), K_SHIFT_TAB);
  EXPECT_EQ(ki(), 27);
  EXPECT_EQ(_ki_last, 27);
  EXPECT_EQ(ki(), 'a');
  // The é is one key holding its code point, U+00E9, not two UTF-8 bytes.
  EXPECT_EQ(ki(), 0xE9);
  EXPECT_EQ(term->pending_keys(), 0u);
}

TEST_F(KeysTest, AnEmptyScriptGivesEscAndCountsIt) {
  EXPECT_EQ(ki(), K_ESC);
  EXPECT_EQ(ki(), K_ESC);
  EXPECT_EQ(term->exhausted_reads(), 2);
  EXPECT_EQ(_ki_last, K_ESC);
}

TEST_F(KeysTest, WaitWithTimeLimitTimesOutWithoutChangingLastKey) {
  term->push_key('x');
  EXPECT_EQ(ki_wait(25), 'x');
  // With a time limit an empty script means a timeout, not an Esc, so exhausted_reads stays 0.
  EXPECT_EQ(ki_wait(25), K_TIMEOUT);
  EXPECT_EQ(_ki_last, 'x');
  EXPECT_EQ(term->exhausted_reads(), 0);
}

TEST_F(KeysTest, MouseEventsCarryTheirPlace) {
  term->push_click(3, 40);
  term->push_wheel(false, 10, 2);
  EXPECT_EQ(ki(), K_MOUSE_CLICK);
  EXPECT_EQ(last_mouse().row, 3);
  EXPECT_EQ(last_mouse().col, 40);
  EXPECT_EQ(ki(), K_WHEEL_DOWN);
  EXPECT_EQ(last_mouse().row, 10);
  EXPECT_FALSE(is_char_key(K_MOUSE_CLICK));
}

TEST_F(KeysTest, KiSendsTheScreenBeforeWaiting) {
  Window* w = wn_def(0, 0, 1, 10, LA_WINDOW, nullptr);
  w->up();
  v_stattpl(0, 0, "ready", ATT_OWN, 2, w);
  std::string seen;
  // The test never calls refresh and the check runs ahead of Enter, so seen can hold "ready" only
  // if the wait sent the screen first.
  term->push_check([&] { seen = term->line(0).substr(0, 5); });
  term->push_key(K_ENTER);
  EXPECT_EQ(ki(), K_ENTER);
  EXPECT_EQ(seen, "ready");
  wn_free(w);
}

TEST_F(KeysTest, KeyCodesDoNotCollideWithCharacters) {
  const int specials[] = {K_SHIFT_TAB, K_UP,   K_DOWN,   K_LEFT,   K_RIGHT, K_HOME,  K_END,
                          K_PGUP,      K_PGDN, K_INSERT, K_DELETE, K_F(1),  K_F(12), K_WHEEL_UP};
  for (int k : specials) {
    EXPECT_FALSE(is_char_key(k)) << key_name(k);
    // 0x10FFFF is the last Unicode code point, so a code above it cannot equal a character.
    EXPECT_GT(k, 0x10FFFF) << key_name(k);
  }
  EXPECT_TRUE(is_char_key('z'));
  EXPECT_FALSE(is_char_key(K_ESC));
  EXPECT_EQ(key_name(K_F(10)), "F10");
  EXPECT_EQ(key_name(K_F10), "F10");
}

TEST(KeysWithoutKit, KiWithoutARunningKitGivesEsc) {
  kit_exit();
  EXPECT_EQ(ki(), K_ESC);
}

}  // namespace
