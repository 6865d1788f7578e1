#include "platform/files/work_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files/file_errors.h"
#include "platform/files/host_io.h"

namespace platform {

WorkFile::WorkFile(FileSystem& fs, std::u16string_view target) {
  FileSystem::Location loc = fs.locate(target);
  if (!loc.folderFound || loc.parts.empty()) throw fileError(err::kPathNotFound);
  if (loc.isFolder() || loc.readOnly()) throw fileError(err::kPathFileAccess);
  targetHost_ = loc.host;
  std::string base = targetHost_ + ".~zw";
  for (int n = 0;; ++n) {
    host_ = base + std::to_string(n);
    int fd = ::open(host_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      ::close(fd);
      break;
    }
    if (errno != EEXIST) throw errorFromErrno(errno, Missing::kFolder);
  }
  path_ = fs.drivePathOfHost(host_);
}

WorkFile::~WorkFile() {
  if (!committed_) ::unlink(host_.c_str());
}

void WorkFile::copyFrom(const std::string& hostSource) {
  HostFd in(::open(hostSource.c_str(), O_RDONLY | O_CLOEXEC));
  HostFd out(::open(host_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
  char buffer[64 * 1024];
  for (;;) {
    ssize_t got = ::read(in.get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw errorFromErrno(errno);
    if (got == 0) break;
    writeAllHost(out.get(), std::string_view(buffer, got));
  }
}

void WorkFile::commit() {
  {
    HostFd fd(::open(host_.c_str(), O_RDONLY | O_CLOEXEC));
    if (::fsync(fd.get()) != 0) throw errorFromErrno(errno);
  }
  if (::rename(host_.c_str(), targetHost_.c_str()) != 0) throw errorFromErrno(errno);
  committed_ = true;
}

}  // namespace platform
