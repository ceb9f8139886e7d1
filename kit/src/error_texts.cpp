/*
 * Maps an error number to a fixed English message through one switch. Numbers without a case get a
 * general text, so the result is never null. The messages are string literals: the pointer stays
 * valid for the whole run and the caller must not free it.
 */
#include "kit/errors.hpp"

namespace kit {

const char* error_text(int number) {
  switch (number) {
    case KE_NONE: return "No error";
    case KE_NOMEM: return "Insufficient memory";
    case KE_OPEN: return "Error opening file";
    case KE_READ: return "Error reading file";
    case KE_CLOSE: return "Error closing file";
    case KE_SEEK: return "Error positioning file pointer";
    case KE_TOOMANYLINES: return "Too many lines in file";
    case KE_KWDNOTFOUND: return "Keyword not found";
    case KE_CORRUPT: return "File or program has been corrupted";
    case KE_NOTLIB: return "File is not a Designer library file";
    case KE_READONLY: return "Cannot edit a READONLY Designer library";
    case KE_NULLP: return "NULLP is not allowed";
    case KE_BADPARAM: return "Invalid parameter value";
    case KE_WRONGKIND: return "Wrong type of form";
    case KE_NOTENABLED: return "This field type has not been enabled";
    case KE_BADKEY: return "Directory record key is null or invalid";
    case KE_EOF: return "Unexpected end of file";
    case KE_NOTFOUND: return "File not found";
    case KE_WRONGREC: return "Current record is not the requested type";
    case KE_NOFORM: return "Form not found in the library";
    case KE_STRLEN: return "String data length is greater than maximum specified in table";
    case KE_NOFUNC: return "Function name not in function list";
    case KE_NOFORMLIST: return "Form name not found in form list";
    case KE_NOTREGULAR: return "Not a regular file";
    // The parameter is a plain int, so the compiler cannot point out a KE_ number that has no
    // case; such a number ends here.
    default: return "Unknown error";
  }
}

}  // namespace kit
