#pragma once
// Alt+N and Alt+M from any screen: the current cell or the current record of the open table, as
// the record cache holds it (edits not yet written to the file included). Both are paced and
// silent with speech off; record and item numbers are said in every reading mode. They expect
// the current record inside the cached page.

namespace zob {

// The cell (its blanks kept, "ブランク" when it holds nothing else), "ギョウ" and the record
// number, " 項目", the item number and the item's name.
void talkCurrentCell();
// "ギョウ", the record number and the record trimmed; with a cell block or an item range
// designated, only those items of it, blanks kept, and "ｺｳﾓｸﾊﾝｲ指定ｱﾘ".
void talkCurrentRecord();

}  // namespace zob
