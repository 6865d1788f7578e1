/*
 * Checks the sequential modes: reading lines, pieces of lines and comma-separated fields, and
 * writing through Print and Write. A read takes its line end or comma along with the data, so
 * differing reads can follow one another on the same file number. Output gathers in a buffer,
 * which the length calls count in but the host sees later, so a full disk may show itself at
 * Close. The rest covers which opens may share a file and how file numbers are given out.
 */
#include "files_test_fixture.h"
#include "support/file_size_limit.h"

namespace platform {
namespace {

using FilesSequential = FilesTest;

TEST_F(FilesSequential, LineInputEndsAtCrOrCrLfAndKeepsALoneLf) {
  // The CR after three ends that line, and the CR LF behind it ends an empty one. The final line
  // counts although nothing ends it.
  writeHost("l.txt", "one\r\ntwo\nstill two\rthree\r\r\nlast");
  fs_.Open(u"l.txt", OpenMode::kInput, 1);
  std::vector<Text> lines;
  while (!fs_.Eof(1)) lines.push_back(fs_.LineInput(1));
  EXPECT_EQ(lines, (std::vector<Text>{u"one", u"two\nstill two", u"three", u"", u"last"}));
  EXPECT_EQ(errorOf([&] { fs_.LineInput(1); }), err::kInputPastEnd);
}

TEST_F(FilesSequential, LineInputInPiecesGivesEveryLineWhole) {
  // A line as long as a piece, one a byte longer, a line end split from its LF, no last line end.
  writeHost("l.txt", "abcd\r\nabcde\rab\nc\r\r\nabcdefghij");
  fs_.Open(u"l.txt", OpenMode::kInput, 1);
  std::vector<std::pair<Bytes, bool>> pieces;
  while (!fs_.Eof(1)) {
    bool ended = false;
    Bytes piece = fs_.LineInputPiece(1, 4, ended);
    pieces.emplace_back(piece, ended);
  }
  // The flag says whether the piece finishes its line. The line abcd is exactly one piece long, so
  // its end is taken at once and no empty piece follows; abcde gives abcd unfinished, then e. The
  // end of the file finishes ij.
  EXPECT_EQ(pieces, (std::vector<std::pair<Bytes, bool>>{{"abcd", true},
                                                         {"abcd", false},
                                                         {"e", true},
                                                         {"ab\nc", true},
                                                         {"", true},
                                                         {"abcd", false},
                                                         {"efgh", false},
                                                         {"ij", true}}));
  bool ended = false;
  EXPECT_EQ(errorOf([&] { fs_.LineInputPiece(1, 4, ended); }), err::kInputPastEnd);
}

TEST_F(FilesSequential, InputCutsAFieldLongerThanAsked) {
  writeHost("k.txt", "abcdef,\"ghijk\",x");
  fs_.Open(u"k.txt", OpenMode::kInput, 1);
  EXPECT_EQ(fs_.InputField(1, 4), "abcd");
  // What the limit cuts off is not lost: the next read goes on at ef and stops at the comma. The
  // opening quote of the third field does not count toward its four bytes.
  EXPECT_EQ(fs_.InputField(1, 4), "ef");
  EXPECT_EQ(fs_.InputField(1, 4), "ghij");
}

TEST_F(FilesSequential, LineInputDecodesCp932AndKeepsItsBytes) {
  // The kanji takes two bytes in CP932 and each half-width kana one, so these four characters are
  // five bytes.
  Bytes line = toBytes(u"表ﾃｽﾄ");
  writeHost("j.txt", line + "\r\n" + line + "\r\n");
  fs_.Open(u"j.txt", OpenMode::kInput, 1);
  EXPECT_EQ(fs_.LineInput(1), u"表ﾃｽﾄ");
  EXPECT_EQ(fs_.LineInputBytes(1), line);
  EXPECT_TRUE(fs_.Eof(1));
}

TEST_F(FilesSequential, InputReadsQuotedFieldsAndNumbers) {
  // A clip file: number lines in print form, then quoted cell texts with blanks and commas.
  writeHost("PIMCLip", " 2 \r\n-1.5E+3 \r\n\"  ab, c \"\r\n\"\"\r\n");
  fs_.Open(u"pimclip", OpenMode::kInput, 3);
  EXPECT_EQ(fs_.InputNumber(3), 2);
  EXPECT_EQ(fs_.InputNumber(3), -1500);
  // Quotes keep the leading blanks, the comma and the trailing blank; the numbers above lose the
  // blanks around them.
  EXPECT_EQ(fs_.InputField(3), "  ab, c ");
  EXPECT_EQ(fs_.InputField(3), "");
  EXPECT_TRUE(fs_.Eof(3));
  EXPECT_EQ(errorOf([&] { fs_.InputField(3); }), err::kInputPastEnd);
}

TEST_F(FilesSequential, InputSplitsAtCommasAndLineEnds) {
  // The first line of an item-definition file, then an item line and a width line.
  writeHost("k.txt", "100  ' 0,memo  ,, 1\r\n1000 'ID,R\r\n2000 ' 6\r\n");
  fs_.Open(u"k.txt", OpenMode::kInput, 2);
  std::vector<Bytes> fields;
  for (int i = 0; i < 6; ++i) fields.push_back(fs_.InputField(2));
  // A line end separates fields as a comma does, so six reads run into the second line. Blanks
  // around an unquoted field go and those inside stay, two commas in a row give an empty field,
  // and the single quote is an ordinary character.
  EXPECT_EQ(fields, (std::vector<Bytes>{"100  ' 0", "memo", "", "1", "1000 'ID", "R"}));
  // The sixth field took its line end along, so this read starts at the third line.
  EXPECT_EQ(fs_.LineInput(2), u"2000 ' 6");
}

TEST_F(FilesSequential, InputNumberRefusesAFieldWithoutANumber) {
  writeHost("pimTalk", "abc\r\n,7");
  fs_.Open(u"pimTalk", OpenMode::kInput, 1);
  EXPECT_EQ(errorOf([&] { fs_.InputNumber(1); }), err::kTypeMismatch);
  // The refused read still used up abc and its line end; otherwise this call would meet abc again.
  EXPECT_EQ(fs_.InputNumber(1), 0);  // an empty field is 0
  EXPECT_EQ(fs_.InputNumber(1), 7);
}

TEST_F(FilesSequential, PrintJoinsZonesAndTabsInBytes) {
  fs_.Open(u"p.txt", OpenMode::kOutput, 2);
  // Zones are 14 bytes wide: the date fills 10, so four blanks bring the time to column 15.
  fs_.Print(2, {u"12-31-1999", PrintItem::zone(), u"23:59:58"});
  fs_.Print(2, {PrintItem::zone(), u"x"});                     // empty first zone
  fs_.Print(2, {u"表表表表表表表", PrintItem::zone(), u"y"});  // 14 bytes fill a zone
  fs_.Print(2, {u"a", PrintItem::join()});
  // The join before this held back the line end, so b follows a. Column 5 is two blanks further
  // on, but column 3 is already passed, so the second tab starts a new line and puts d there.
  fs_.Print(2, {u"b", PrintItem::tab(5), u"c", PrintItem::tab(3), u"d"});
  fs_.Print(2);
  // A zone at the end also holds back the line end: after e come 13 blanks, and the next Print
  // goes on in the same line.
  fs_.Print(2, {u"e", PrintItem::zone()});
  fs_.Print(2, {PrintItem::raw("\x95\x5C"), u"!"});
  fs_.Close(2);
  EXPECT_EQ(readHost("p.txt"), "12-31-1999    23:59:58\r\n" + Bytes(14, ' ') + "x\r\n" +
                                   toBytes(u"表表表表表表表") + Bytes(14, ' ') + "y\r\n" +
                                   "ab  c\r\n  d\r\n"
                                   "\r\n"
                                   "e" +
                                   Bytes(13, ' ') + "\x95\x5C!\r\n");
}

TEST_F(FilesSequential, WriteQuotesStringsButNotNumbers) {
  fs_.Open(u"w.txt", OpenMode::kOutput, 1);
  fs_.Write(1, {WriteItem::string(u"表,a"), WriteItem::number(u"12"), WriteItem::string(u"")});
  fs_.Close(1);
  EXPECT_EQ(readHost("w.txt"), "\"" + toBytes(u"表,a") + "\",12,\"\"\r\n");
}

TEST_F(FilesSequential, OutputEmptiesAndAppendKeeps) {
  writeHost("KEKKA.TXT", "old\r\n");
  fs_.Open(u"kekka.txt", OpenMode::kAppend, 2);
  EXPECT_EQ(fs_.Lof(2), 5);
  fs_.Print(2, {u"more"});
  EXPECT_EQ(fs_.Lof(2), 11);  // what is buffered counts
  fs_.Close(2);
  EXPECT_EQ(readHost("KEKKA.TXT"), "old\r\nmore\r\n");
  // Opening for output empties the file by itself; nothing is printed before the Close.
  fs_.Open(u"KEKKA.TXT", OpenMode::kOutput, 2);
  fs_.Close(2);
  EXPECT_EQ(readHost("KEKKA.TXT"), "");
  fs_.Open(u"new.txt", OpenMode::kAppend, 2);  // Append creates
  fs_.Close(2);
  EXPECT_TRUE(fs_.FileExists(u"new.txt"));
}

TEST_F(FilesSequential, OutputIsBufferedUntilClose) {
  fs_.Open(u"o.txt", OpenMode::kOutput, 1);
  std::uint64_t before = fs_.ioCalls();
  // Each call adds line and CR LF, six bytes, so 600 bytes wait in the buffer without a system
  // call.
  for (int i = 0; i < 100; ++i) fs_.Print(1, {u"line"});
  EXPECT_EQ(fs_.ioCalls(), before);
  EXPECT_EQ(fs_.FileLen(u"o.txt"), 600);  // FileLen sees buffered lines
  fs_.Close(1);
  EXPECT_EQ(readHost("o.txt").size(), 600u);
}

TEST_F(FilesSequential, LocCountsStartedBlocksOf128Bytes) {
  writeHost("s.txt", Bytes(100, 'a') + "\r\n" + Bytes(200, 'b') + "\r\n");
  fs_.Open(u"s.txt", OpenMode::kInput, 1);
  EXPECT_EQ(fs_.Loc(1), 0);
  fs_.LineInput(1);
  // The bytes taken by the caller are rounded up to blocks: 102 gives 1 and 304 gives 3. Bytes
  // merely read ahead do not count, or this would be 3 already.
  EXPECT_EQ(fs_.Loc(1), 1);  // 102 bytes read
  fs_.LineInput(1);
  EXPECT_EQ(fs_.Loc(1), 3);  // 304 bytes read
  EXPECT_EQ(fs_.Lof(1), 304);
}

TEST_F(FilesSequential, AFileOpenForWritingCannotBeOpenedAgain) {
  writeHost("a.txt", "x\r\n");
  fs_.Open(u"a.txt", OpenMode::kInput, 1);
  fs_.Open(u"A.TXT", OpenMode::kInput, 2);  // reading twice is fine
  // Readers may share a file, but a writer may not join them; after the Close below, a writer
  // keeps out readers and random access too.
  EXPECT_EQ(errorOf([&] { fs_.Open(u"a.txt", OpenMode::kAppend, 3); }), err::kFileAlreadyOpen);
  fs_.Close();
  fs_.Open(u"a.txt", OpenMode::kOutput, 1);
  for (OpenMode mode : {OpenMode::kInput, OpenMode::kOutput, OpenMode::kRandom})
    EXPECT_EQ(errorOf([&] { fs_.Open(u"a.txt", mode, 2); }), err::kFileAlreadyOpen);
  EXPECT_EQ(errorOf([&] {
              fs_.Print(1, {PrintItem::raw("x")});
              fs_.LineInput(1);
            }),
            err::kBadFileMode);
}

TEST_F(FilesSequential, ReadOnlyFilesReadButDoNotWrite) {
  writeHost("help.txt", "x\r\n");
  makeReadOnly("help.txt");
  for (OpenMode mode : {OpenMode::kOutput, OpenMode::kAppend})
    EXPECT_EQ(errorOf([&] { fs_.Open(u"help.txt", mode, 1); }), err::kPathFileAccess);
  fs_.Open(u"help.txt", OpenMode::kInput, 1);
  // The contents are still there, so the refused output open did not empty the file first.
  EXPECT_EQ(fs_.LineInput(1), u"x");
}

TEST_F(FilesSequential, FileNumbersAndCloseAll) {
  EXPECT_EQ(fs_.FreeFile(), 1);
  fs_.Open(u"a.txt", OpenMode::kOutput, 1);
  fs_.Open(u"b.txt", OpenMode::kOutput, 3);
  // The lowest unused number is given, here the gap between 1 and 3.
  EXPECT_EQ(fs_.FreeFile(), 2);
  fs_.Close(2);  // not open: nothing happens
  fs_.Close();
  EXPECT_FALSE(fs_.isOpen(1));
  EXPECT_FALSE(fs_.isOpen(3));
  for (int bad : {0, 256})
    EXPECT_EQ(errorOf([&] { fs_.Open(u"c.txt", OpenMode::kOutput, bad); }),
              err::kBadFileNameOrNumber);
  // Takes all the valid numbers, 1 to 255, each on a file of its own that random mode creates.
  for (int n = 1; n <= 255; ++n) fs_.Open(u"c" + toText(std::to_string(n)), OpenMode::kRandom, n);
  EXPECT_EQ(errorOf([&] { fs_.FreeFile(); }), err::kTooManyFiles);
}

TEST_F(FilesSequential, AFullDiskIs61WhenTheBufferReachesIt) {
  // No file may grow while this object lives, which is to the end of the test. Print still
  // succeeds because its text stays in the buffer, and Close is the first to write.
  const zob_test::FileSizeLimit full(0);
  fs_.Open(u"full.txt", OpenMode::kOutput, 1);
  fs_.Print(1, {u"lost"});
  EXPECT_EQ(errorOf([&] { fs_.Close(1); }), err::kDiskFull);
  // A Close that fails must give the number back all the same, or the Open below could not use it.
  EXPECT_FALSE(fs_.isOpen(1));
  fs_.Open(u"full.txt", OpenMode::kRandom, 1, 4);
  // Put has no buffer to wait in, so the error comes from the call itself.
  EXPECT_EQ(errorOf([&] { fs_.Put(1, 1, "x"); }), err::kDiskFull);
}

}  // namespace
}  // namespace platform
