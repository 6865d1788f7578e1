#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/text/encoding.h"

namespace zob {

// A results file's report after its three header lines (title, table, date and time).
inline std::string reportAfterHeader(const std::string& all) {
  size_t at = 0;
  for (int line = 0; line < 3; ++line) at = all.find("\r\n", at) + 2;
  return all.substr(at);
}

// A report the job's own test holds in the tests' folder (UTF-8, LF), as the results file
// holds it: CP932 lines ended by CR LF.
inline std::string expectedReport(const char* name) {
  std::ifstream in(std::string(ZOB_TEST_DIR) + "/stats_correlation/" + name, std::ios::binary);
  std::stringstream utf8;
  utf8 << in.rdbuf();
  EXPECT_FALSE(utf8.str().empty()) << name;
  // Kept as UTF-8 with LF line ends; the results file is CP932 with CR LF.
  Bytes lines;
  for (const char c : platform::toBytes(platform::fromUtf8(utf8.str()))) {
    if (c == '\n') lines += '\r';
    lines += c;
  }
  return lines;
}

}  // namespace zob
