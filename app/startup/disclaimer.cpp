/*
 * Shows the disclaimer, waits for one key and takes the screen down again. The window passed in is
 * freed here, so the caller must not use it afterwards.
 */
#include "kit/attributes.hpp"
#include "kit/keys.hpp"
#include "kit/window.hpp"
#include "startup/disclaimer_text.hpp"
#include "startup/run_program.hpp"

void show_disclaimer(kit::Window* window) {
  if (window == nullptr) return;
  kit::Window* prompt = kit::wn_def(24, 0, 2, 80, kit::LA_PROMPT, nullptr);
  kit::sw_title("MERIDO version 1.0, November 1995", kit::LA_TITLE, kit::TL_TOP_CENTRE, window);
  window->up();
  kit::v_stattpl(window->r, window->c, DISCLAIMER_TEXT, window->att, 2, window);
  // Without a prompt window the text still shows and waits.
  if (prompt != nullptr) {
    prompt->up();
    kit::v_stattpl(prompt->r, prompt->c, "Press any key to continue ", prompt->att, 2, prompt);
  }
  kit::ki();
  window->down();
  if (prompt != nullptr) prompt->down();
  kit::wn_free(prompt);
  kit::wn_free(window);
}
