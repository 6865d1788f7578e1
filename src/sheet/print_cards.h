#pragma once
// Card printing: each record of a range as a framed block on the program's printer, the ID in
// its heading and one line per item with the item's number, name and value, name and value
// padded or cut to fixed byte widths. Then the printer's document is ended.
//
// Expects the table open as #1 with its layout read; reads every record into cache work slot 1.
// Printer failures reach the caller as platform::RuntimeError(kPrinterError), file failures as
// the file's RuntimeError.

namespace zob {

// The records min(fromRec, toRec) .. max(fromRec, toRec) in ascending order; widths in CP932
// bytes (0 gives empty fields).
void printCards(long fromRec, long toRec, int nameWidth, int valueWidth);

}  // namespace zob
