// Still to come here, each beside its floor (see beside_floor.hpp and floors.hpp, and
// occupation_save_bench.cpp for the pattern):
//
//   BM_RewriteOccupation   save_occupation of a retrieved occupation, rewritten in place;
//                          floor: one read of the working file.
//   BM_SortStations        sort80 of 700 "*80*" records; floor: one read of the working file
//                          and one write of the 700 records.
