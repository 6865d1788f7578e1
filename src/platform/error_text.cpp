/*
 * Turns a failure into the Japanese sentence the user gets. failureMessage takes the error number
 * out of the exception, has errorText choose the wording in a switch, and puts the file's name in
 * front when the error carries one. No state is kept between calls, and the exception's own
 * description text is not used.
 */
#include "platform/error_text.h"

#include "platform/error.h"
#include "platform/files/work_file.h"
#include "platform/number/number.h"
#include "platform/ui/printer.h"
#include "platform/ui/serial.h"

namespace platform {

Text errorText(int number) {
  switch (number) {
    case err::kBadCallOrArgument:
      return u"処理の呼び出しか引数が正しくありません";
    case err::kOverflow:
      return u"数値が大きすぎて扱えません";
    case err::kSubscriptOutOfRange:
      return u"範囲の外の番号が使われました";
    case err::kDivisionByZero:
      return u"ゼロで割ろうとしました";
    case err::kTypeMismatch:
      return u"データの種類が合いません";
    case err::kBadFileNameOrNumber:
      return u"ファイル名かファイル番号が正しくありません";
    case err::kFileNotFound:
      return u"ファイルが見つかりません";
    case err::kBadFileMode:
      return u"ファイルの開き方がこの操作に合いません";
    case err::kFileAlreadyOpen:
      return u"ファイルはすでに開かれています";
    case err::kFileAlreadyExists:
      return u"同じ名前のファイルがすでにあります";
    case err::kBadRecordLength:
      return u"記録の長さが正しくありません";
    case err::kDiskFull:
      return u"ディスクの空きがありません";
    case err::kInputPastEnd:
      return u"ファイルの終わりを越えて読もうとしました";
    case err::kBadRecordNumber:
      return u"記録番号が正しくありません";
    case err::kTooManyFiles:
      return u"開いているファイルが多すぎます";
    case err::kPermissionDenied:
      return u"ファイルを使う許可がありません";
    case err::kDiskNotReady:
      return u"ドライブの準備ができていません";
    case err::kRenameAcrossDrives:
      return u"別のドライブへは名前を変えて移せません";
    case err::kPathFileAccess:
      return u"ファイルかフォルダに読み書きできません。読み取り専用か、使用中です";
    case err::kPathNotFound:
      return u"フォルダが見つかりません";
    case err::kInvalidPropertyValue:
      return u"設定の値が正しくありません";
    case err::kInvalidPropertyArrayIndex:
      return u"設定の番号が正しくありません";
    case err::kFormAlreadyShown:
      return u"画面はすでに表示されています";
    case ui::kPrinterError:
      return u"プリンタでエラーが起きました";
    case err::kCantOpenClipboard:
      return u"クリップボードを開けません";
    case ui::kSerialInvalidPort:
      return u"通信ポートの番号が正しくありません";
    case ui::kSerialAlreadyOpen:
      return u"通信ポートはすでに開かれています";
    case ui::kSerialUnavailable:
      return u"通信ポートの装置が使えません";
    case ui::kSerialNotOpen:
      return u"通信ポートが開かれていません";
    default:
      // The number goes into the text because nothing else in it would tell one unlisted error
      // from another.
      return u"予期しないエラーが起きました。エラー番号" + Str(number);
  }
}

Text failureMessage(const std::exception& failure) {
  // The cast matches derived classes too, so an ObjectError is worded by its number alone, without
  // its source. Anything else gives null and gets the general text, with no number or file.
  const auto* error = dynamic_cast<const RuntimeError*>(&failure);
  if (!error) return u"予期しないエラーが起きました";
  // A file another user owns is told as such: writing it would make it this user's.
  Text text = dynamic_cast<const OwnerNotKept*>(&failure) != nullptr
                  ? u"他の利用者のﾌｧｲﾙのため、持ち主を変えずに書き直すことができません"
                  : errorText(error->number());
  if (error->file().empty()) return text;
  // Error 53 on the file A.TXT gives "ﾌｧｲﾙ A.TXT でエラーが起きました。ファイルが見つかりません".
  return u"ﾌｧｲﾙ " + error->file() + u" でエラーが起きました。" + text;
}

}  // namespace platform
