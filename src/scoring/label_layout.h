#pragma once
// The layout of address labels: how the answers to the label questions are read, where the
// labels of a sheet stand, and the five lines of one label. Positions are twips from the top
// left of the printable area.

#include <array>
#include <optional>

#include "platform/text/encoding.h"

namespace zob {

using platform::Text;

// A typed answer read as the number at its start (full-width digits too); nothing when the
// answer is empty.
std::optional<double> typedLabelNumber(const Text& answer);

// Labels across or down: a whole number from 2 to 7.
bool isLabelCount(double n);

double twipsOfMillimetres(double millimetres);

struct LabelSheet {
  int across = 2;
  int down = 6;
  double width = 0;   // twips
  double length = 0;  // twips

  // Every label row is eleven pitches high.
  double linePitch() const { return length / (down * 11); }
  // The left edge of the labels of one column.
  double columnX(int column, double margin) const { return column * width / across + margin; }
  // A row that ends at penY leaves no room for another on this sheet.
  bool pageFull(double penY) const { return penY >= length - 200; }
};

// Where the five lines of a label row stand below the row's top, in pitches.
constexpr std::array<int, 5> kLabelLinePitches = {1, 3, 4, 5, 6};
constexpr int kLabelRowPitches = 11;

// The address on two lines: split at its first half-width blank, else at its first full-width
// one (the blank itself dropped); without a blank an address of more than 30 characters is cut
// after its 30th (`forced`), a shorter one stays whole on the first line.
struct AddressLines {
  Text first;
  Text second;
  bool forced = false;
};
AddressLines splitAddress(const Text& address);

// The five lines of a label, from the cells (trimmed here); line 3 comes from the address split.
// A blank title gives the name followed by "   様".
std::array<Text, 5> labelLines(const Text& zip, const AddressLines& address, const Text& name,
                               const Text& title);

}  // namespace zob
