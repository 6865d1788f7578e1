/*
 * Reads a result file into one text and shows it in a modal viewer whose box can be searched and
 * printed, with spoken names for its controls. loadResultText drives this: readResultText collects
 * the lines through appendLine, and only a complete text reaches the form. The constructor ties
 * the control events to the handlers, while design sets places, captions and tab order. Successive
 * searches share searchStart, the position from 1 where the next one begins, with 0 standing for
 * the top. Failures in reading and printing end in a message to the user, not in an exception
 * passed on.
 */
#include "viewers/frm_help.h"

#include <algorithm>
#include <limits>
#include <new>
#include <optional>

#include "platform/error.h"
#include "platform/error_text.h"
#include "platform/files/file_lines.h"
#include "platform/files/file_system.h"
#include "platform/text/large_text.h"
#include "platform/text/strconv.h"
#include "platform/text/strings.h"
#include "platform/ui/devices.h"
#include "platform/ui/runtime.h"
#include "sheet/form1.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "speech/common_keys.h"
#include "speech/edit_feedback.h"
#include "speech/form_keys.h"
#include "speech/frm_ok.h"
#include "speech/question_dialogs.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

using platform::RuntimeError;

constexpr int kLeastWidth = 6735;
constexpr int kBoxRightGap = 50;
constexpr int kBoxBottomGap = 380;

// The box counts its positions in an int.
constexpr size_t kBoxCapacity = std::numeric_limits<int>::max();

constexpr char16_t kHelpGuide[] =
    u"リッチテキストボックスにヘルプファイルを読み込み、閲覧するWindowです。検索したい文字列を書き"
    u"検索ボタンを押すとカーソルが該当個所に移動します。上下矢印キーでテキスト内のキャレットを移動"
    u"すると、各行が読まれます。";
constexpr char16_t kPhraseGuide[] =
    u"　検索語句記述ﾃｷｽﾄﾎﾞｯｸｽ　検索文字列をいれてください、カーソル行以降のテキストが検索対象になり"
    u"ます";
constexpr char16_t kNotFound[] =
    u"今のキャレット位置以後のテキストに検索文字列が見つかりません。文頭から再検索します";
constexpr char16_t kTooLarge[] =
    u"ﾌｧｲﾙが大きすぎるので、開けません。別のエディタで閲覧してください。";
constexpr char16_t kShownAnnouncement[] =
    u"。結果ﾌｧｲﾙが表示されています.ｼﾌﾄ矢印ｷｰテキスト範囲指定操作で範囲部が読まれます。";

// The forms a search tries, in order, after the phrase as typed.
constexpr int kPhraseForms[] = {
    platform::strconv::kUpperCase, platform::strconv::kLowerCase, platform::strconv::kProperCase,
    platform::strconv::kWide,      platform::strconv::kNarrow,    platform::strconv::kKatakana,
    platform::strconv::kHiragana,
};

// What a button says when it gets the focus and when a key-up asks for it again. Only kBackNames
// has two different texts. The members point at string literals, so handlers may keep copies of
// the struct for as long as they like.
struct ButtonNames {
  const char16_t* atFocus;
  const char16_t* onRepeat;
};
constexpr ButtonNames kSearchNames{u"検索コマンドボタン", u"検索コマンドボタン"};
constexpr ButtonNames kPrintNames{u"印刷コマンドボタン", u"印刷コマンドボタン"};
constexpr ButtonNames kCancelNames{u"ｷｬﾝｾﾙ(esc)コマンドボタン", u"ｷｬﾝｾﾙ(esc)コマンドボタン"};
constexpr ButtonNames kBackNames{u"戻るコマンドボタン", u"戻る(esc)コマンドボタン"};

void tellUnreadable(const Text& path, const RuntimeError& error) {
  reportByMessage(u"ﾌｧｲﾙ " + path + u" を読めません。" + platform::errorText(error.number()),
                  u"ﾌｧｲﾙｴﾗｰ");
}

}  // namespace

