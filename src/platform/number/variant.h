#pragma once
// The runtime's Variant, as far as the program uses it: a slot that is empty, a number or a
// text. Forms hand each other arguments through such slots, and a slot may be compared with a
// number whatever it holds: a text compares by its numeric value, an empty slot as 0.

#include <variant>

#include "platform/text/encoding.h"

namespace platform {

class Variant {
 public:
  Variant() = default;
  Variant(double number) : value_(number) {}
  Variant(int number) : value_(static_cast<double>(number)) {}
  Variant(long number) : value_(static_cast<double>(number)) {}
  Variant(Text text) : value_(std::move(text)) {}
  Variant(const char16_t* text) : value_(Text(text)) {}

  bool isEmpty() const { return std::holds_alternative<std::monostate>(value_); }
  bool isText() const { return std::holds_alternative<Text>(value_); }
  // An empty slot is 0; a text is read as Val reads it.
  double number() const;
  // An empty slot is ""; a number is written as CStr writes it.
  Text text() const;

  bool operator==(double number) const { return this->number() == number; }

 private:
  std::variant<std::monostate, double, Text> value_;
};

}  // namespace platform
