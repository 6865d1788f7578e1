/*
 * Holds the state of three display-only controls. Each setter stores its value and then calls
 * changed() without comparing, so setting an equal value reports a change too. property() answers
 * the class's own names and passes the others on to Control; resetToDesign() resets the base
 * first, then the class's own fields.
 */
#include "platform/ui/inert_controls.h"

#include "platform/error.h"

namespace platform::ui {

namespace {

// Both bounds are allowed. Callers check before they assign, so a refused value leaves the old one
// in place and reports no change.
void checkRange(int value, int lowest, int highest) {
  if (value < lowest || value > highest) {
    throw RuntimeError(err::kInvalidPropertyValue, "Invalid property value");
  }
}

}  // namespace

void Frame::setCaption(const Text& caption) {
  caption_ = caption;
  changed();
}

std::optional<Text> Frame::property(std::string_view name) const {
  if (name == "Caption") return caption_;
  return Control::property(name);
}

void Frame::resetToDesign() {
  Control::resetToDesign();
  caption_.clear();
}

void ShapeControl::setShape(int shape) {
  checkRange(shape, 0, 5);
  shape_ = shape;
  changed();
}

void ShapeControl::setBorderColor(long color) {
  borderColor_ = color;
  changed();
}

void ShapeControl::setFillColor(long color) {
  fillColor_ = color;
  changed();
}

std::optional<Text> ShapeControl::property(std::string_view name) const {
  if (name == "Shape") return numberText(shape_);
  if (name == "BorderColor") return numberText(borderColor_);
  if (name == "FillColor") return numberText(fillColor_);
  return Control::property(name);
}

// These values repeat the member initializers in the header; a default has to be changed in both
// places.
void ShapeControl::resetToDesign() {
  Control::resetToDesign();
  shape_ = 0;
  borderColor_ = 0x80000008;
  fillColor_ = 0;
}

// The four coordinate setters come through here with the other three values as they stand, so each
// call reports one change.
void Line::setEnds(int x1, int y1, int x2, int y2) {
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  changed();
}

void Line::setBorderColor(long color) {
  borderColor_ = color;
  changed();
}

void Line::setBorderWidth(int width) {
  checkRange(width, 1, 8192);
  borderWidth_ = width;
  changed();
}

std::optional<Text> Line::property(std::string_view name) const {
  if (name == "X1") return numberText(x1_);
  if (name == "Y1") return numberText(y1_);
  if (name == "X2") return numberText(x2_);
  if (name == "Y2") return numberText(y2_);
  if (name == "BorderColor") return numberText(borderColor_);
  if (name == "BorderWidth") return numberText(borderWidth_);
  return Control::property(name);
}

void Line::resetToDesign() {
  Control::resetToDesign();
  x1_ = y1_ = x2_ = y2_ = 0;
  borderColor_ = 0x80000008;
  borderWidth_ = 1;
}

}  // namespace platform::ui