// An empty optional means the user has already been told why, so callers just stop. A file without
// lines is no failure: it gives an empty text.
std::optional<Text> readResultText(const Text& path) {
  platform::FileSystem& fs = platform::fileSystem();
  Text text;
  bool fits = true;
  try {
    // Read in large blocks: results files run to tens of megabytes and millions of lines.
    platform::FileLines lines(fs, path);
    // A byte gives at most one unit, so the room taken at once holds the whole text.
    platform::reserveLargeText(
        text, std::min<size_t>(static_cast<size_t>(fs.FileLen(path)), kBoxCapacity) + 2);
    // Ends at the end of the file or at the first line appendLine refuses; the flag tells the two
    // apart afterwards.
    while (fits) {
      const std::optional<std::string_view> line = lines.next();
      if (!line) break;
      fits = appendLine(text, *line, kBoxCapacity);
    }
  } catch (const RuntimeError& error) {
    tellUnreadable(path, error);
    return std::nullopt;
  } catch (const std::bad_alloc&) {
    // Running out of memory is treated like passing the box's capacity, so both end in the same
    // message.
    fits = false;
  }
  if (!fits) {
    // Swapping with an empty text gives the memory back before the message is shown; clear() could
    // keep the whole reservation.
    Text().swap(text);
    msgOK(kTooLarge, u"");
    return std::nullopt;
  }
  return text;
}

FrmHelp::FrmHelp() : Form("frmHelp") {
  reading.wire();
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
  Command4.onClick = [this] { Command4_Click(); };
  for (auto [button, names] :
       {std::pair{&Command1, kSearchNames}, std::pair{&Command2, kPrintNames},
        std::pair{&Command3, kCancelNames}, std::pair{&Command4, kBackNames}}) {
    // The names are copied into the handler because the loop's variables are gone by the time it
    // runs.
    button->onGotFocus = [this, n = names] { button_GotFocus(n.atFocus); };
    button->onKeyUp = [this, n = names](int& keyCode, int& shift) {
      button_KeyUp(keyCode, shift, n.onRepeat);
    };
  }
  Text1.onGotFocus = [this] { Text1_GotFocus(); };
  Text1.onChange = [this] { Text1_Change(); };
  Text1.onKeyUp = [this](int& keyCode, int& shift) { Text1_KeyUp(keyCode, shift); };
}

void FrmHelp::design() {
  Move(0, 0, 9600, 7200);
  setKeyPreview(true);
  Label1.setCaption(u"語句");
  Label1.Move(60, 90, 480, 255);
  Text1.Move(540, 60, 1800, 315);
  Command1.setCaption(u"検索");
  Command1.Move(2400, 60, 900, 375);
  Command2.setCaption(u"印刷");
  Command2.Move(3360, 60, 900, 375);
  Command3.setCaption(u"ｷｬﾝｾﾙ");
  Command3.Move(4320, 60, 900, 375);
  Command3.setCancel(true);
  Command4.setCaption(u"戻る");
  Command4.Move(5280, 60, 900, 375);
  Label2.setCaption(u"選択範囲がある場合は選択範囲を印刷");
  Label2.Move(2400, 480, 4200, 255);
  RichTextBox1.Move(0, 840, 9550, 5980);
  // The reports are tables laid out in bytes: only a fixed-pitch face keeps their columns.
  RichTextBox1.setFontName(u"ＭＳ ゴシック");
  RichTextBox1.setTabIndex(0);
  Text1.setTabIndex(1);
  Command1.setTabIndex(2);
  Command2.setTabIndex(3);
  Command3.setTabIndex(4);
  Command4.setTabIndex(5);
}

platform::ui::FormSlot<FrmHelp>& frmHelpSlot() {
  static platform::ui::FormSlot<FrmHelp> slot;
  return slot;
}
FrmHelp& frmHelp() {
  return frmHelpSlot()();
}

// The first form that occurs wins, not the nearest hit. With text "ABC abc", phrase "abc" and
// start 1 the result is 5, since the phrase as typed is tried before its upper-case form finds
// position 1.
int findPhrase(std::u16string_view text, const Text& phrase, int start) {
  if (int r = platform::InStr(start, text, phrase)) return r;
  for (int form : kPhraseForms) {
    if (int r = platform::InStr(start, text, platform::StrConv(phrase, form))) return r;
  }
  return 0;
}

// The match is selected with the phrase's own length; the box's speech reads it from there.
void FrmHelp::Command1_Click() {
  RichTextBox1.SetFocus();
  const Text phrase = Text1.Text();
  int found = 0;
  for (;;) {
    if (searchStart == 0) searchStart = 1;
    found = findPhrase(RichTextBox1.Text(), phrase, searchStart);
    if (found != 0) break;
    searchStart = 1;
    // The start is already back at 1 here, so answering 1 searches from the top, and any other
    // answer leaves the next click to begin there. A phrase found nowhere brings the question up
    // again on each round.
    if (askOkCancel(kNotFound, u"最初から再検索") != 1) {
      Text1.SetFocus();
      return;
    }
  }
  RichTextBox1.SetFocus();
  // SelStart counts from 0 and found from 1. A hit at 5 for a three-unit phrase selects from 4,
  // and the next search starts at 8, past the match; if the text is no longer than 8 units, the
  // start becomes 0 and the next click begins at the top.
  RichTextBox1.setSelStart(found - 1);
  RichTextBox1.setSelLength(platform::Len(phrase));
  searchStart = found + platform::Len(phrase);
  if (searchStart >= platform::Len(RichTextBox1.Text())) searchStart = 0;
}

