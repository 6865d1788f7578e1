/*
 * Checks whole-file bulk reading and writing, replacing one file by another, and syncing a folder,
 * each against the bytes and names left in the host folder. Bytes go in through a writer, either
 * as pieces or copied from a reader, and are compared with the host file only after the writer is
 * finished, since it may still hold some until then. The same drive object also opens files by
 * number, so the tests can see how bulk access and replacement behave towards files already open.
 * Failures are run from tables of deferred calls, each paired with the error number it must raise.
 */
#include <functional>
#include <string>

#include "files_test_fixture.h"
#include "platform/files/durable.h"

namespace platform {
namespace {

// The call is stored and made later by expectErrors, so whatever it captures by reference must
// still be alive at that point. A number of 0 means that the call must succeed.
struct ErrorCase {
  const char* what;
  std::function<void()> run;
  int number;
};

class FilesDurable : public FilesTest {
 protected:
  static void expectErrors(const std::vector<ErrorCase>& cases) {
    // Rows run in order on the same files. A mismatch does not stop the loop, and the trace tells
    // which row it came from.
    for (const ErrorCase& c : cases) {
      SCOPED_TRACE(c.what);
      EXPECT_EQ(errorOf(c.run), c.number);
    }
  }
};

// Bytes that cross several of the writer's blocks, no two neighbouring blocks alike.
std::string patternBytes(size_t size) {
  std::string bytes(size, '\0');
  // The letters repeat every 26 bytes, as 7 and 26 share no factor: a, h, o, v, c and so on. A
  // block whose size is a power of two is no multiple of 26, so each block starts at another
  // letter than the one before, and a swapped or repeated block shows.
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + i * 7 % 26);
  return bytes;
}

TEST_F(FilesDurable, WriterEmptiesTheFileItFindsAndKeepsItsSpelling) {
  writeHost("WORK.QQQ", std::string(600000, 'x'));
  const std::string bytes = patternBytes(700001);
  BulkWriter writer(fs_, u"work.qqq");
  // 700 pieces of 1000 bytes and a last one of a single byte, as substr stops at the end.
  for (size_t at = 0; at < bytes.size(); at += 1000) writer.write(bytes.substr(at, 1000));
  writer.finish();
  EXPECT_EQ(hostNames(), std::vector<std::string>{"WORK.QQQ"});
  EXPECT_EQ(readHost("WORK.QQQ"), bytes);
}

// Pieces of a block or more go straight to the host, after what the writer holds; a file past a
// few blocks of the disk's is flushed behind the writer.
TEST_F(FilesDurable, WriterKeepsSmallAndLargePiecesInOrder) {
  const std::string bytes = patternBytes(20 * 1024 * 1024 + 17);
  BulkWriter writer(fs_, u"work.qqq");
  const size_t sizes[] = {1000, 300 * 1024, 7, 256 * 1024, 2 * 1024 * 1024, 100};
  // The step runs after the body, so k is still the same in both and each piece is as long as the
  // advance that follows it. The six sizes add up to 2667603 bytes, so the list is gone through
  // nearly eight times.
  for (size_t at = 0, k = 0; at < bytes.size(); at += sizes[k++ % std::size(sizes)])
    writer.write(std::string_view(bytes).substr(at, sizes[k % std::size(sizes)]));
  writer.finish();
  EXPECT_TRUE(readHost("work.qqq") == bytes);  // too long to be shown when they differ
}

TEST_F(FilesDurable, ReaderReadsAnyRangeAndStopsAtTheEnd) {
  const std::string bytes = patternBytes(300000);
  writeHost("t.txt", bytes);
  BulkReader reader(fs_, u"T.TXT");
  std::string out(1000, '\0');
  EXPECT_EQ(reader.read(123456, out.data(), out.size()), 1000u);
  EXPECT_EQ(out, bytes.substr(123456, 1000));
  // Offsets count from 0. A range that runs past the end gives the bytes there are, here 10 of
  // 1000, and one that starts at the end gives 0 rather than an error.
  EXPECT_EQ(reader.read(bytes.size() - 10, out.data(), out.size()), 10u);
  // Only the first 10 bytes are compared, because the rest of the buffer is not part of this read.
  EXPECT_EQ(out.substr(0, 10), bytes.substr(bytes.size() - 10));
  EXPECT_EQ(reader.read(bytes.size(), out.data(), out.size()), 0u);
}

// Copies from a file come in order with written bytes, over several of the writer's blocks, and
// end where the source does.
TEST_F(FilesDurable, WriterCopiesRangesOfAFileBetweenItsOwnBytes) {
  const std::string source = patternBytes(900000);
  writeHost("t.txt", source);
  BulkReader reader(fs_, u"t.txt");
  BulkWriter writer(fs_, u"out.txt");
  writer.write("head");
  EXPECT_EQ(writer.copyFrom(reader, 1000, 600000), 600000u);
  writer.write("middle");
  EXPECT_EQ(writer.copyFrom(reader, 7, 3), 3u);
  // The count returned is what was really copied: 5 of the 100 asked for, then 0 from the very
  // end, which adds nothing between the pieces around it.
  EXPECT_EQ(writer.copyFrom(reader, source.size() - 5, 100), 5u);
  EXPECT_EQ(writer.copyFrom(reader, source.size(), 100), 0u);
  writer.write("end");
  writer.finish();
  EXPECT_EQ(readHost("out.txt"), "head" + source.substr(1000, 600000) + "middle" +
                                     source.substr(7, 3) + source.substr(source.size() - 5) +
                                     "end");
}

// A source on a file system of another kind, which the host may not copy from file to file:
// the bytes come through the writer's block all the same.
TEST_F(FilesDurable, WriterCopiesFromAnotherKindOfFileSystem) {
  // mkdtemp writes the real name over the X's in place, so the string holds the folder's path from
  // then on.
  std::string shared = "/dev/shm/zob_durable_XXXXXX";
  if (!std::filesystem::is_directory("/dev/shm") || !mkdtemp(shared.data()))
    GTEST_SKIP() << "no memory file system";
  const std::string source = patternBytes(700000);
  // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
  // before the reader opens it.
  std::ofstream(shared + "/s.txt", std::ios::binary) << source;
  fs_.mapDrive(u'S', shared);
  {
    BulkReader reader(fs_, u"S:\\s.txt");
    BulkWriter writer(fs_, u"out.txt");
    writer.write("head");
    EXPECT_EQ(writer.copyFrom(reader, 3, 600000), 600000u);
    EXPECT_EQ(writer.copyFrom(reader, source.size() - 2, 10), 2u);
    writer.finish();
  }
  // The block above has ended by now, so the reader is gone before its file is removed.
  std::filesystem::remove_all(shared);
  EXPECT_EQ(readHost("out.txt"),
            "head" + source.substr(3, 600000) + source.substr(source.size() - 2));
}

TEST_F(FilesDurable, ReaderAndWriterErrors) {
  writeHost("ro.txt", "");
  makeReadOnly("ro.txt");
  writeHost("out.txt", "");
  writeHost("table.txt", "");
  makeHostFolder("sub");
  fs_.Open(u"out.txt", OpenMode::kOutput, 1);
  fs_.Open(u"table.txt", OpenMode::kRandom, 2, 4);
  // The inner lambda takes path by value, because it outlives the outer call whose parameter path
  // is. The reader or writer lives only within the call, so no row leaves a file open for the
  // next.
  auto read = [&](const char16_t* path) { return [&, path] { BulkReader r(fs_, path); }; };
  auto write = [&](const char16_t* path) { return [&, path] { BulkWriter w(fs_, path); }; };
  // The two open files differ for a reader: the one open for output is refused, the Random one is
  // not. A writer is refused the Random one too.
  expectErrors({
      {"read a missing file", read(u"none.txt"), err::kFileNotFound},
      {"read in a missing folder", read(u"\\none\\x.txt"), err::kPathNotFound},
      {"read a folder", read(u"sub"), err::kPathFileAccess},
      {"read a file being written", read(u"out.txt"), err::kFileAlreadyOpen},
      {"read a Random file", read(u"table.txt"), 0},
      {"write in a missing folder", write(u"\\none\\x.txt"), err::kPathNotFound},
      {"write a folder", write(u"sub"), err::kPathFileAccess},
      {"write a read-only file", write(u"ro.txt"), err::kPathFileAccess},
      {"write an open file", write(u"table.txt"), err::kFileAlreadyOpen},
  });
}

TEST_F(FilesDurable, ReplaceFilePutsTheSourceInTheTargetsPlace) {
  writeHost("T.TXT", "old");
  writeHost("WORK.QQQ", "new");
  // Opened before the replacement, so that number 1 is bound to the old contents when the name
  // passes to the new ones.
  fs_.Open(u"t.txt", OpenMode::kBinary, 1);
  fs_.replaceFile(u"work.qqq", u"t.txt");
  EXPECT_EQ(hostNames(), std::vector<std::string>{"T.TXT"});
  EXPECT_EQ(readHost("T.TXT"), "new");
  EXPECT_EQ(fs_.GetBytes(1, 1, 3), "old");  // what was open goes on reading the old file

  // The source has to be made again, since the first replacement took its name away.
  writeHost("WORK.QQQ", "first");
  fs_.replaceFile(u"WORK.QQQ", u"fresh.txt");  // no target yet
  EXPECT_EQ(readHost("fresh.txt"), "first");
}

TEST_F(FilesDurable, ReplaceFileErrors) {
  makeHostFolder("u");
  // Drive U is a folder inside the test's own host folder, so the error for another drive depends
  // on the drive letters and not on where the files lie on the host.
  fs_.mapDrive(u'U', host("u"));
  makeHostFolder("sub");
  writeHost("w.qqq", "w");
  writeHost("open.qqq", "o");
  fs_.Open(u"open.qqq", OpenMode::kRandom, 1, 4);
  auto replace = [&](const char16_t* from, const char16_t* to) {
    return [&, from, to] { fs_.replaceFile(from, to); };
  };
  expectErrors({
      {"another drive", replace(u"w.qqq", u"U:\\t.txt"), err::kRenameAcrossDrives},
      {"a missing source", replace(u"none.qqq", u"t.txt"), err::kFileNotFound},
      {"a missing folder", replace(u"w.qqq", u"\\none\\t.txt"), err::kPathNotFound},
      {"an open source", replace(u"open.qqq", u"t.txt"), err::kFileAlreadyOpen},
      {"a folder as source", replace(u"sub", u"t.txt"), err::kPathFileAccess},
      {"a folder as target", replace(u"w.qqq", u"sub"), err::kPathFileAccess},
  });
  // No failed replacement has removed a source or left a t.txt behind.
  EXPECT_EQ(hostNames(), (std::vector<std::string>{"open.qqq", "sub", "u", "w.qqq"}));
}

TEST_F(FilesDurable, SyncFolderNeedsAFolder) {
  makeHostFolder("sub");
  writeHost("f.txt", "");
  fs_.syncFolder(u"sub");
  fs_.syncFolder(u"T:\\");
  // A file in the folder's place gives the same error as a name that does not exist.
  EXPECT_EQ(errorOf([&] { fs_.syncFolder(u"f.txt"); }), err::kPathNotFound);
  EXPECT_EQ(errorOf([&] { fs_.syncFolder(u"none"); }), err::kPathNotFound);
}

}  // namespace
}  // namespace platform
