/*
 * Checks random access by record and binary access by byte, both counting positions from 1.
 * Reading beyond the end gives zero bytes and leaves the length alone, while writing there extends
 * the file. Moves go to the host at once, one system call each as ioCalls counts them, so numbers
 * open on the same file see one another's writes without a Close.
 */
#include "files_test_fixture.h"

namespace platform {
namespace {

using FilesRandom = FilesTest;

// Record n starts at byte offset (n - 1) * 8, so record 3 covers offsets 16 to 23.
constexpr int kLen = 8;

// Six fill bytes and CR LF make a full record, so a zero byte in a result can only be padding.
Bytes record(char fill) {
  return Bytes(kLen - 2, fill) + "\r\n";
}

TEST_F(FilesRandom, PutPastTheEndExtendsAndShortBuffersArePaddedWithZeroBytes) {
  writeHost("t.txt", record('a') + record('b'));
  fs_.Open(u"t.txt", OpenMode::kRandom, 1, kLen);
  EXPECT_EQ(fs_.Lof(1), 2 * kLen);
  fs_.Put(1, 3, "xy");              // record n + 1
  EXPECT_EQ(fs_.Lof(1), 3 * kLen);  // at once, before any close
  EXPECT_EQ(fs_.Get(1, 3), Bytes("xy") + Bytes(kLen - 2, '\0'));
  EXPECT_EQ(fs_.Get(1, 2), record('b'));
  // Loc is the number of the record moved last, here 2, not the highest one reached.
  EXPECT_EQ(fs_.Loc(1), 2);
  fs_.Close(1);
  EXPECT_EQ(readHost("t.txt"), record('a') + record('b') + "xy" + Bytes(kLen - 2, '\0'));
}

TEST_F(FilesRandom, GetPastTheEndReadsZeroBytes) {
  writeHost("t.txt", record('a') + "tail");  // a length that is no multiple of the record
  fs_.Open(u"t.txt", OpenMode::kRandom, 1, kLen);
  EXPECT_FALSE(fs_.Eof(1));
  // Record 2 starts at offset 8 of 12 bytes, so four are read and four filled with zeros. Coming
  // up short is what turns Eof true, and the full read of record 1 turns it false again.
  EXPECT_EQ(fs_.Get(1, 2), Bytes("tail") + Bytes(4, '\0'));
  EXPECT_TRUE(fs_.Eof(1));
  EXPECT_EQ(fs_.Get(1, 9), Bytes(kLen, '\0'));
  EXPECT_EQ(fs_.Get(1, 1), record('a'));
  EXPECT_FALSE(fs_.Eof(1));
  EXPECT_EQ(fs_.Lof(1), kLen + 4);  // reading changes nothing
}

TEST_F(FilesRandom, WritingARecordReplacesATailThatIsNoRecord) {
  writeHost("t.txt", record('a') + "tail");
  fs_.Open(u"t.txt", OpenMode::kRandom, 1, kLen);
  // The record goes to offset 8, over the tail and not after it, so the file ends at 16 bytes, not
  // 20.
  fs_.Put(1, 2, record('c'));
  fs_.Close(1);
  EXPECT_EQ(readHost("t.txt"), record('a') + record('c'));
}

TEST_F(FilesRandom, EachGetAndPutIsOneSystemCall) {
  writeHost("t.txt", record('a') + record('b'));
  fs_.Open(u"t.txt", OpenMode::kRandom, 1, kLen);
  struct Step {
    const char* what;
    std::function<void()> run;
  };
  const Step steps[] = {
      {"get", [&] { fs_.Get(1, 2); }},
      {"put in place", [&] { fs_.Put(1, 1, "q"); }},
      {"put past end", [&] { fs_.Put(1, 3, record('c')); }},
      {"get past end", [&] { fs_.Get(1, 7); }},
      {"get again", [&] { fs_.Get(1, 1); }},
  };
  // The steps build on each other: the third adds record 3, and record 7 is still past the end
  // after it. ioCalls is a running count, so the difference belongs to one step.
  for (const Step& step : steps) {
    std::uint64_t before = fs_.ioCalls();
    step.run();
    EXPECT_EQ(fs_.ioCalls() - before, 1u) << step.what;
  }
}

TEST_F(FilesRandom, RunsOfRecordsMoveInOneSystemCallEach) {
  writeHost("t.txt", record('a') + record('b') + record('c'));
  fs_.Open(u"t.txt", OpenMode::kRandom, 1, kLen);
  std::uint64_t before = fs_.ioCalls();
  // The arguments are first record and count: records 2, 3 and 4, of which 4 does not exist and
  // reads as zeros, though Loc still moves to it.
  EXPECT_EQ(fs_.GetRecords(1, 2, 3), record('b') + record('c') + Bytes(kLen, '\0'));
  EXPECT_EQ(fs_.Loc(1), 4);
  fs_.PutRecords(1, 3, record('x') + record('y'));  // one in place, one past the end
  EXPECT_EQ(fs_.Loc(1), 4);
  EXPECT_EQ(fs_.ioCalls() - before, 2u);
  EXPECT_EQ(fs_.Lof(1), 4 * kLen);
  // A run must be whole records; two bytes are no multiple of 8. A single Put, by contrast, pads a
  // short buffer.
  EXPECT_EQ(errorOf([&] { fs_.PutRecords(1, 1, "xy"); }), err::kBadRecordLength);
  EXPECT_EQ(errorOf([&] { fs_.PutRecords(1, 0, record('z')); }), err::kBadRecordNumber);
  EXPECT_EQ(errorOf([&] { fs_.GetRecords(1, 1, 0); }), err::kBadRecordNumber);
  fs_.Close(1);
  EXPECT_EQ(readHost("t.txt"), record('a') + record('b') + record('x') + record('y'));
}

TEST_F(FilesRandom, RecordErrors) {
  fs_.Open(u"t.txt", OpenMode::kRandom, 1, kLen);  // created when missing
  EXPECT_TRUE(fs_.FileExists(u"T.TXT"));
  EXPECT_EQ(errorOf([&] { fs_.Put(1, 1, Bytes(kLen + 1, 'x')); }), err::kBadRecordLength);
  EXPECT_EQ(errorOf([&] { fs_.Put(1, 0, "x"); }), err::kBadRecordNumber);
  EXPECT_EQ(errorOf([&] { fs_.Get(1, 0); }), err::kBadRecordNumber);
  EXPECT_EQ(errorOf([&] { fs_.LineInput(1); }), err::kBadFileMode);
  EXPECT_EQ(errorOf([&] { fs_.Get(2, 1); }), err::kBadFileNameOrNumber);
  EXPECT_EQ(errorOf([&] { fs_.Open(u"u.txt", OpenMode::kRandom, 2, 0); }), err::kBadRecordLength);
}

TEST_F(FilesRandom, ReadOnlyFileOpensForReadingAndRefusesPut) {
  writeHost("r.txt", record('a'));
  makeReadOnly("r.txt");
  // The open succeeds so that the file can be read, and the refusal waits until a Put. Output and
  // Append modes refuse such a file at Open.
  fs_.Open(u"r.txt", OpenMode::kRandom, 1, kLen);
  EXPECT_EQ(fs_.Get(1, 1), record('a'));
  EXPECT_EQ(errorOf([&] { fs_.Put(1, 1, record('b')); }), err::kPathFileAccess);
  EXPECT_EQ(readHost("r.txt"), record('a'));
}

TEST_F(FilesRandom, TheSameFileOpensTwiceForRandomAccess) {
  fs_.Open(u"t.txt", OpenMode::kRandom, 1, kLen);
  fs_.Open(u"T.TXT", OpenMode::kRandom, 2, kLen);
  fs_.Put(1, 1, record('z'));
  EXPECT_EQ(fs_.Get(2, 1), record('z'));
  EXPECT_EQ(errorOf([&] { fs_.Open(u"t.txt", OpenMode::kOutput, 3); }), err::kFileAlreadyOpen);
  EXPECT_EQ(errorOf([&] { fs_.Open(u"u.txt", OpenMode::kRandom, 2, kLen); }),
            err::kFileAlreadyOpen);  // the number is taken
}

TEST_F(FilesRandom, LofOfEveryNumberOnAFileShowsWritesThroughAnyOfThem) {
  writeHost("t.txt", record('a'));
  fs_.Open(u"t.txt", OpenMode::kRandom, 1, kLen);
  fs_.Open(u"t.txt", OpenMode::kRandom, 2, kLen);
  fs_.Open(u"t.txt", OpenMode::kBinary, 3);
  fs_.Open(u"t.txt", OpenMode::kInput, 4);
  // Record 3 is written to a file of one record, so the length jumps from 8 to 24 and takes in the
  // gap at record 2. Number 4, open for sequential input, must show this as well.
  fs_.Put(2, 3, record('c'));
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(fs_.Lof(n), 3 * kLen) << "#" << n;
  fs_.PutBytes(3, 3 * kLen + 1, "xy");
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(fs_.Lof(n), 3 * kLen + 2) << "#" << n;
}

TEST_F(FilesRandom, BinaryReadsAndWritesAtBytePositions) {
  writeHost("b.bin", "abcdef");
  fs_.Open(u"b.bin", OpenMode::kBinary, 1);
  EXPECT_EQ(fs_.GetBytes(1, 3, 2), "cd");
  EXPECT_EQ(fs_.Loc(1), 4);
  // Byte 6 is the f: X replaces it, and Y and Z extend the file from 6 to 8 bytes.
  fs_.PutBytes(1, 6, "XYZ");
  EXPECT_EQ(fs_.Lof(1), 8);
  EXPECT_EQ(fs_.GetBytes(1, 7, 4), Bytes("YZ") + Bytes(2, '\0'));
  EXPECT_EQ(errorOf([&] { fs_.Get(1, 1); }), err::kBadFileMode);
  fs_.Close(1);
  EXPECT_EQ(readHost("b.bin"), "abcdeXYZ");
}

}  // namespace
}  // namespace platform
