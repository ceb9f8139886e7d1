#pragma once
// A small form that asks for one or two values (a receiver's number, a station's old and
// new SSN) and a push button that takes them; Esc leaves it. The values come back as keyed,
// or nothing when it was left.
#include <optional>
#include <string>
#include <vector>

struct PromptField {
  const char* prompt;
  const char* picture;
};

std::optional<std::vector<std::string>> ask_values(const char* title,
                                                   const std::vector<PromptField>& fields,
                                                   const char* button);
