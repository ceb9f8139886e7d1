/*
 * Prints the working file's records while a status line tells the user to wait, then reports
 * success on that line or failure by report_failure.
 */
#include <cstdio>

#include "bfile/print_spooler.hpp"
#include "callbacks/callbacks.hpp"
#include "kit/form.hpp"
#include "kit/keys.hpp"
#include "kit/kit.hpp"
#include "program/messages.hpp"
#include "program/state.hpp"
#include "workfile/record_count.hpp"

std::int16_t print_func(Form* fmp) {
  PrintResult result;
  {
    StatusLine line(fmp, "BFILE is now being compiled. This will take a few seconds.");
    // Brings the message to the screen before print_records keeps the program busy.
    kit::refresh();
    result = print_records(tempf);
    if (result.ok) {
      char text[81];
      std::snprintf(text, sizeof text,
                    "BFILE has been sent to the printer.  Press any key to continue. (%ld lines)",
                    record_count(tempf));
      line.replace(text);
      kit::ki();
    }
  }
  // Outside the block, so that the status line object is already destroyed when the failure is
  // reported.
  if (!result.ok) report_failure(fmp, result.error.c_str());
  return 1;
}
