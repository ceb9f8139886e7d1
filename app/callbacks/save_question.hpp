#pragma once
// The question "Write the BFILE?" (form sfilefrm), asked before the project in the working
// file is left: at File - Quit with changes not yet written, and before New project or Open.

// How the question was left.
enum class SaveAnswer {
  Written,  // "Write BFILE", and the BFILE was written
  Left,     // "Leave without writing"
  Back,     // Esc (or F10, which chooses nothing): back to where the user was, nothing touched
};

// Runs sfilefrm until it is left and says how. A write that fails keeps the question up
// (create_bfile reports why), so Written means the BFILE is on disk. When the form cannot
// be loaded the question cannot be asked, and the answer is Left (the kit said why).
SaveAnswer ask_to_write_bfile();

// The question's push buttons record the answer here: create_bfile after a write that
// succeeded, quit for "Leave without writing". Outside the question it changes nothing.
void answer_save_question(SaveAnswer answer);
