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
  // Each block's lines taken together, copied only when the block is done: they must all still
  // be there.
  std::vector<std::string> linesInBlocksOf(const std::string& bytes) {
    writeHost("t.txt", bytes);
    FileLines lines(fs_, u"T.TXT");
    std::vector<std::string> out;
    while (std::optional<std::string_view> first = lines.next()) {
      std::vector<std::string_view> held = {*first};
      while (std::optional<std::string_view> line = lines.nextHeld()) held.push_back(*line);
      out.insert(out.end(), held.begin(), held.end());
    }
    return out;
  }
};

TEST_F(FilesLines, EndAtACrWithTheLfAfterItAsLineInputReadsThem) {
  const size_t block = FileLines::kBlockBytes;
  const std::string longLine(block + 10, 'x');
  std::string manyBytes;  // lines of 1 to 7 bytes and both ends, over three blocks
  std::vector<std::string> manyLines;
  for (int n = 0; manyBytes.size() < 3 * block; ++n) {
    manyLines.push_back(std::string(1 + n % 7, static_cast<char>('a' + n % 26)));
    manyBytes += manyLines.back() + (n % 3 == 0 ? "\r" : "\r\n");
  }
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
      {"many lines over three blocks", manyBytes, manyLines},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(linesOf(c.bytes), c.lines);
    EXPECT_EQ(linesInBlocksOf(c.bytes), c.lines);
  }
}

TEST_F(FilesLines, CountTheBytesOfTheLinesGivenOutWithTheirEnds) {
  const long long block = FileLines::kBlockBytes;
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
