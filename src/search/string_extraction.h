#pragma once
// The extraction of the records that hold a string ("srch"): its first pass, which the
// output-file dialog runs once the output is named, the legs Form2's extract and skip buttons
// run from a hit, the end button's end, and the scan that every pass goes through.
//
// The window Form2 holds the search string and the options, read afresh at every record (the
// user may change them while the scan yields): Check1 all items (else the cursor's item),
// Check2 a cell equal to the string (else one that contains it), Check3 letter case counted,
// Check4 every hit written at once (else the scan stops at each hit for the user). The hits go
// to a work file of the output (Form2's extractionOutput, #3), from the dialog's preparation
// until the end question, which puts it in the output's place; search() holds the output record
// for the next hit, the counts and the cursor where the extraction began.

namespace zob {

// How a scan ended.
enum class ExtractionScanEnd {
  kAtHit,    // one by one: the cursor is on the hit, the record in work slot 1
  kStopped,  // the stop request was seen; the cursor is on the record not yet read
  kAtEnd,    // past the last record
};

// Whether the run is over once a step of it returns: it stays open (a hit shown, a scan stopped,
// a failure told, the end question cancelled) or ended with the user on the table or on the
// output. Once it has ended, Form2 and the output-file dialog close and showExtractionEnd shows
// the table the user is on.
enum class ExtractionEnd { kRunOpen, kOnTable, kOnOutput };
void showExtractionEnd(ExtractionEnd end);

// Where a scan starts: the output-file dialog's first pass, or a leg after Form2's extract or
// skip, which beeps at every hit and shows it (the skip leg gives the extract button the focus
// first).
enum class ExtractionLeg { kFirstPass, kAfterExtract, kAfterSkip };

// The output takes what the run wrote; a failure to put it in place is told, the output kept.
void closeExtractionOutput();

// Scans from the cursor's record on, yielding to the runtime at every record and showing every
// tenth record's number in Form2's progress label; writes automatic hits to #3.
ExtractionScanEnd scanForExtraction(ExtractionLeg leg = ExtractionLeg::kFirstPass);

// The first pass: the output prepared and kept open, the counts started, the cursor put on
// record 1 (item 0 with all items) and the scan run. A stop shows the cursor where the scan
// stood, a hit one by one shows the hit and leaves the rest to Form2's buttons; at the end the
// question whether to stay on the table, go to the output or search again.
ExtractionEnd runExtractionFirstPass();

// Form2's extract button: the shown hit written, then the scan goes on from the next record.
// Form2's skip button: the scan goes on from the next record. Both do nothing while a scan
// yields. After a scan that the end button stopped no hit is shown: both scan on from the
// record the stop left unread, writing nothing.
ExtractionEnd extractShownHit();
ExtractionEnd skipShownHit();

// Form2's end button while a run is open: a scan that yields is asked to stop, and the end
// question is asked; its cancel lets the run go on by hand.
ExtractionEnd endExtractionByButton();

}  // namespace zob
