/*
 * Decides from a NUL-separated command line whether it runs a screen reader, looking past an
 * interpreter to its script.
 */
#include "reader/screen_readers.h"

#include <string>

namespace reader {
namespace {

constexpr std::string_view kScreenReaders[] = {"orca"};

std::string_view baseName(std::string_view path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool interpreter(std::string_view program) {
  return program.starts_with("python") || program == "env";
}

}  // namespace

bool screenReaderCommand(std::string_view commandLine) {
  while (!commandLine.empty()) {
    std::size_t end = commandLine.find('\0');
    std::string_view argument = commandLine.substr(0, end);
    // Without a closing NUL the last argument takes the rest, and the emptied view ends the loop.
    commandLine = end == std::string_view::npos ? std::string_view() : commandLine.substr(end + 1);
    // The interpreter's own options come before the script.
    if (argument.starts_with('-')) continue;
    std::string_view program = baseName(argument);
    // The first name that is no interpreter decides: "python3", "-u", "/usr/bin/orca" gives true,
    // "vim", "orca" false.
    if (!interpreter(program)) {
      for (std::string_view reader : kScreenReaders)
        if (program == reader) return true;
      return false;
    }
  }
  return false;
}

}  // namespace reader
