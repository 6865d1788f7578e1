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
// Expects the new table open as #1 with its layout loaded. The CSV file's lines end as Line Input
// ends them; a file that cannot be read is told as a failure of the job.

#include "platform/text/encoding.h"

namespace zob {

void readCsvIntoTable(const platform::Text& csvPath);

}  // namespace zob
