// The callbacks that work on the working file, each beside its floor (see beside_floor.hpp
// and floors.hpp, and BM_InsertGroupNearStart in workfile_bench.cpp for the pattern):
//
//   BM_SaveNewOccupation   save_data of a new occupation into working files of 1,000,
//                          10,000 and 100,000 records; floor: one read and one write of the
//                          bytes the insertion moves (goal: at most 3 x at 100,000).
//   BM_RewriteOccupation   save_data of a retrieved occupation, rewritten in place; floor:
//                          one read of the working file.
//   BM_SortStations        sort80 of 700 "*80*" records; floor: one read of the working file
//                          and one write of the 700 records.
//
// They come here once save_data and sort80 are in app/callbacks/.
