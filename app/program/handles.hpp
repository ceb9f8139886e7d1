#pragma once
// What the program opens at start-up and every screen uses, held while the program runs.
namespace kit {
struct Window;
struct MFile;
struct DLibrary;
}  // namespace kit

extern kit::Window* win;       // the background behind every form and menu
extern kit::MFile* clist_mfp;  // the choice lists of "clist.txt"
extern kit::DLibrary* dlibp;   // the open form library "merido.vvd"
