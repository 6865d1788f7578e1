#pragma once
// The variables of the search windows that every screen shares. One SearchState lives in the
// Program.

#include <array>

namespace zob {

struct SearchState {
  // The item a string search is restricted to when it does not search all items; kept after the
  // search window closes.
  int searchItem = 0;
  // Element 0 is 1 from a hit of the string search until a search box that takes the focus has
  // said it; the others are not used.
  std::array<int, 1> foundFlags{};

  // The extraction of the records that hold a string, from the first pass the output-file
  // dialog runs to the end question: the output record the next hit goes to and the records
  // written so far.
  long outRecord = 0;
  long extractCount = 0;
  // A scan of the extraction yields (its extract and skip buttons wait for it); a hit it found
  // one by one waits in work slot 1 for extract or skip.
  bool extractionScanning = false;
  bool extractionHitShown = false;
  // The hits of the last string extraction, or the cells the last replacement run replaced;
  // kept until the next run of either.
  long hitCount = 0;
  // The cursor where the last extraction or replacement run began.
  long startRecord = 0;
  int startItem = 0;
};

// The running program's search state.
SearchState& search();

}  // namespace zob
