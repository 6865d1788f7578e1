#pragma once
// Runs a part of a test as another user, as root alone can: in a child process (fork) that drops
// to the user nobody before it runs `body`. The test gives that user the way to its folders.

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace zob_test {

constexpr uid_t kNobodyUser = 65534;

// The child's exit code: what `body` returned, 9 when the child could not become nobody, -1 when
// it did not end by itself.
inline int runAsNobody(const std::function<int()>& body) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobodyUser) != 0 || ::setuid(kNobodyUser) != 0)
      ::_exit(9);
    ::_exit(body());
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace zob_test
