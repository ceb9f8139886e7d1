#pragma once
// Where the program finds "merido.vvd", "help.txt" and "clist.txt": in the folder it runs
// in, as always, else in share/merido/ beside an installed binary (PREFIX/bin/merido reads
// PREFIX/share/merido/). The working file and the BFILEs stay in the folder it runs in.
#include <filesystem>
#include <string>

// The installed resource folder of the binary at `binary`: its ../share/merido.
std::filesystem::path installed_resource_folder(const std::filesystem::path& binary);

// The name itself when the current folder holds it (or when neither place does, so that a
// missing file is said by its name); else its path in the running binary's resource folder.
std::string resource_file(const char* name);
