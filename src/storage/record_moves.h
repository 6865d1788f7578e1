#pragma once
// Moving a block of records to another place in the table, through the work file of
// table_swap.h. Expectations and what is left to the caller are those of restructure.h; the
// job ("work" while it runs, "moverecord" after) is the caller's too.

#include "storage/restructure.h"

namespace zob {

// Moves records fromRec .. toRec (either order; those past the end do not exist and are not
// moved) in front of record destRec, numbered as before the move; destRec = record count + 1
// moves them to the end. A destination inside the block or outside 1 .. record count + 1 is
// refused without a word (the move form refuses it first).
JobEnd moveRecords(OpenTable& table, long fromRec, long toRec, long destRec, JobHooks& hooks);

}  // namespace zob
