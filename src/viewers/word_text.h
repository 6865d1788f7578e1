#pragma once
// A table without items as one text and back, for the word editor.
//
// The text: a line per record in record order, each the record's first bytes up to the end of its
// last item, decoded from CP932, with its trailing blanks, then CR LF.
//
// Back: each line of the text cut into records of at most `width` bytes. A cut never splits a
// double-byte character: the characters are walked from the line's start, and one that would
// cross the width begins the next record. A piece whose last byte is a control byte (below &H20)
// or above &HFC loses its blanks at both ends. Once a line has given a record, blanks that run to
// its end make no records of their own; blanks with text after them are kept as they are.

#include <functional>
#include <optional>
#include <string_view>

#include "platform/text/encoding.h"
#include "storage/restructure.h"
#include "storage/table_swap.h"

namespace zob {

using platform::Text;

// The text of the records of the open table, lineBytes bytes of each; nothing when the user
// stopped it (the stop request is left to the caller). The progress dialog is titled
// "ﾌｧｲﾙ読み込み中" and shows each new tenth of the records read. The text's room is taken and
// brought into memory once for all of it, so it is never copied while it grows; the records are
// decoded in batches side by side while the program yields before each one.
std::optional<Text> wordText(int lineBytes, JobHooks& hooks);

// The lines of `text`: up to each CR LF, the last one up to the end; an empty text is one empty
// line, and a CR LF at its very end starts none.
void forEachTextLine(std::u16string_view text,
                     const std::function<void(std::u16string_view line)>& take);

// The records' data bytes (before padding) that one line's CP932 bytes give at `width` bytes
// (1 .. 254), in order; an empty line gives one empty record. A double-byte character wider
// than the width (width 1) goes whole into a record of its own.
void forEachWordRecord(std::string_view line, int width,
                       const std::function<void(std::string_view record)>& take);

// Replaces the table by the records of `text` cut at `width` bytes, and its definition file by
// one with item 0 that wide, through work files: the data file ends after the last record
// written. The progress dialog is titled "終末処理" and shows, before each line, each new tenth
// of the records written so far against the records the table had; a stop leaves both files and
// the layout as they were. File failures throw platform::RuntimeError with the table unchanged.
JobEnd saveWordText(std::u16string_view text, int width, JobHooks& hooks);

}  // namespace zob
