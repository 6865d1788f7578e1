/*
 * Builds input events from key names or text and returns them for the caller to deliver. A name is
 * parsed into a key code and modifier mask, then expanded into downs, ups or both. Key events take
 * their modifiers from held_, which named keys change and typed text only reads, so calls must
 * follow the order in which the events are to arrive.
 */
#include "platform/host/headless_keyboard.h"

#include <array>
#include <stdexcept>
#include <string>

#include "platform/ui/keys.h"

namespace platform::host {
namespace {

using Kind = InputEvent::Kind;

// The modifier keys in the order a prefixed key presses them.
constexpr std::array kModifiers{ui::key::kCtrl, ui::key::kShift, ui::key::kAlt};

// Throws before the caller changes held_ or adds an event, so an unknown name leaves the modifier
// state as it was.
ui::KeyStroke strokeNamed(std::string_view name) {
  std::optional<ui::KeyStroke> stroke = ui::parseKeyName(name);
  if (!stroke) throw std::invalid_argument("no key named " + std::string(name));
  return *stroke;
}

}  // namespace

InputEvent HeadlessKeyboard::keyDown(int keyCode) {
  held_ |= ui::modifierBit(keyCode);
  return {.kind = Kind::KeyDown,
          .keyCode = keyCode,
          .shift = held_,
          .character = ui::keyCharacter(keyCode, held_)};
}

InputEvent HeadlessKeyboard::keyUp(int keyCode) {
  held_ &= ~ui::modifierBit(keyCode);
  return {.kind = Kind::KeyUp, .keyCode = keyCode, .shift = held_};
}

void HeadlessKeyboard::appendDowns(std::string_view name, std::vector<InputEvent>& events) {
  ui::KeyStroke stroke = strokeNamed(name);
  for (int modifier : kModifiers) {
    if (stroke.shift & ui::modifierBit(modifier)) events.push_back(keyDown(modifier));
  }
  events.push_back(keyDown(stroke.keyCode));
}

void HeadlessKeyboard::appendUps(std::string_view name, std::vector<InputEvent>& events) {
  ui::KeyStroke stroke = strokeNamed(name);
  events.push_back(keyUp(stroke.keyCode));
  // Reverse order: Ctrl+Shift+A goes down as Ctrl, Shift, A and comes up as A, Shift, Ctrl.
  for (auto modifier = kModifiers.rbegin(); modifier != kModifiers.rend(); ++modifier) {
    if (stroke.shift & ui::modifierBit(*modifier)) events.push_back(keyUp(*modifier));
  }
}

std::vector<InputEvent> HeadlessKeyboard::press(std::string_view name) {
  std::vector<InputEvent> events;
  appendDowns(name, events);
  appendUps(name, events);
  return events;
}

std::vector<InputEvent> HeadlessKeyboard::down(std::string_view name) {
  std::vector<InputEvent> events;
  appendDowns(name, events);
  return events;
}

std::vector<InputEvent> HeadlessKeyboard::up(std::string_view name) {
  std::vector<InputEvent> events;
  appendUps(name, events);
  return events;
}

std::vector<InputEvent> HeadlessKeyboard::type(std::u16string_view text) {
  std::vector<InputEvent> events;
  bool composing = false;
  for (char16_t c : text) {
    if (std::optional<ui::KeyStroke> stroke = ui::keyForCharacter(c)) {
      composing = false;
      // The character's own Shift goes into both its events but not into held_, so typing "Ab"
      // leaves no Shift on the b.
      int shift = held_ | stroke->shift;
      events.push_back(
          {.kind = Kind::KeyDown, .keyCode = stroke->keyCode, .shift = shift, .character = c});
      events.push_back({.kind = Kind::KeyUp, .keyCode = stroke->keyCode, .shift = shift});
      continue;
    }
    // Two keyless characters in a row give one KeyDown and two Char events; a keyed character
    // between them makes the second send its own KeyDown.
    if (!composing) {
      events.push_back({.kind = Kind::KeyDown, .keyCode = ui::key::kInputMethod, .shift = held_});
      composing = true;
    }
    events.push_back({.kind = Kind::Char, .character = c});
  }
  return events;
}

}  // namespace platform::host
