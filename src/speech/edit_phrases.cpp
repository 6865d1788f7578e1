#include "speech/edit_phrases.h"

#include <algorithm>
#include <cstdlib>
#include <span>

#include "platform/number/number.h"
#include "speech/character_names.h"
#include "speech/form_keys.h"

namespace zob {

using platform::Len;
using platform::Mid;
using platform::Text;

namespace {

constexpr std::u16string_view kCarriageReturn = u"\r";

namespace key = platform::ui::key;
using platform::ui::shiftMask::kShift;

// How many characters before and after the caret the position speech reads.
constexpr int kPhraseNeighbourhood = 10;

// The first 1-based position within the first span characters where the texts differ; span + 1
// when they agree there.
int firstDifference(std::u16string_view a, std::u16string_view b, int span) {
  for (int p = 1; p <= span; ++p) {
    if (a[p - 1] != b[p - 1]) return p;
  }
  return span + 1;
}

// How many characters two texts of the same length share at their end.
int commonEndLength(std::u16string_view a, std::u16string_view b) {
  const int length = Len(a);
  int shared = 0;
  while (shared < length && a[length - 1 - shared] == b[length - 1 - shared]) ++shared;
  return shared;
}

int countCarriageReturns(std::u16string_view text) {
  return static_cast<int>(std::count(text.begin(), text.end(), kCarriageReturn[0]));
}

// The line word of the caret position. Lines are counted by the carriage returns among the
// characters before the one ahead of the caret; at the very start there are none, so the caret
// stands on line 1.
Text lineWord(std::u16string_view text, int caret) {
  if (platform::InStr(text, kCarriageReturn) == 0) return {};
  if (platform::InStr(caret + 1, text, kCarriageReturn) == 0) return u"最終ぎょう";
  const int lineNumber = 1 + countCarriageReturns(platform::Left(text, std::max(caret - 1, 0)));
  return platform::CStr(lineNumber) + u"ぎょう";
}

// From the caret up to and with the carriage return that ends its line, or to the end of text.
Text restOfLine(std::u16string_view text, int caret) {
  const int lineEnd = platform::InStr(caret + 1, text, kCarriageReturn);
  if (lineEnd - caret > 0) return Mid(text, caret + 1, lineEnd - caret);
  return Mid(text, caret + 1);
}

// The caret's line up to the caret: what follows the last line break before it.
Text lineToCaret(std::u16string_view text, int caret) {
  Text start = platform::Left(text, caret);
  const int lastReturn = platform::InStrRev(start, kCarriageReturn);
  if (lastReturn > 0) start = Mid(start, lastReturn + 2);  // past the CR and its LF
  const auto firstKept = start.find_first_not_of(std::u16string_view(u"\r\n"));
  return firstKept == Text::npos ? Text() : start.substr(firstKept);
}

// On which end of the selection the caret stands, judged by whether the key made it grow.
Text selectionEndPhrase(int keyCode, long selLength, long rememberedSelLength) {
  if (selLength == rememberedSelLength) return {};
  const bool grew = selLength > rememberedSelLength;
  const bool caretAtStart = (keyCode == key::kLeft) == grew;
  return caretAtStart ? u" ﾊｼﾞﾒﾆ ｱﾘﾏｽ" : u" ｵﾜﾘﾆ ｱﾘﾏｽ";
}

// Where the rich text box's backwards search for a CR finds one in the first `caret` characters
// (1-based, 0 for none): the search starts at the second-to-last of them, so a text that ends in
// CR CR gives the first of the two.
int lastReturnBefore(std::u16string_view text, int caret) {
  if (caret < 2) return 0;
  const size_t last = text.rfind(kCarriageReturn[0], caret - 1);
  if (last == std::u16string_view::npos) return 0;
  if (static_cast<int>(last) + 1 == caret && text[caret - 2] == kCarriageReturn[0]) {
    return caret - 1;
  }
  return static_cast<int>(last) + 1;
}

bool isBlankLine(std::u16string_view line) {
  const Text trimmed = platform::Trim(line);
  return trimmed.empty() || trimmed.front() == u'\r' || trimmed.front() == u'\n';
}

}  // namespace

Text describeSelection(const TextBoxState& box, int keyCode, long rememberedSelLength,
                       std::u16string_view tag, std::u16string_view pause) {
  return Text(tag) + Mid(box.text, box.selStart + 1, box.selLength) + Text(pause) +
         u"ｶﾞｾﾝﾀｸｻﾚﾃｲﾏｽ.ｶｰｿﾙﾜ ﾖﾐｱｹﾞｹﾞﾝｺｳﾉ " +
         selectionEndPhrase(keyCode, box.selLength, rememberedSelLength);
}

Text wholeTextOrBlank(std::u16string_view text) {
  if (platform::Trim(text).empty()) return u"ブランク";
  return Text(text);
}

Text describeTextChange(std::u16string_view oldText, std::u16string_view newText) {
  const int oldLength = Len(oldText);
  const int newLength = Len(newText);
  if (newLength > oldLength) {
    const int p = firstDifference(oldText, newText, oldLength);
    const Text inserted = Mid(newText, p, newLength - oldLength);
    return p <= oldLength ? inserted + u" 挿入" : inserted;
  }
  if (newLength < oldLength) {
    const int p = firstDifference(oldText, newText, newLength);
    return Mid(oldText, p, oldLength - newLength) + u" 削除";
  }
  // Equal texts would make the overwritten count negative; the callers never pass them.
  if (oldText == newText) return {};
  const int p = firstDifference(oldText, newText, oldLength);
  const int overwritten = oldLength - (p - 1) - commonEndLength(oldText, newText);
  return Mid(newText, p, overwritten) + u" うわがき";
}

Text describeLineChange(std::u16string_view oldLine, std::u16string_view newLine) {
  Text change = describeTextChange(oldLine, newLine);
  if (std::abs(Len(newLine) - Len(oldLine)) > 1) return change;
  return charReading(Mid(change, 1, 1)) + Mid(change, 2);
}

Text describeCellChange(std::u16string_view oldText, std::u16string_view newText, int itemWidth,
                        std::u16string_view boxText) {
  const int bytesLeft = itemWidth - platform::lenB(platform::toBytes(boxText));
  return describeTextChange(oldText, newText) + u" ざん" + platform::CStr(bytesLeft) + u"バイト";
}

Text describeCaretPosition(std::u16string_view text, int caret) {
  const Text head = caret == 0 ? u"先頭ぎょう" : u"";
  const Text before = lineToCaret(text, caret);
  const int column = Len(before) + 1;
  return head + lineWord(text, caret) + platform::Str(column) + u"もじめ" +
         platform::Right(before, kPhraseNeighbourhood) + u"キャレット" +
         platform::Left(restOfLine(text, caret), kPhraseNeighbourhood);
}

Text caretLine(std::u16string_view text, int caret) {
  const size_t lineEnd = text.find(kCarriageReturn[0], caret);
  const size_t afterLength =
      lineEnd == std::u16string_view::npos ? std::u16string_view::npos : lineEnd - caret + 1;
  // Past the CR that was found and the LF after it.
  const int lastReturn = lastReturnBefore(text, caret);
  const size_t start = lastReturn == 0 ? 0 : std::min<size_t>(lastReturn + 1, caret);
  std::u16string_view before = text.substr(start, caret - start);
  if (before.starts_with(u'\r')) before.remove_prefix(std::min<size_t>(2, before.size()));
  if (before.starts_with(u'\n')) before.remove_prefix(1);
  return Text(before) + Text(text.substr(caret, afterLength));
}

Text describeCaretLine(std::u16string_view text, int caret, std::u16string_view endMark) {
  Text line = caretLine(text, caret);
  if (isBlankLine(line)) line = u"空行";
  const Text head = caret == 0 ? u"先頭ぎょう" : u"";
  const bool lastLine = text.find(kCarriageReturn[0], caret) == std::u16string_view::npos;
  const Text tail = lastLine ? u"最終ぎょう" : u"";
  if (!head.empty() || !tail.empty()) return head + tail + line + Text(endMark);
  const double percent = static_cast<double>(caret) / Len(text) * 100;
  return line + platform::Str(platform::CInt(percent)) + u"パーセント位置" + Text(endMark);
}

namespace {

// A key released in a text box, and what it says: the speech is empty and the remembered
// selection length the one before until a row acts.
struct TextKeyUp {
  int keyCode;
  int shift;
  const TextBoxState& box;
  std::u16string_view suffix, tag, pause;
  KeyUpSpeech& said;
};

enum class TextKeyUpStage { kReleased };

bool hasText(const TextKeyUp& press) {
  return !press.box.text.empty();
}

// Every Shift+Left or Shift+Right remembers the selection's length, a selection of none too.
bool saysSelection(const TextKeyUp& press) {
  KeyUpSpeech& said = press.said;
  const long remembered = said.rememberedSelLength;
  said.rememberedSelLength = press.box.selLength;
  if (press.box.selLength != 0)
    said.speech = describeSelection(press.box, press.keyCode, remembered, press.tag, press.pause);
  return true;
}

bool saysTextAndSuffix(const TextKeyUp& press) {
  press.said.speech = Text(press.tag) + Text(press.box.text) + Text(press.suffix);
  return true;
}

bool saysCaretPosition(const TextKeyUp& press) {
  press.said.speech = describeCaretPosition(press.box.text, press.box.selStart);
  return true;
}

bool saysCaretChar(const TextKeyUp& press) {
  press.said.speech = describeCaretChar(press.box.text, press.box.selStart);
  return true;
}

bool saysTextOrBlank(const TextKeyUp& press) {
  press.said.speech = wholeTextOrBlank(press.box.text);
  return true;
}

const KeyRow<TextKeyUp, TextKeyUpStage> kTextKeyUps[] = {
    {TextKeyUpStage::kReleased, {key::kLeft, kShift}, hasText, saysSelection},
    {TextKeyUpStage::kReleased, {key::kRight, kShift}, hasText, saysSelection},
    {TextKeyUpStage::kReleased, kSayAgain, nullptr, saysTextAndSuffix},
    {TextKeyUpStage::kReleased, {key::kF12, 0}, nullptr, saysCaretPosition},
    {TextKeyUpStage::kReleased, {key::kLeft, 0}, nullptr, saysCaretChar},
    {TextKeyUpStage::kReleased, {key::kRight, 0}, nullptr, saysCaretChar},
    {TextKeyUpStage::kReleased, {key::kShift, kAnyShift}, nullptr, saysTextOrBlank},
};

}  // namespace

KeyUpSpeech describeTextKeyUp(int keyCode, int shift, const TextBoxState& box,
                              long rememberedSelLength, std::u16string_view suffix,
                              std::u16string_view tag, std::u16string_view pause) {
  KeyUpSpeech said{std::nullopt, box.selLength == 0 ? 0 : rememberedSelLength};
  runKeys(std::span(kTextKeyUps), TextKeyUpStage::kReleased,
          {keyCode, shift, box, suffix, tag, pause, said});
  return said;
}

KeyTableView textBoxKeyUpView() {
  return viewOf("a text box read aloud", std::span(kTextKeyUps));
}

}  // namespace zob
