#pragma once
// The open table as every screen shares it. One StorageState lives in the run; the screens
// reach it through storage() and hand it to storage's functions, which never reach for it
// themselves.

#include "storage/open_table.h"

namespace zob {

using StorageState = OpenTable;

// The running program's table state.
StorageState& storage();

}  // namespace zob
