/*
 * Defines the shared handles, all null until something sets them.
 */
#include "program/handles.hpp"

kit::Window* win = nullptr;
kit::MFile* clist_mfp = nullptr;
kit::DLibrary* dlibp = nullptr;
