#pragma once
// Reading a CSV file into the table the user has just designed for it (the open dialog's CSV
// button, its second press): line k of the file becomes record k, field j of a line item j, as
// text_exchange.h fits them. Records after the file's last line keep what they held.
//
// The reading yields once per line to the progress window, whose stop button ends it before the
// next line: the records read so far are kept. The records are written into a work file beside
// the table, with the table's own records after the last line read, and put in the table's place
// when the reading ends, so that the table is never half written; the page is then loaded again
// and the sheet redrawn (endJob), so the view shows the imported records.
//
// Expects the new table open as #1 with its layout loaded and the CSV file open for sequential
// input as `csvFile`, which it closes.

namespace zob {

void readCsvIntoTable(int csvFile);

}  // namespace zob
