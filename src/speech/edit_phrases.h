#pragma once
// What the system says about an edit or a caret key in a text box, computed from plain values.
// The routines that read the focused box, test speech mode and pacing and speak call these and
// say the result.
//
// Positions and lengths count characters of the box text (UTF-16 units); only the bytes left in
// an item count CP932 bytes. Pure and total: nothing is thrown for any text, and equal old and
// new texts give an empty phrase.

#include <optional>
#include <string_view>

#include "platform/text/text.h"
#include "speech/key_table.h"

namespace zob {

// The phrase that names what an edit did: the inserted characters & " 挿入" (alone, without the
// word, when they were added at the end), the overwritten characters & " うわがき", or the
// deleted characters & " 削除". Found by the first differing character (and, for an overwrite,
// the common end). Empty when the texts are equal.
platform::Text describeTextChange(std::u16string_view oldText, std::u16string_view newText);

// describeTextChange of a box's caret line before and after an edit, as the boxes say it: when
// the two lines differ in length by no more than one character, the phrase's first character is
// said by its spoken name (charReading), so that one typed, overwritten or deleted symbol is
// heard by name; a longer paste is said as it is.
platform::Text describeLineChange(std::u16string_view oldLine, std::u16string_view newLine);

// describeTextChange followed by " ざん", the bytes left in the item (itemWidth minus the CP932
// byte length of boxText, written without a blank, negative when the box holds too much) and
// "バイト". The bytes-left part is said even when the texts are equal.
platform::Text describeCellChange(std::u16string_view oldText, std::u16string_view newText,
                                  int itemWidth, std::u16string_view boxText);

// The text itself, or "ブランク" when it holds nothing but blanks.
platform::Text wholeTextOrBlank(std::u16string_view text);

// Where the caret stands in a multi-line box, caret being the number of characters before it
// (0 .. length of text): the head word "先頭ぎょう" at the very start, the line ("最終ぎょう" on
// the last line, else its number & "ぎょう"; nothing in a one-line text), the column counted
// from 1 with its sign place & "もじめ", up to ten characters before the caret, "キャレット" and
// up to ten characters from the caret on.
platform::Text describeCaretPosition(std::u16string_view text, int caret);

// The line of a rich text box that holds the caret (caret: the characters before it): from the
// line's start, past the CR LF before it, up to and with the CR that ends it, or to the end of the
// text on the last line. The line's start is where the box's own backwards search puts it, which
// for a caret standing right after a lone CR or between a CR and its LF is not the plain line
// start. Costs in proportion to the line, whatever the length of the text.
platform::Text caretLine(std::u16string_view text, int caret);

// What the caret-line speech of a rich text box says after an Up, Down, PageUp or PageDown:
// "先頭ぎょう" at the very start and "最終ぎょう" on the last line, each followed by the caret
// line; any other line followed by the caret's place in the text as a percentage in its Str form
// (halves rounded to even) and "パーセント位置". A blank line is "空行". endMark ends the text
// (talk adds its own after it). Costs in proportion to the line, as caretLine.
platform::Text describeCaretLine(std::u16string_view text, int caret, std::u16string_view endMark);

// The focused box as the key-up speech reads it. selStart is the caret (characters before it).
struct TextBoxState {
  std::u16string_view text;
  int selStart = 0;
  int selLength = 0;
};

// A selection made with Shift+Left or Shift+Right (keyCode): tag, the selected text, pause,
// "ｶﾞｾﾝﾀｸｻﾚﾃｲﾏｽ.ｶｰｿﾙﾜ ﾖﾐｱｹﾞｹﾞﾝｺｳﾉ " and on which end of it the caret stands (" ﾊｼﾞﾒﾆ ｱﾘﾏｽ" or
// " ｵﾜﾘﾆ ｱﾘﾏｽ", judged by whether the key made it longer than rememberedSelLength; nothing when
// its length is unchanged).
platform::Text describeSelection(const TextBoxState& box, int keyCode, long rememberedSelLength,
                                 std::u16string_view tag, std::u16string_view pause);

// What a key release in a text box says, and the selection length to remember for the next one.
// speech is empty when the key says nothing; otherwise it is to be spoken only when speech is on
// and the pacing test passes. The remembered length is one value shared by every box.
struct KeyUpSpeech {
  std::optional<platform::Text> speech;
  long rememberedSelLength = 0;
};

// The key-up speech of a text box (shift: 1 Shift, 2 Ctrl, 4 Alt): Shift+Left/Right speaks the
// selection and on which end of it the caret stands, Shift+PageDown and Ctrl+Shift+S the whole
// text & suffix, F12 the caret position, Left/Right the character at the caret, the Shift key
// itself the whole text or "ブランク". tag and pause are the speech markup put before the
// selected or whole text and after the selection.
KeyUpSpeech describeTextKeyUp(int keyCode, int shift, const TextBoxState& box,
                              long rememberedSelLength, std::u16string_view suffix,
                              std::u16string_view tag, std::u16string_view pause);

// The keys of describeTextKeyUp as the key guides read them.
KeyTableView textBoxKeyUpView();

}  // namespace zob