void FrmHelp::Command2_Click() {
  printOrTell(RichTextBox1);
}

void printOrTell(const platform::ui::RichTextBox& box) {
  try {
    box.SelPrint(platform::ui::printer());
  } catch (const RuntimeError&) {
    reportByMessage(
        u"プリンタが使えないため印刷できませんでした。プリンタを確かめてから、もう一度印刷"
        u"ボタンを押してください",
        u"印刷ｴﾗｰ");
  }
}

void FrmHelp::Command3_Click() {
  Unload();
  // Without a stopRun callback the button only closes the viewer; the caption and the sheet are
  // renewed only after a run was stopped.
  if (!stopRun) return;
  stopRun();
  setMainCaption();
  refreshSheet(storage().currentItem);
}

// A modal viewer keeps the focus.
void FrmHelp::Command4_Click() {
  if (platform::ui::runtime().modalForm()) return;
  form1().txtinputbox.SetFocus();
}

void FrmHelp::Form_Resize() {
  if (WindowState() == 1) return;
  if (Width() < kLeastWidth) {
    setWidth(kLeastWidth);
    // The box is left as it is here; it is laid out in a call that finds the form wide enough.
    return;
  }
  RichTextBox1.setWidth(Width() - kBoxRightGap);
  // With the design's height of 7200 and top of 840 this gives 5980, the height set there. The
  // lower bound of 0 keeps a very short form from asking for a negative height.
  RichTextBox1.setHeight(std::max(0, Height() - kBoxBottomGap - RichTextBox1.Top()));
}

void FrmHelp::Form_KeyDown(int& keyCode, int& shift) {
  commonFormKeyDown(*this, keyCode, shift, Text(u"。") + kHelpGuide,
                    {.cellAndRecord = true, .ownClipboard = true});
}

void FrmHelp::Form_KeyUp(int& keyCode, int& shift) {
  userClipboardKeyUp(keyCode, shift);
}

void FrmHelp::Text1_GotFocus() {
  Text said = Text1.Text() + u"､" + u"検索文字列　テクストボックス";
  talkIfIdle(said);
}

void FrmHelp::Text1_Change() {
  Text said = Text1.Text() + u"､" + u"ヘルプファイル内語句検索文字列　テクストボックス";
  talkIfIdle(said);
}

void FrmHelp::Text1_KeyUp(int keyCode, int shift) {
  talkTextKeyUp(keyCode, shift, kPhraseGuide);
}

void FrmHelp::button_GotFocus(const char16_t* name) {
  Text said = Text(u"､") + name;
  announce(said);
}

void FrmHelp::button_KeyUp(int keyCode, int shift, const char16_t* name) {
  sayAgainKeyUp(keyCode, shift, [this, name] { button_GotFocus(name); });
}

// The limit covers the line end too, and a refused line leaves text unchanged. With limit 10, 4
// units held and three double-byte characters, the byte test sees 4 + 6 + 2 = 12, but decoding
// gives 4 + 3 + 2 = 9, which fits.
bool appendLine(Text& text, std::string_view line, size_t limit) {
  if (text.size() + line.size() + 2 <= limit) {
    platform::appendText(text, line);
  } else {  // a double-byte character is one unit: the line may still fit
    const Text units = platform::toText(line);
    if (text.size() + units.size() + 2 > limit) return false;
    text += units;
  }
  text += u"\r\n";
  return true;
}

// The file is read before the viewer is touched, so a failed read leaves what it shows in place.
// The announcement must come before the modal Show, which returns only when the viewer is closed
// or hidden.
void loadResultText(const Text& path) {
  std::optional<Text> text = readResultText(path);
  if (!text) return;
  Text said = kShownAnnouncement;
  announce(said);
  FrmHelp& viewer = frmHelp();
  if (viewer.Visible()) viewer.Hide();
  viewer.setCaption(path);
  viewer.RichTextBox1.setText(std::move(*text));
  viewer.Show(platform::ui::vbModal);
}

}  // namespace zob
