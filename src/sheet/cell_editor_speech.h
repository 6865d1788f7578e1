#pragma once
// What the cell input box says when a key is released in it (the key-up handler itself is
// Form1's): the readings of the bytes left, the stored cell and the caret, computed from plain
// values, and the reading keys' handlers, which the box's key table (sheet/cell_keys.h) calls.
//
// Positions and lengths count characters of the box text (UTF-16 units); only the bytes left in
// the item count CP932 bytes. The describe functions are pure and total: nothing is thrown for
// any text.

#include <string_view>

#include "platform/text/encoding.h"
#include "speech/edit_phrases.h"
#include "speech/speech_state.h"

namespace zob {

// The bytes left in the item (itemWidth minus the CP932 bytes of the text, negative when the
// box holds too much) after the text, with a hint when the box is empty; with a selection, the
// whole text with the selected part marked (marks.talkTag2) and a hint that it was read.
platform::Text describeBytesLeft(const TextBoxState& box, int itemWidth, const SpeechState& marks);

// The cell as the record holds it, whatever the box holds, or that the item is not filled in.
platform::Text describeStoredCell(std::u16string_view cell, const SpeechState& marks);

// "先頭ぎょう" when the caret (characters before it, 0 .. length of text) is at the very start, the
// column counted from 1, "もじめ", up to ten characters before the caret, "キャレット" and up to
// ten after it. A pasted line break bounds the column and both neighbourhoods to the caret's line.
platform::Text describeCellCaret(std::u16string_view text, int caret);

class Form1;

// What the reading keys read: the bytes left (or the box with its selection marked), the stored
// cell, the entry items and the input limit, the current item, the current record number, the
// table's file, record count and memo, the always-shown item, and the caret's position.
platform::Text bytesLeftReading(const Form1& main);
platform::Text storedCellReading(const Form1& main);
platform::Text entryItemsAndLimitReading(const Form1& main);
platform::Text itemReading(const Form1& main);
platform::Text recordReading(const Form1& main);
platform::Text fileReading(const Form1& main);
platform::Text alwaysShownValueReading(const Form1& main);
platform::Text caretReading(const Form1& main);
// Says the reading (talk) when speech is on and the pacing lets it pass, nothing otherwise; so
// does sayCaretChar with the character at the caret.
void sayReading(const Form1& main, platform::Text (*reading)(const Form1&));
void sayCaretChar();
// The Shift key alone: the box's text, or "ブランク", said unless speech is busy (talkIfIdle).
void sayBoxOnShift(const Form1& main);
// The blank that Space or End typed into the box under an input limit is taken out again,
// without a word.
void emptyBlankLeftByLimit(Form1& main);

}  // namespace zob
