#pragma once
// The table's records for a scan that reads them one after another, in either direction,
// may change them, and writes back every record it leaves. Records are read from file #1 a block
// at a time; the records put back are written in one piece when the scan reads a record of
// another block, and whenever writeBack is called. So the file never lags behind a record that
// is read from it again, and a scan over a whole table costs a few host calls per block, not
// two per record.
//
// Expects file #1 open on the table with recordLength, and no other writer of the table's
// records while the object lives (the scans that use it do not yield, or only to a modal
// question after writeBack). File failures throw platform::RuntimeError. What was put and not yet
// written back when the object goes is written then, if the file lets it; call writeBack where a
// failure must be told.

#include <string_view>

#include "storage/open_table.h"

namespace zob {

class RecordBlocks {
 public:
  explicit RecordBlocks(const OpenTable& table);
  ~RecordBlocks();
  RecordBlocks(const RecordBlocks&) = delete;
  RecordBlocks& operator=(const RecordBlocks&) = delete;

  // Records in file #1 when the object was made.
  long count() const { return count_; }
  // Record recNo (1 .. count()), recordLength bytes, as the scan last put it or the file holds
  // it; valid until the next get, put or writeBack.
  std::string_view get(long recNo);
  // The record's new bytes (the first recordLength of them, zero bytes where it is shorter),
  // written back with the rest of its block.
  void put(long recNo, std::string_view record);
  // Writes every record put since the last write-back to file #1.
  void writeBack();

 private:
  void hold(long recNo);  // the block of recNo read, the one held before written back

  size_t length_;  // recordLength
  long count_;
  long first_ = 0;  // the first record of the block held
  long held_ = 0;   // records held
  Bytes block_;
  long putFrom_ = 0;  // the records put and not written back: putFrom_ .. putTo_, or none
  long putTo_ = -1;
};

}  // namespace zob
