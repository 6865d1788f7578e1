#pragma once
// Turning any text file into a table: the user chose the source in the open dialog (its Text1)
// and names the new table in the output-file dialog, whose Execute runs convertIntoTable with
// the job kConvertText. Every line of the source (ended by CR LF, CR or LF) is cut into records
// as text_exchange.h says; the table has one item, item 0, as
// wide as the record's data, for the user to cut up through the table design.
//
// The data file and its item-definition file are written as work files and renamed into place
// only when complete, replacing any files of those names: a stop or a failure leaves both as
// they were. The current table stays open and current until the new one is in place and
// opened; on a stop or a failure it is still the current table and the dialog stays.

#include "files/output_name.h"
#include "platform/text/encoding.h"
#include "storage/restructure.h"

namespace zob {

using platform::Bytes;
using platform::Text;

// The item-definition file of a converted table at `filePath` (its path without the drive):
// a header of a blank field, a memo of two blanks, the path (as a field of the definition file,
// between quotes where it needs them) and the item count 0, then item 0 named by its number,
// left-aligned and 254 bytes wide.
Bytes convertedItemDefinition(const Text& filePath);

// How a conversion job ended; on any end but the first the output is as it was.
enum class ConversionEnd {
  kCompleted,        // both files in place
  kStopped,          // the user stopped it
  kOutputHeld,       // another run has the output open
  kOutputNotMade,    // the data work file could not be made
  kItemFileNotMade,  // the definition work file could not be made
};

// The conversion's work on the disk, without any screen: every line of the text file open as
// #source cut into records of the data work file, #source then closed (on every end), the
// definition work file written and both put in place of the output's files. `hooks` show how far
// it got and may stop it. File failures are thrown as platform::RuntimeError, the output as it
// was.
ConversionEnd writeConvertedTable(int source, const DrivePath& output, JobHooks& hooks);

// Writes the table `output` from the text file `source` (drive paths) and puts its two files in
// place, the progress window showing how far it got; false, with nothing changed, when the user
// stopped it or a failure was told. The current table stays open and current.
bool convertForeignText(const Text& source, const DrivePath& output);

// The conversion job, told to the user: the source (a drive path) handed by the open dialog, the
// table named in the output-file dialog's name box as a full path. A source that is the output
// beeps only. True when the new table is current and shown, from record 1, item 0: then, once
// both dialogs have closed without a word, endConversion ends the job and says what the user
// must do next.
bool convertIntoTable(const Text& source);
void endConversion();

}  // namespace zob
