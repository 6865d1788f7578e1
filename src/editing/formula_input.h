#pragma once
// Ctrl with a numeric-pad digit in the cell box puts a computed number into the box: pad 0
// (key code 96) the sum of the current record's items between the ID item and the cursor, pad 1
// (97) the sum of the current item over the records above, read from the table's file, pads 3
// to 9 (99 .. 105) the value of the user formula kept for that key in formulaSlots (slot = pad
// digit - 3), pad 2 (98) opens the scoring form for the deviation scores of an item (job
// "SIKISYORI", its board-file buttons off, the focus on its raw-score box). The box only shows the
// number; its own change handling stores it as it stores typed text.
//
// The number is written without a sign place (.5, -.25). A sum may take the item's width in CP932
// bytes, a formula's value one byte less. A wider number is put to the user: OK puts "%" and the
// number cut so that the whole is as wide as the item, Cancel empties the box. Blank, "*" and
// text cells count 0.
//
// Only beeps: a key code outside 96 .. 105, pad 1 on record 1 and an empty or blank formula; pad 2
// beeps after opening the form, as it takes no formula. A formula that fails, by its text or by its
// arithmetic (a division by zero, an overflow), is told with a message and leaves the box as it
// was. Expects a table open as #1 with the page around the cursor loaded.

#include "speech/key_table.h"

namespace zob {

// The key code of Ctrl with numeric-pad 3, the first formula key.
constexpr int kFirstFormulaKey = 99;

// `shift` is the caller's shift mask, passed on and not looked at.
void formulaInput(int keyCode, int shift);

// The keys as the guide check reads them.
KeyTableView formulaKeyView();

}  // namespace zob
