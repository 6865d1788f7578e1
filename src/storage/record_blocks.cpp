#include "storage/record_blocks.h"

#include <algorithm>

#include "platform/error.h"
#include "storage/records.h"

namespace zob {
namespace {

// A block small enough for the heap to reuse its room from block to block, with no fresh pages
// for each, and to stay in the processor's cache while the scan goes through it.
constexpr long kBlockBytes = 64 * 1024;

long blockRecords(size_t recordLength) {
  return std::max(1L, kBlockBytes / static_cast<long>(recordLength));
}

}  // namespace

RecordBlocks::RecordBlocks(const OpenTable& table)
    : length_(table.recordLength), count_(recordCount(table, kTableFile)) {}

RecordBlocks::~RecordBlocks() {
  try {
    writeBack();
  } catch (const platform::RuntimeError&) {
    // Leaving by a failure already on its way to the user: the file keeps what it took.
  }
}

std::string_view RecordBlocks::get(long recNo) {
  hold(recNo);
  const size_t length = length_;
  return std::string_view(block_).substr((recNo - first_) * length, length);
}

void RecordBlocks::put(long recNo, std::string_view record) {
  hold(recNo);
  const size_t length = length_;
  Bytes::iterator at = block_.begin() + (recNo - first_) * length;
  std::string_view kept = record.substr(0, std::min(record.size(), length));
  std::fill(std::copy(kept.begin(), kept.end(), at), at + length, '\0');
  if (putFrom_ > putTo_) {
    putFrom_ = putTo_ = recNo;
  } else {
    putFrom_ = std::min(putFrom_, recNo);
    putTo_ = std::max(putTo_, recNo);
  }
}

void RecordBlocks::writeBack() {
  if (putFrom_ > putTo_) return;
  const size_t length = length_;
  std::string_view records = std::string_view(block_).substr((putFrom_ - first_) * length,
                                                             (putTo_ - putFrom_ + 1) * length);
  putRecords(kTableFile, putFrom_, records);
  putTo_ = -1;
}

void RecordBlocks::hold(long recNo) {
  if (recNo < 1 || recNo > count_)
    throw platform::RuntimeError(platform::err::kBadRecordNumber, "Bad record number");
  if (recNo >= first_ && recNo < first_ + held_) return;
  writeBack();
  const long records = blockRecords(length_);
  first_ = (recNo - 1) / records * records + 1;
  held_ = std::min(records, count_ - first_ + 1);
  block_ = getRecords(kTableFile, first_, held_);
}

}  // namespace zob
