#pragma once
// Address labels, one a record, for the designated record range (range kind 2) or every record.
// Spoken questions ask which items hold the name, the postal code, the address and the title,
// how many labels a sheet has across and down, the sheet's width and length in millimetres and
// whether to stop after every page (to feed sheets by hand); then the labels are laid out row by
// row (label_layout.h) with the progress dialog shown, and the job ends on the sheet with the
// range cleared.
//
// An answer out of bounds (or a label count that is not whole) is asked again; an empty name
// item, an empty count or size, or cancel at the stop question ends at once with nothing printed
// and nothing changed; any other empty item answer starts the item questions again. Cancel at a
// long address's question or at the page-end question ends the printer document and the job.
// Records past the end of the file give no label. A printer fault ends the job as the progress
// dialog's stop would and is told (print_faults.h).

namespace zob {

void printLabels();

}  // namespace zob
