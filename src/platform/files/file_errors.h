#pragma once
// The runtime's file errors, raised in one way everywhere: fileError builds the RuntimeError
// with the runtime's own description, and errorFromErrno turns a host errno into the number the
// runtime raised for the same fault. A missing entry (ENOENT) means a missing file (53) unless
// the caller knows it was a folder (76).

#include "platform/error.h"

namespace platform {

enum class Missing { kFile, kFolder };

RuntimeError fileError(int number);
RuntimeError errorFromErrno(int hostErrno, Missing missing = Missing::kFile);

}  // namespace platform
