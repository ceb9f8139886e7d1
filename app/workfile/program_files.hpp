#pragma once
// The files the program reads from the folder it runs in, besides the BFILEs.
inline constexpr char FORM_LIBRARY_NAME[] = "merido.vvd";
inline constexpr char HELP_FILE_NAME[] = "help.txt";
inline constexpr char CHOICE_LISTS_NAME[] = "clist.txt";
