#include <string>
#include <vector>

#include "files_test_fixture.h"
#include "platform/files/file_lines.h"

namespace platform {
namespace {

class FilesLines : public FilesTest {
 protected:
  std::vector<std::string> linesOf(const std::string& bytes) {
    writeHost("t.txt", bytes);
    FileLines lines(fs_, u"T.TXT");
    std::vector<std::string> out;
    while (std::optional<std::string_view> line = lines.next()) out.emplace_back(*line);
    return out;
  }
};

TEST_F(FilesLines, EndAtACrWithTheLfAfterItAsLineInputReadsThem) {
  const size_t block = 256 * 1024;
  const std::string longLine(block + 10, 'x');
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"empty", "", {}},
      {"CR LF", "ab\r\ncd\r\n", {"ab", "cd"}},
      {"CR alone", "ab\rcd\r", {"ab", "cd"}},
      {"LF alone stays in the line", "ab\ncd\r\n\nef", {"ab\ncd", "\nef"}},
      {"the last line without an end", "ab\r\ncd", {"ab", "cd"}},
      {"empty lines", "\r\n\r\r\n", {"", "", ""}},
      {"CR LF across two blocks",
       std::string(block - 1, 'y') + "\r\nz\r\n",
       {std::string(block - 1, 'y'), "z"}},
      {"CR at the end of a block, no LF",
       std::string(block - 1, 'y') + "\rz",
       {std::string(block - 1, 'y'), "z"}},
      {"a line longer than a block", "a\r\n" + longLine + "\r\nb", {"a", longLine, "b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(linesOf(c.bytes), c.lines);
  }
}

TEST_F(FilesLines, CountTheBytesOfTheLinesGivenOutWithTheirEnds) {
  const long long block = 256 * 1024;
  writeHost("t.txt", "ab\r\n\rcd\n" + std::string(block - 9, 'y') + "\r\nz");
  FileLines lines(fs_, u"T.TXT");
  EXPECT_EQ(lines.consumed(), 0);
  for (const long long after : {4LL, 5LL, block + 1, block + 2}) {
    ASSERT_TRUE(lines.next());
    EXPECT_EQ(lines.consumed(), after);
  }
  EXPECT_FALSE(lines.next());
  EXPECT_EQ(lines.consumed(), block + 2);
}

TEST_F(FilesLines, AMissingFileIsTheRuntimesError53) {
  EXPECT_EQ(errorOf([&] { FileLines lines(fs_, u"none.txt"); }), 53);
}

}  // namespace
}  // namespace platform
