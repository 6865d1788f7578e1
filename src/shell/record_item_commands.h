#pragma once
// The record and item commands of the menu bar (MainWindow's handlers, record_item_commands.cpp)
// and the one part of them that is pure: which records a deletion by count takes.

namespace zob {

// The last record of a deletion of `count` records from `current`: current + count - 1 taken
// to the nearest whole number (a half to the even one), never past the line after the last of
// `recordCount` records nor before record 0, so that no count can overflow. The block runs from
// `current` to it in either order; the caller keeps of it the records that exist.
long lastRecordToDelete(long current, double count, long recordCount);

}  // namespace zob
