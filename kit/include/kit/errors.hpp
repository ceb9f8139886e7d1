#pragma once
// Kit error numbers and their texts. The pending error (_kit_err) and kit_error, which
// raises one, are in kit.hpp.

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

}  // namespace kit
