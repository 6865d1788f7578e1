// What the user hears of a run-time error: a Japanese text for every number the runtime
// raises, and the name of the file a failure befell.

#include "platform/error_text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "files_test_fixture.h"
#include "platform/ui/printer.h"
#include "platform/ui/serial.h"

namespace platform {
namespace {

bool hasAsciiLetter(const Text& text) {
  return std::any_of(text.begin(), text.end(), [](char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
  });
}

TEST(ErrorText, EveryNumberTheRuntimeRaisesHasAJapaneseTextOfItsOwn) {
  const int numbers[] = {err::kBadCallOrArgument,    err::kOverflow,
                         err::kSubscriptOutOfRange,  err::kDivisionByZero,
                         err::kTypeMismatch,         err::kBadFileNameOrNumber,
                         err::kFileNotFound,         err::kBadFileMode,
                         err::kFileAlreadyOpen,      err::kFileAlreadyExists,
                         err::kBadRecordLength,      err::kDiskFull,
                         err::kInputPastEnd,         err::kBadRecordNumber,
                         err::kTooManyFiles,         err::kPermissionDenied,
                         err::kDiskNotReady,         err::kRenameAcrossDrives,
                         err::kPathFileAccess,       err::kPathNotFound,
                         err::kInvalidPropertyValue, err::kInvalidPropertyArrayIndex,
                         err::kFormAlreadyShown,     err::kCantOpenClipboard,
                         ui::kPrinterError,          ui::kSerialInvalidPort,
                         ui::kSerialAlreadyOpen,     ui::kSerialUnavailable,
                         ui::kSerialNotOpen};
  const Text unknown = errorText(12345);
  EXPECT_EQ(unknown, u"予期しないエラーが起きました。エラー番号 12345");
  std::vector<Text> seen;
  for (int number : numbers) {
    Text text = errorText(number);
    EXPECT_FALSE(hasAsciiLetter(text)) << number;
    EXPECT_EQ(text.find(u"予期しない"), Text::npos) << number;
    EXPECT_EQ(std::count(seen.begin(), seen.end(), text), 0) << number;
    seen.push_back(text);
  }
}

using ErrorTextOfFiles = FilesTest;

// A failure on an open file number names the file by its whole drive path, however the program
// named it when it opened it; a failure that befell no open file names none.
TEST_F(ErrorTextOfFiles, AFailureOnAnOpenFileNamesIt) {
  writeHost("r.txt", "12345678");
  makeReadOnly("r.txt");
  fs_.Open(u"r.txt", OpenMode::kRandom, 1, 8);
  try {
    fs_.Put(1, 1, "x");
    FAIL() << "a read-only file took a record";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), err::kPathFileAccess);
    EXPECT_EQ(e.file(), u"T:\\r.txt");
    EXPECT_EQ(failureMessage(e),
              u"ﾌｧｲﾙ T:\\r.txt でエラーが起きました。"
              u"ファイルかフォルダに読み書きできません。読み取り専用か、使用中です");
  }
  try {
    fs_.Open(u"missing\\x.txt", OpenMode::kInput, 2);
    FAIL() << "a missing folder opened";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.file(), u"");
    EXPECT_EQ(failureMessage(e), u"フォルダが見つかりません");
  }
}

}  // namespace
}  // namespace platform
