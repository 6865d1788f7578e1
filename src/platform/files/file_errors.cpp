/*
 * Builds the RuntimeError values that the file layer throws. A host errno is first mapped to one
 * of the runtime's numbers and then takes the same path as a number given directly, so a number
 * has the same text whichever way it came. Both switches end in a default, so an unlisted errno or
 * number still gives an error that can be thrown.
 */
#include "platform/files/file_errors.h"

#include <cerrno>

namespace platform {
namespace {

const char* description(int number) {
  switch (number) {
    case err::kBadCallOrArgument:
      return "Invalid procedure call or argument";
    case err::kBadFileNameOrNumber:
      return "Bad file name or number";
    case err::kFileNotFound:
      return "File not found";
    case err::kBadFileMode:
      return "Bad file mode";
    case err::kFileAlreadyOpen:
      return "File already open";
    case err::kFileAlreadyExists:
      return "File already exists";
    case err::kBadRecordLength:
      return "Bad record length";
    case err::kDiskFull:
      return "Disk full";
    case err::kInputPastEnd:
      return "Input past end of file";
    case err::kBadRecordNumber:
      return "Bad record number";
    case err::kTooManyFiles:
      return "Too many files";
    case err::kPermissionDenied:
      return "Permission denied";
    case err::kDiskNotReady:
      return "Disk not ready";
    case err::kRenameAcrossDrives:
      return "Can't rename with different drive";
    case err::kPathFileAccess:
      return "Path/File access error";
    case err::kPathNotFound:
      return "Path not found";
    case err::kTypeMismatch:
      return "Type mismatch";
    default:
      return "File error";
  }
}

// Several host errors share one number, so the errno cannot be told from the result. The missing
// argument matters for ENOENT alone; ENOTDIR gives kPathNotFound whatever the caller passes.
int numberForErrno(int hostErrno, Missing missing) {
  switch (hostErrno) {
    case ENOENT:
      return missing == Missing::kFolder ? err::kPathNotFound : err::kFileNotFound;
    case ENOTDIR:
      return err::kPathNotFound;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return err::kDiskFull;
    case EEXIST:
      return err::kFileAlreadyExists;
    case EXDEV:
      return err::kRenameAcrossDrives;
    case ENAMETOOLONG:
    case EILSEQ:
      return err::kBadFileNameOrNumber;
    case EMFILE:
    case ENFILE:
      return err::kTooManyFiles;
    case EBUSY:
    case ETXTBSY:
      return err::kPermissionDenied;
    case ENODEV:
    case ENXIO:
    case ENOMEDIUM:
      return err::kDiskNotReady;
    default:
      return err::kPathFileAccess;  // EACCES, EPERM, EROFS, EISDIR, ENOTEMPTY, EIO...
  }
}

}  // namespace

RuntimeError fileError(int number) {
  return RuntimeError(number, description(number));
}

// The errno comes in as an argument and is not read here, so a caller has to pick it up before
// another host call changes it.
RuntimeError errorFromErrno(int hostErrno, Missing missing) {
  return fileError(numberForErrno(hostErrno, missing));
}

}  // namespace platform
