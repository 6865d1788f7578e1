#pragma once
// A window's keys as one table: for each key and modifier mask, where in the window's handling
// it is tried, when it applies, what it does and what the key guides say it does. A window's
// key handlers run its table a stage at a time (a stage is usually one handler: a box's key
// down, its key up, its Enter); the guides read their words from the tables (sheet/key_guides.h)
// and the guide check reads every window's table through KeyTableView.
//
// Within a stage the rows are tried in order and the first whose key, modifiers and condition
// match acts. A key with no matching row is left to what the handler does after the table, and
// then to the control's own editing.

#include <span>
#include <type_traits>
#include <vector>

namespace zob {

// A row's modifiers when it takes the key whatever modifiers are held.
constexpr int kAnyShift = -1;

// The last key code a range can name: a row for 0 .. kLastKeyCode takes every key.
constexpr int kLastKeyCode = 0xFFFF;

// The keys a row is for: keyCode .. lastKeyCode (0: keyCode alone) held with exactly `shift`, or
// with any modifiers; and those `orElse` names, when one key does the same under other modifiers.
struct KeyCodes {
  int keyCode;
  int shift;
  int lastKeyCode = 0;
  const KeyCodes* orElse = nullptr;

  constexpr bool takes(int pressed, int held) const {
    const int last = lastKeyCode == 0 ? keyCode : lastKeyCode;
    if (pressed >= keyCode && pressed <= last && (shift == kAnyShift || shift == held)) return true;
    return orElse && orElse->takes(pressed, held);
  }
};

// A letter held with `shift`, as one row takes it: its capital's code or the code 32 above (the
// small letter typed; what some key events give for the letter).
template <int capital, int shift = 0>
inline constexpr KeyCodes kSmallLetterKey{capital + 32, shift};
template <int capital, int shift = 0>
inline constexpr KeyCodes kLetterKey{capital, shift, 0, &kSmallLetterKey<capital, shift>};

// Press is the key being handled (with its keyCode and shift, and the window the actions work
// on); Stage names where in the handling a row is tried.
template <class Press, class Stage>
struct KeyRow {
  Stage stage;
  KeyCodes keys;
  bool (*when)(const Press&);       // nullptr: whenever the key comes in the stage
  bool (*act)(const Press&);        // true: the handling of the key ends there
  const char16_t* guide = nullptr;  // what the key guides say the key does; nullptr: unlisted
};

// Acts on the first row of `stage` that matches the press. True when that row ended the
// handling; false when it did not or when no row matched.
template <class Press, class Stage, size_t extent>
bool runKeys(std::span<const KeyRow<Press, Stage>, extent> rows, Stage stage, const Press& press) {
  for (const auto& row : rows) {
    if (row.stage != stage || !row.keys.takes(press.keyCode, press.shift)) continue;
    if (row.when && !row.when(press)) continue;
    return row.act(press);
  }
  return false;
}

// A KeyPress handler's run of `stage`: its character is the press's keyCode, held with no
// modifiers. `more` are the press's fields after the form, keyCode and shift.
template <class Press, class Stage, size_t extent, class Form, class... More>
void runTypedKey(std::span<const KeyRow<Press, Stage>, extent> rows, Stage stage, Form& form,
                 int& keyAscii, More... more) {
  int noShift = 0;
  runKeys(rows, stage, Press{form, keyAscii, noShift, more...});
}

// The key a form's handler was given, with the form; the handler's keyCode and shift by
// reference, so that an action can swallow the key (keyCode = 0). A KeyPress handler's character
// is its keyCode, with no modifiers.
template <class F>
struct FormKeyPress {
  F& form;
  int& keyCode;
  int& shift;
};

// An action that runs `handler` and ends the handling of the key: a member of the press's form,
// a function taking the form, or a function of `args` alone.
template <auto handler, auto... args, class Press>
bool ends(const Press& press) {
  using Form = std::remove_reference_t<decltype(press.form)>;
  if constexpr (std::is_member_function_pointer_v<decltype(handler)>) {
    (press.form.*handler)(args...);
  } else if constexpr (std::is_invocable_v<decltype(handler), Form&, decltype(args)...>) {
    handler(press.form, args...);
  } else {
    handler(args...);
  }
  return true;
}

// The same, and the key goes no further: not to the control's own editing.
template <auto handler, auto... args, class Press>
bool swallows(const Press& press) {
  ends<handler, args...>(press);
  press.keyCode = 0;
  return true;
}

// A key whose handling ends with nothing done: the row keeps it from the rows and the code after.
template <class Press>
bool saysNothing(const Press&) {
  return true;
}

// One window's table as the guides and the guide check read it.
struct KeyTableView {
  struct Row {
    int stage;
    KeyCodes keys;
    bool conditional;  // the row has a condition
    const char16_t* guide;
  };
  const char* window;
  std::vector<Row> rows;

  // The words of the first row that has words and takes the key held with exactly `shift`;
  // nullptr when there is none.
  const char16_t* guideFor(int keyCode, int shift) const {
    for (const Row& row : rows)
      if (row.guide && row.keys.shift == shift && row.keys.takes(keyCode, shift)) return row.guide;
    return nullptr;
  }
};

template <class Press, class Stage, size_t extent>
KeyTableView viewOf(const char* window, std::span<const KeyRow<Press, Stage>, extent> rows) {
  KeyTableView view{window, {}};
  for (const auto& row : rows)
    view.rows.push_back({static_cast<int>(row.stage), row.keys, row.when != nullptr, row.guide});
  return view;
}

}  // namespace zob
