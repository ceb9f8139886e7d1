#pragma once
// The question asked before a form that saves is left with changes not saved: "Save",
// "Leave without saving" or "Back" (Esc: back).
#include "kit/form_proc.hpp"

kit::LeaveAnswer ask_before_leaving(kit::Form* fmp);
