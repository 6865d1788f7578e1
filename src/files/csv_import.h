#pragma once
// Reading a CSV file into the table the user has just designed for it (the open dialog's CSV
// button, its second press): line k of the file becomes record k, field j of a line item j, as
// text_exchange.h fits them. The table holds those records only: a table of the same name loses
// all its old records and its old design.
//
// The reading yields once per line to the progress window, whose stop button ends it before the
// next line: the records read so far are kept. The records and the design held in the item
// variables are written into work files beside the table and put in the place of its two files
// together when the reading ends (storage/table_swap.h), so that the table is never half written
// nor its old records left under the new design; the page is then loaded again and the sheet
// redrawn (endJob), so the view shows the imported records.
//
// Expects the new table open as #1 with its design in the item variables. The CSV file's lines
// end at CR LF, CR or LF (LF CR and LF CR LF end one line); a line of more than 4 MiB stops the
// import, told with its number, with the table as it was, so that a file of any shape is read in
// bounded memory. Its fields are read as spreadsheets write them (text_exchange.h); a file
// that starts with the UTF-8 byte order mark is read as UTF-8 when the bytes after the mark are
// UTF-8, else as CP932 (an editor may add the mark to a CP932 file). A file that cannot be read is
// told as a failure of the job.

#include "platform/files/file_lines.h"
#include "platform/text/encoding.h"

namespace zob {

// True when the records read were put in place (a stop keeps those read so far); false when the
// import was refused or failed, the table left as it was.
bool readCsvIntoTable(const platform::Text& csvPath);

// What the user is told of a line too long to import: its number and the bytes a line may hold.
platform::Text lineTooLongMessage(const platform::LineTooLong& tooLong);

}  // namespace zob
