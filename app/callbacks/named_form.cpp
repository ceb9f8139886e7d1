/*
 * Loads, runs and frees a form in one blocking call, with merido as its callback list and dlibp as
 * library.
 */
#include "callbacks/named_form.hpp"

#include "callbacks/callbacks.hpp"
#include "kit/form.hpp"
#include "kit/form_proc.hpp"
#include "kit/library.hpp"
#include "program/handles.hpp"

bool run_named_form(const char* name, void* record, std::size_t size, kit::MFile* clist) {
  kit::Form* form = kit::dl_fmget(name, record, size, merido, clist, dlibp);
  if (form == nullptr) return false;
  kit::fm_proc(0, form);
  kit::fm_free(form);
  return true;
}
