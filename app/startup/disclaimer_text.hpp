#pragma once
// The text of the start-up disclaimer: 20 rows laid out with newlines and tabs, none wider
// than 77 columns, so that it fits inside the bordered disclaimer window.
extern const char DISCLAIMER_TEXT[];
