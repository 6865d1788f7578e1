#pragma once
// The two rules by which the item width change moves a record from one set of item widths to
// another, and the whole-table jobs built on them.
//
// Re-lay keeps every byte of a cell and only adds blanks or cuts: the records on disk follow the
// preview exactly. Re-fit takes each cell's text without its blanks and fits it afresh, as a cell
// typed into the item would be. Either way a cut never leaves half a double-byte character: the
// whole character goes and a blank takes its place, so every item keeps exactly its width.
//
// Widths are those of items 0 .. itemCount of the open table, whose alignments (itemAlign) tell
// the side a cell keeps. The jobs expect file #1 open on the table (fileDrive:filePath) with
// recordLength and write the data file and the item-definition file (itemName, itemAlign,
// tableMemo and the new widths) together through the work files and journal of the
// restructuring jobs (storage/table_swap.h): a failure or a crash leaves the old table or the new
// one, never a mix, and #1 open on it. File failures are thrown as platform::RuntimeError. The
// item variables, the page and the screens are the caller's to bring up to date.

#include <array>
#include <string_view>

#include "storage/restructure.h"
#include "storage/storage_state.h"

namespace zob {

using ItemWidths = std::array<int, kMaxItems>;

// The width dialog's work title: its rewrite cannot be stopped.
inline constexpr char16_t kWidthRewriteTitle[] = u"データ書き換え中  中止不可";

// Re-lay by difference, into `out` (254 data bytes): item i's cell, from[i] bytes from where the
// previous items end, grows to to[i] by blanks after it ("L") or before it (any other
// alignment), or shrinks keeping its first ("L") or last bytes; the bytes after the last item
// become blanks.
void relayRecord(std::string_view record, const ItemWidths& from, const ItemWidths& to, Bytes& out);

// Re-fit, into `out` (254 data bytes): item i's text, from[i] bytes wide in the record, without
// its blanks at both ends, fitted into to[i] bytes: after blanks keeping its last bytes ("R"),
// otherwise before blanks keeping its first; the bytes after the last item become blanks.
void refitRecord(std::string_view record, const ItemWidths& from, const ItemWidths& to, Bytes& out);

// Confirm: every record re-laid from `startWidths` (the layout on disk) to itemWidth. The title
// kWidthRewriteTitle, then before each record the progress at every tenth per cent and a yield;
// the job cannot be stopped, so the hooks' stop answer is not asked for.
void confirmItemWidths(const ItemWidths& startWidths, JobHooks& hooks);

// Restore: every record re-laid from `startWidths` to itemWidth and then re-fitted from there to
// itemWidthLoaded, in one pass, without progress or yield. False, with nothing written, when
// the table and the preview both have the loaded widths already.
bool restoreItemWidths(const ItemWidths& startWidths);

// Back to start on the page only: every page record re-fitted from itemWidth to `startWidths`;
// itemWidth and itemStart then take `startWidths`. Text cut off by the preview stays lost on
// the page; the page still differs from the file, so nothing of it is written back until the
// preview ends (endWidthPreview).
void refitPageToWidths(const ItemWidths& startWidths);

}  // namespace zob
