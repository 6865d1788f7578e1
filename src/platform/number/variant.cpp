/*
 * Reads a slot as a number or as text, converting through Val or CStr when it holds the other
 * kind; Val's overflow error passes through.
 */
#include "platform/number/variant.h"

#include "platform/number/number.h"

namespace platform {

double Variant::number() const {
  if (const auto* d = std::get_if<double>(&value_)) return *d;
  if (const auto* t = std::get_if<Text>(&value_)) return Val(*t);
  return 0;
}

Text Variant::text() const {
  if (const auto* d = std::get_if<double>(&value_)) return CStr(*d);
  if (const auto* t = std::get_if<Text>(&value_)) return *t;
  return Text();
}

}  // namespace platform
