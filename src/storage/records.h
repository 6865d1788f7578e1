#pragma once
// Records of the table's data file and the cells inside them.
//
// A record is 254 data bytes (CP932) and CR LF; record n lies at bytes (n - 1) * 256 + 1 ..
// n * 256 of its file, and the record count is the file length divided by recordLength, a
// shorter tail not counting. Item k of a record is itemWidth(k) bytes from itemStart(k).
//
// getRecord/putRecord assume the file is open for Random access with recordLength; they catch
// nothing, so a read or write failure reaches the caller as platform::RuntimeError.
// The cell functions never let a cell's bytes reach past the 254 data bytes, never leave half
// of a double-byte character at an item's edge and always return records of at least 254 data
// bytes, so a record written from them cannot end early or carry stray bytes.

#include <array>
#include <string_view>

#include "storage/open_table.h"

namespace zob {

constexpr int kTableFile = 1;           // #1: the open table's data file, for the whole run
constexpr int kItemDefinitionFile = 2;  // #2: the item-definition file while it is read or written

// recordLength bytes of record recNo, CR LF included, as they are on disk.
Bytes getRecord(int fileNo, long recNo);
// Writes rec as record recNo: its first recordLength bytes, zero bytes where it is shorter.
void putRecord(const OpenTable& table, int fileNo, long recNo, std::string_view rec);
// `count` records from recNo on, and whole records written from recNo on, each in one host call:
// for jobs that work through many records in place.
Bytes getRecords(int fileNo, long recNo, long count);
void putRecords(int fileNo, long recNo, std::string_view records);
// Whole records of the table's recordLength in the open file fileNo.
long recordCount(const OpenTable& table, int fileNo);
// Whole records of the open table (#1).
long tableRecords(const OpenTable& table);
// Whether a table is open as #1: after a failed start-up open there is none, and nothing that
// shows or rewrites the table may touch a file then.
bool tableFileOpen();
// Closes every open file; a file that fails to close is given up, never the caller's work.
void closeAllFiles();

// Raises RuntimeError 9 (subscript out of range) unless 0 <= index < size: an item or cache
// slot number outside its array is a programming error of the caller.
void checkIndex(int index, int size);

// itemStart from the widths: item 0 starts at byte 1, each next one after its predecessor.
void computeItemStarts(const std::array<int, kMaxItems>& widths, int count,
                       std::array<int, kMaxItems>& starts);

// The first 254 bytes of a record, padded with blanks when it is shorter.
Bytes recordData(std::string_view record);
// The same into `data`, whose room is reused: for loops over every record.
void setRecordData(Bytes& data, std::string_view record);

// Where the CP932 character that starts at byte i of the text ends: past its second byte for a
// lead byte followed by a byte that can end a character, else i + 1. Counting characters from the
// start of a cell this way tells its character boundaries.
size_t characterEnd(std::string_view text, size_t i);

// Text fitted into `width` bytes: right-aligned keeps its last bytes behind blanks, otherwise
// its first bytes before blanks. A double-byte character that the cut would split is dropped
// whole and a blank stands in its place, so the result is exactly `width` bytes.
Bytes fitToItem(std::string_view text, int width, bool rightAligned);
// The same appended to `out`, for loops over every record that should not make a text a cell.
void appendFitted(Bytes& out, std::string_view text, int width, bool rightAligned);
// The same written over the `width` bytes from `cell`, for a record built in place.
void fitInto(char* cell, std::string_view text, size_t width, bool rightAligned);

// The bytes without their half-width blanks at both ends. A blank is never the second byte of a
// CP932 character, so this trims the text the bytes stand for.
std::string_view trimBlanks(std::string_view bytes);

// Bytes start .. start + width - 1 of the record's data (fewer where the data ends first).
Bytes cellBytes(std::string_view record, int start, int width);
// The same bytes seen in place, for loops over every record that should not copy them.
std::string_view cellView(std::string_view record, int start, int width);
// Writes `cell` over the data of a record at least 254 bytes long from byte `start`, cut at the
// end of the data; the rest of the record stays. Returns the index just past the bytes written.
size_t overwriteCell(Bytes& record, int start, std::string_view cell);
// The record with `cell` at byte `start`, cut at the end of the data; with `lastItem` the data
// after the cell becomes blanks. The data part comes back as 254 bytes; what followed it in
// `record` (the CR LF of a record read from the file) is kept.
Bytes replaceCell(std::string_view record, int start, std::string_view cell, bool lastItem);

// The same by item number, through the open table's layout. An item outside 0 .. 255 raises
// RuntimeError 9.
Bytes itemBytes(const OpenTable& table, std::string_view record, int item);
std::string_view itemView(const OpenTable& table, std::string_view record, int item);
// The bytes of an item that lie within the 254 data bytes: its width, less what reaches past
// them in a table whose widths add up to 255 or 256.
int itemRoom(const OpenTable& table, int item);
// The byte (from 1) where the open table's last item ends.
int itemsEnd(const OpenTable& table);
// The bytes of a record's data that the items cover: up to the end of the last item, within the
// 254 data bytes.
size_t itemsDataLength(const OpenTable& table);
// The record with `value` fitted into the item by its width and alignment ("R" right, anything
// else left); an item reaching past the data is fitted into the room that is left.
Bytes withItemValue(const OpenTable& table, std::string_view record, int item, const Text& value);
// The same with the bytes of a value and the side to fit it to given by the caller.
Bytes withItemBytes(const OpenTable& table, std::string_view record, int item,
                    std::string_view value, bool rightAligned);
// The same in place, in a record of at least 254 bytes: for loops over many records.
void putItemBytes(const OpenTable& table, Bytes& record, int item, std::string_view value,
                  bool rightAligned);

}  // namespace zob
