#pragma once
// A full disk, as far as this process can tell: while the object lives, no file of the process
// may grow past `bytes`, and a write that would fails as a write to a full disk does (the host
// reports EFBIG, which the file layer takes for a full disk). The signal such a write raises is
// ignored meanwhile. Keep it alive only around the step that must fail: the test's own output
// files fall under the same limit.

#include <signal.h>
#include <sys/resource.h>

#include <stdexcept>

namespace zob_test {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    if (::getrlimit(RLIMIT_FSIZE, &kept_) != 0) throw std::runtime_error("getrlimit");
    keptSignal_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = kept_;
    limited.rlim_cur = bytes;
    if (::setrlimit(RLIMIT_FSIZE, &limited) != 0) throw std::runtime_error("setrlimit");
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &kept_);
    ::signal(SIGXFSZ, keptSignal_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit kept_{};
  sighandler_t keptSignal_;
};

}  // namespace zob_test
