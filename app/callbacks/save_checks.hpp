#pragma once
// What a save or a write needs that no field's own check sees, because the cursor may never
// have entered the field. Each says what is missing (Error) and is true when it refuses.

// The header's datum left blank (a datum typed wrong is the datum check's).
bool refuse_blank_datum();
// A working file that does not begin with the header records: its BFILE could not be opened.
bool refuse_without_header();
