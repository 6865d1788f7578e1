#include <string>
#include <vector>

#include "files_test_fixture.h"
#include "platform/files/file_lines.h"

namespace platform {
namespace {

class FilesLines : public FilesTest {
 protected:
  std::vector<std::string> linesOf(const std::string& bytes, LineForm form = {}) {
    writeHost("t.txt", bytes);
    FileLines lines(fs_, u"T.TXT", form);
    std::vector<std::string> out;
    while (std::optional<std::string_view> line = lines.next()) out.emplace_back(*line);
    return out;
  }
  // Each block's lines taken together, copied only when the block is done: they must all still
  // be there.
  std::vector<std::string> linesInBlocksOf(const std::string& bytes, LineForm form = {}) {
    writeHost("t.txt", bytes);
    FileLines lines(fs_, u"T.TXT", form);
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

// With LF ends, as a CSV file's lines end: an LF and the CR and LF right after it end a line
// once, wherever the blocks cut them.
TEST_F(FilesLines, EndAlsoAtAnLfWithTheCrAndLfAfterIt) {
  const size_t block = FileLines::kBlockBytes;
  const std::string y(block - 1, 'y');
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"LF alone", "ab\ncd\n", {"ab", "cd"}},
      {"two LFs: an empty line", "ab\n\ncd", {"ab", "", "cd"}},
      {"LF CR and LF CR LF end once", "a\n\rb\n\r\nc\r\rd", {"a", "b", "c", "", "d"}},
      {"CR LF then LF", "a\r\n\nb", {"a", "", "b"}},
      {"LF CR LF across two blocks", y + "\n\r\nz", {y, "z"}},
      {"LF CR across two blocks", y.substr(1) + "\n\r" + "z", {y.substr(1), "z"}},
      {"LF at the end of the file", "a\n", {"a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(linesOf(c.bytes, {.lineFeedEnds = true}), c.lines);
    EXPECT_EQ(linesInBlocksOf(c.bytes, {.lineFeedEnds = true}), c.lines);
  }
}

// A line longer than the form allows is told with its number, having read no more than the
// longest and a block of it; one of exactly the longest is a line.
TEST_F(FilesLines, ALineLongerThanTheFormAllowsIsTold) {
  const size_t block = FileLines::kBlockBytes;
  const LineForm form{.lineFeedEnds = true, .longest = 2 * block};
  for (const bool inOneRead : {false, true}) {
    SCOPED_TRACE(inOneRead ? "lines taken from the bytes held" : "a line at a time");
    writeHost("t.txt", "a\n" + std::string(2 * block, 'x') + "\nb\n" +
                           std::string(2 * block + 1, 'x') + "\nc");
    FileLines lines(fs_, u"T.TXT", form);
    std::vector<size_t> lengths;
    try {
      while (std::optional<std::string_view> line = lines.next()) {
        lengths.push_back(line->size());
        while (inOneRead && (line = lines.nextHeld())) lengths.push_back(line->size());
      }
      ADD_FAILURE() << "no line was too long";
    } catch (const LineTooLong& tooLong) {
      EXPECT_EQ(tooLong.line(), 4);
      EXPECT_EQ(tooLong.longest(), 2 * block);
      EXPECT_EQ(tooLong.number(), 59);
    }
    EXPECT_EQ(lengths, (std::vector<size_t>{1, 2 * block, 1}));
  }
  // A file of one line without an end, far longer than the form allows.
  writeHost("t.txt", std::string(8 * block, 'x'));
  FileLines lines(fs_, u"T.TXT", {.longest = block / 2});
  EXPECT_THROW(lines.next(), LineTooLong);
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
