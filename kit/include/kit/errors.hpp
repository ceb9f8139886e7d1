#pragma once
// The kit's errors: their numbers and texts, the pending error, kit_error which raises one,
// and the hook that reports it.
#include <string>

namespace kit {

enum ErrorNumber : int {
  KE_NONE = 0,
  KE_NOMEM = 1,         // "Insufficient memory"
  KE_OPEN = 2,          // "Error opening file"
  KE_READ = 3,          // "Error reading file"
  KE_CLOSE = 5,         // "Error closing file"
  KE_SEEK = 6,          // "Error positioning file pointer"
  KE_TOOMANYLINES = 9,  // "Too many lines in file"
  KE_KWDNOTFOUND = 10,  // "Keyword not found"
  KE_CORRUPT = 12,      // "File or program has been corrupted"
  KE_NOTLIB = 13,       // "File is not a Designer library file"
  KE_READONLY = 16,     // "Cannot edit a READONLY Designer library"
  KE_NULLP = 37,        // "NULLP is not allowed"
  KE_BADPARAM = 38,     // "Invalid parameter value"
  KE_WRONGKIND = 52,    // "Wrong type of form"
  KE_NOTENABLED = 66,   // "This field type has not been enabled"
  KE_BADKEY = 70,       // "Directory record key is null or invalid"
  KE_EOF = 71,          // "Unexpected end of file"
  KE_NOTFOUND = 73,     // "File not found"
  KE_WRONGREC = 74,     // "Current record is not the requested type"
  KE_NOFORM = 77,       // "Form not found in the library"
  KE_STRLEN = 80,       // "String data length is greater than maximum specified in table"
  KE_NOFUNC = 84,       // "Function name not in function list"
  KE_NOFORMLIST = 91,   // "Form name not found in form list"
  KE_NOTREGULAR = 92,   // "Not a regular file" (a FIFO, a device, a folder)
};

// The text of an error number; "Unknown error" for a number the kit does not define.
const char* error_text(int number);

// A hook called with the caller's name (also the type of the entry and exit hooks of
// kit.hpp). The error hook reports the error in _kit_err; set to null, it is not called.
using KitHook = void (*)(const char* name);
void default_error_hook(const char* name);
inline KitHook _errfp = &default_error_hook;

// The pending kit error number; 0 means none.
inline int _kit_err = 0;

// Sets _kit_err to `number`, remembers the name it concerns (may be null), and calls the
// error hook with that name. The default hook shows the error text and the name in a pop-up
// until a key (each error once: a later call of the hook for the same pending error shows
// nothing), or, when the kit is not running, keeps it for the message after kit_exit.
void kit_error(int number, const char* name);

// The last error raised and the name it concerns ("" for none), kept after _kit_err is reset.
int kit_last_error();
const std::string& kit_last_error_name();
// "Form not found in the library: gps_menu", or "" when there was no error.
std::string kit_error_message();
// Forget the last error (the stderr message after kit_exit is not printed).
void kit_clear_error();
// The program name that begins the message on standard error; the default is the name the
// program was started by.
void kit_set_program_name(const char* name);

}  // namespace kit
