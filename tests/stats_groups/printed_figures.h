#pragma once
// Printed figures read back as the decimals they show, to hold them against exact values.

#include <gmpxx.h>

#include <string>
#include <vector>

#include "platform/text/encoding.h"

namespace zob {

struct PrintedFigure {
  mpq_class value;
  int places = 0;  // digits after the point
};

// The decimal a figure shows, its blanks aside: "-   306.66667" is -306.66667.
inline PrintedFigure readFigure(const platform::Text& text) {
  std::string digits = "0";
  bool negative = false;
  int places = -1;
  for (char16_t c : text) {
    if (c == u'-') {
      negative = true;
    } else if (c == u'.') {
      places = 0;
    } else if (c >= u'0' && c <= u'9') {
      digits += static_cast<char>(c);
      if (places >= 0) ++places;
    }
  }
  places = std::max(places, 0);
  mpz_class unit;
  mpz_ui_pow_ui(unit.get_mpz_t(), 10, static_cast<unsigned long>(places));
  mpq_class value(mpz_class(digits, 10), unit);
  value.canonicalize();
  return {negative ? mpq_class(-value) : value, places};
}

// Half a unit of the figure's last place.
inline mpq_class halfUnit(const PrintedFigure& f) {
  mpz_class unit;
  mpz_ui_pow_ui(unit.get_mpz_t(), 10, static_cast<unsigned long>(f.places));
  return mpq_class(1, 2 * unit);
}

// The figure is q rounded to its places: no further from q than half a unit of its last one.
inline bool roundsExactly(const PrintedFigure& f, const mpq_class& q) {
  return abs(f.value - q) <= halfUnit(f);
}

// The same for √v, v >= 0: (f - h)² <= v <= (f + h)².
inline bool roundsRootExactly(const PrintedFigure& f, const mpq_class& v) {
  const mpq_class low = f.value - halfUnit(f), high = f.value + halfUnit(f);
  return (low <= 0 || low * low <= v) && v <= high * high;
}

// Series of 101 values a double does not hold whole: 123456789000.00 to 123456789100.00, and
// 1e15 to 1e15 + 100.
struct WideSeries {
  long long first;
  const char* decimals;
  // Value i's cell, as a table holds it, and its decimal.
  std::string cell(int i) const { return std::to_string(first + i) + decimals; }
  mpq_class exact(int i) const { return mpq_class(std::to_string(first + i), 10); }
};
inline constexpr int kWideSeriesLast = 100;
inline constexpr WideSeries kWideSeries[] = {{123456789000, ".00"}, {1000000000000000, ""}};

}  // namespace zob
