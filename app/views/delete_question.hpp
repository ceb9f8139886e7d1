#pragma once
// A question before something is deleted: its text, an optional second line, and the push
// buttons Delete and Back (Esc is Back). True when Delete was pressed.
#include <string>

bool ask_to_delete(const std::string& question, const std::string& note);
