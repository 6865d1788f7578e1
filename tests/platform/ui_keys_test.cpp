// Rules: keys go KeyDown -> KeyPress -> the control's edit -> KeyUp, a KeyPreview form first;
// menu shortcuts act first and match modifiers exactly; Enter and Esc taken by the Default and
// Cancel buttons reach no key handler; a modifier's own key carries its bit.

#include <gtest/gtest.h>

#include "ui_test_forms.h"

namespace zob_test {
namespace {

using Events = std::vector<std::string>;

// The recorded arguments are the key code and the modifier bits for KeyDown and KeyUp, but the
// character for KeyPress. The A key therefore gives 65 in the first two and 97, a small a, in the
// last.
struct KeyCase {
  const char* name;
  std::function<void(FrmEdit&)> prepare;  // on the program thread, before the keys
  std::vector<const char*> keys;
  Events expected;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << c.name;
}

// The plain tests further down use the same name without this fixture. The parameterized ones are
// registered under the prefix "Cases/", so the two sets stay apart.
class KeyRouting : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyRouting, DeliversTheEventsInOrder) {
  // Declared before the session so that it is destroyed after it.
  FrmEdit form;
  host::Session s;
  showOnStart(s, form);
  s.call([&] { GetParam().prepare(form); });
  // Cleared after the preparation, because a step such as SetFocus can record events of its own.
  form.events.clear();
  for (const char* k : GetParam().keys) s.key(k);
  EXPECT_EQ(form.events, GetParam().expected);
}

// For cases that need no preparation. An empty std::function would throw when called, so they pass
// this one.
void nothing(FrmEdit&) {}

// The second argument is a sum of bits, 1 for Shift and 2 for Ctrl. Ctrl+Shift+A therefore counts
// 2, 3, 3 on the way down and 3, 2, 0 on the way up, since a modifier's own KeyUp no longer
// includes its bit. With a menu shortcut the Ctrl key still reaches the handlers, but the letter
// does not. Space presses a button after its KeyUp, whereas Enter presses it without any key
// event.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyRouting,
    ::testing::Values(
        KeyCase{
            "PlainLetter",
            nothing,
            {"A"},
            {"Text1.KeyDown(65,0)", "Text1.KeyPress(97)", "Text1.Change(a)", "Text1.KeyUp(65,0)"}},
        KeyCase{"KeyPreviewSeesEachKeyFirst",
                [](FrmEdit& f) { f.setKeyPreview(true); },
                {"A"},
                {"Form_KeyDown(65,0)", "Text1.KeyDown(65,0)", "Form_KeyPress(97)",
                 "Text1.KeyPress(97)", "Text1.Change(a)", "Form_KeyUp(65,0)", "Text1.KeyUp(65,0)"}},
        KeyCase{"KeyPreviewSwallowsACharacter",
                [](FrmEdit& f) {
                  f.setKeyPreview(true);
                  // Compared with the character, so it is the small letter and not key code 65.
                  // Once the form clears it, the text box gets neither KeyPress nor Change, but
                  // both KeyUp events still come.
                  f.swallowKeyAscii = 'a';
                },
                {"A"},
                {"Form_KeyDown(65,0)", "Text1.KeyDown(65,0)", "Form_KeyPress(97)",
                 "Form_KeyUp(65,0)", "Text1.KeyUp(65,0)"}},
        KeyCase{"KeyPreviewClearsAKeyCode",
                [](FrmEdit& f) {
                  f.setKeyPreview(true);
                  // A code cleared by the form hides KeyDown from the text box and stops the caret
                  // move, while KeyUp still reaches both with the original code 36.
                  f.swallowKeyCode = key::kHome;
                },
                {"Home"},
                {"Form_KeyDown(36,0)", "Form_KeyUp(36,0)", "Text1.KeyUp(36,0)"}},
        KeyCase{"ShiftAlone", nothing, {"Shift"}, {"Text1.KeyDown(16,1)", "Text1.KeyUp(16,0)"}},
        KeyCase{"EnterPressesTheDefaultButton",
                [](FrmEdit& f) { f.setKeyPreview(true); },
                {"Enter"},
                {"Command1.Click"}},
        KeyCase{"EscPressesTheCancelButton",
                [](FrmEdit& f) { f.setKeyPreview(true); },
                {"Esc"},
                {"Command2.Click"}},
        KeyCase{"EnterPressesTheFocusedButton",
                [](FrmEdit& f) { f.Command2.SetFocus(); },
                {"Enter"},
                {"Command2.Click"}},
        KeyCase{"DefaultChangedAtRunTime",
                [](FrmEdit& f) { f.Command2.setDefault(true); },
                {"Enter"},
                {"Command2.Click"}},
        KeyCase{"NoDefaultButton",
                [](FrmEdit& f) { f.Command1.setDefault(false); },
                {"Enter"},
                {"Text1.KeyDown(13,0)", "Text1.KeyPress(13)", "Text1.KeyUp(13,0)"}},
        KeyCase{"MultiLineBoxKeepsItsEnter",
                [](FrmEdit& f) { f.Text1.setMultiLine(true); },
                {"Enter"},
                {"Text1.KeyDown(13,0)", "Text1.KeyPress(13)", "Text1.Change(\r\n)",
                 "Text1.KeyUp(13,0)"}},
        KeyCase{"DisabledDefaultButton",
                [](FrmEdit& f) { f.Command1.setEnabled(false); },
                {"Enter"},
                {"Text1.KeyDown(13,0)", "Text1.KeyPress(13)", "Text1.KeyUp(13,0)"}},
        KeyCase{"SpacePressesAFocusedButton",
                [](FrmEdit& f) { f.Command2.SetFocus(); },
                {"Space"},
                {"Command2.KeyDown(32,0)", "Command2.KeyPress(32)", "Command2.KeyUp(32,0)",
                 "Command2.Click"}},
        KeyCase{"MenuShortcutActsBeforeAnyHandler",
                [](FrmEdit& f) { f.setKeyPreview(true); },
                {"Ctrl+A"},
                {"Form_KeyDown(17,2)", "Text1.KeyDown(17,2)", "mnuSelectAll.Click",
                 "Form_KeyUp(17,0)", "Text1.KeyUp(17,0)"}},
        KeyCase{"ShortcutNeedsTheExactModifiers",
                nothing,
                {"Ctrl+Shift+A"},
                {"Text1.KeyDown(17,2)", "Text1.KeyDown(16,3)", "Text1.KeyDown(65,3)",
                 "Text1.KeyUp(65,3)", "Text1.KeyUp(16,2)", "Text1.KeyUp(17,0)"}},
        KeyCase{"ShortcutOfADisabledMenu",
                [](FrmEdit& f) { f.mnuEDIT.setEnabled(false); },
                {"Ctrl+A"},
                {"Text1.KeyDown(17,2)", "Text1.KeyDown(65,2)", "Text1.KeyUp(65,2)",
                 "Text1.KeyUp(17,0)"}},
        KeyCase{"ShortcutOfADisabledForm",
                [](FrmEdit& f) { f.setEnabled(false); },
                {"Ctrl+A", "A"},
                {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeyRouting, InputMethodTextArrivesAsKeyPressAfterCode229) {
  FrmEdit form;
  host::Session s;
  showOnStart(s, form);
  form.events.clear();
  // The whole text has one KeyDown with code 229 and no KeyUp. Each character then arrives as a
  // KeyPress with its UTF-16 value, 23665 (hex 5C71) for the first, and changes the text before
  // the next one comes.
  s.type(u"山田");
  EXPECT_EQ(form.events,
            (Events{"Text1.KeyDown(229,0)", "Text1.KeyPress(23665)", "Text1.Change(山)",
                    "Text1.KeyPress(30000)", "Text1.Change(山田)"}));
}

TEST(KeyRouting, TypedCapitalsCarryShift) {
  FrmEdit form;
  host::Session s;
  showOnStart(s, form);
  form.events.clear();
  // The capital carries the Shift bit in its own events, without a separate KeyDown(16,1) for the
  // Shift key. For the period, key code 190 and character 46 differ.
  s.type(u"B.");
  EXPECT_EQ(form.events, (Events{"Text1.KeyDown(66,1)", "Text1.KeyPress(66)", "Text1.Change(B)",
                                 "Text1.KeyUp(66,1)", "Text1.KeyDown(190,0)", "Text1.KeyPress(46)",
                                 "Text1.Change(B.)", "Text1.KeyUp(190,0)"}));
}

TEST(KeyRouting, DownAndUpHoldTheModifierBetweenLines) {
  FrmEdit form;
  host::Session s;
  showOnStart(s, form);
  form.events.clear();
  // Ctrl stays held until the matching up, so Home in between is reported with bit 2 although its
  // own name has no modifier.
  s.down("Ctrl");
  s.key("Home");
  s.up("Ctrl");
  EXPECT_EQ(form.events, (Events{"Text1.KeyDown(17,2)", "Text1.KeyDown(36,2)", "Text1.KeyUp(36,2)",
                                 "Text1.KeyUp(17,0)"}));
}

TEST(KeyRouting, SendKeysIsProcessedBeforeItReturns) {
  FrmEdit form;
  host::Session s;
  showOnStart(s, form);
  Control* focusAfter = nullptr;
  s.call([&] {
    SendKeys("Tab");
    // Read inside the same call, right after SendKeys. Read after the call, it could not tell a
    // key handled at once from one that was merely queued.
    focusAfter = s.runtime().focusedControl();
  });
  EXPECT_EQ(focusAfter, &form.Text2);
  // A name that is no key raises error 5. The session catches it and logs it, so the test looks in
  // the log instead of expecting an exception.
  s.call([] { SendKeys("NoSuchKey"); });
  EXPECT_TRUE(s.logHas("# error 5: Invalid procedure call or argument"));
}

// The text box's own editing, starting from "abc" with the caret at the end.
struct EditCase {
  const char* name;
  std::function<void(FrmEdit&)> prepare;
  std::vector<const char*> keys;  // "type:TEXT" types TEXT
  // The positions below count UTF-16 units of this text, so a line break \r\n takes two.
  Text text;
  int selStart;
  int selLength;
};

void PrintTo(const EditCase& c, std::ostream* os) {
  *os << c.name;
}

class TextBoxEditing : public ::testing::TestWithParam<EditCase> {};

TEST_P(TextBoxEditing, EditsAsTheRuntimeDid) {
  FrmEdit form;
  host::Session s;
  showOnStart(s, form);
  s.call([&] {
    form.Text1.setText(u"abc");
    // Set after the text, since position 3 exists only once "abc" is there. The case's own
    // preparation runs last and can replace both.
    form.Text1.setSelStart(3);
    GetParam().prepare(form);
  });
  for (std::string k : GetParam().keys) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The 5 below is the length of "type:".
    if (k.rfind("type:", 0) == 0) {
      s.type(fromUtf8(k.substr(5)));
    } else {
      s.key(k);
    }
  }
  EXPECT_EQ(form.Text1.Text(), GetParam().text);
  // SelStart is the lower end of the selection, whichever way it was made: two Shift+Left from 3
  // give start 1 and length 2. The other end stays fixed, so a following Shift+Right gives start 2
  // and length 1.
  EXPECT_EQ(form.Text1.SelStart(), GetParam().selStart);
  EXPECT_EQ(form.Text1.SelLength(), GetParam().selLength);
}

// Right with characters 1 to 3 selected goes to the end of the selection, 3, and not one step on
// from the caret at 1. With MaxLength 4 only the x of "xyz" fits. A locked box still moves its
// caret from 3 to 2 but ignores typing, Backspace and Delete.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextBoxEditing,
    ::testing::Values(
        EditCase{"TypeAtTheCaret", nothing, {"type:de"}, u"abcde", 5, 0},
        EditCase{"ShiftLeftSelects", nothing, {"Shift+Left", "Shift+Left"}, u"abc", 1, 2},
        EditCase{"ShiftRightShrinksBack",
                 nothing,
                 {"Shift+Left", "Shift+Left", "Shift+Right"},
                 u"abc",
                 2,
                 1},
        EditCase{"HomeThenShiftEnd", nothing, {"Home", "Shift+End"}, u"abc", 0, 3},
        EditCase{
            "TypingReplacesTheSelection", nothing, {"Home", "Shift+Right", "type:X"}, u"Xbc", 1, 0},
        EditCase{"BackspaceBeforeTheCaret", nothing, {"Left", "Backspace"}, u"ac", 1, 0},
        EditCase{"BackspaceAtTheStart", nothing, {"Home", "Backspace"}, u"abc", 0, 0},
        EditCase{"DeleteAfterTheCaret", nothing, {"Home", "Delete"}, u"bc", 0, 0},
        EditCase{"DeleteTheSelection", nothing, {"Shift+Left", "Shift+Left", "Delete"}, u"a", 1, 0},
        EditCase{"CopyThenPaste",
                 nothing,
                 {"Shift+Home", "Ctrl+Insert", "End", "Shift+Insert"},
                 u"abcabc",
                 6,
                 0},
        EditCase{"MaxLengthLimitsTyping",
                 [](FrmEdit& f) { f.Text1.setMaxLength(4); },
                 {"type:xyz"},
                 u"abcx",
                 4,
                 0},
        EditCase{"LockedMovesButKeepsItsText",
                 [](FrmEdit& f) { f.Text1.setLocked(true); },
                 {"type:x", "Left", "Backspace", "Delete"},
                 u"abc",
                 2,
                 0},
        EditCase{"EnterInAMultiLineBox",
                 [](FrmEdit& f) {
                   f.Command1.setDefault(false);
                   // Enter now inserts \r\n, so the caret goes from 3 to 5 and, after the d, to 6.
                   f.Text1.setMultiLine(true);
                 },
                 {"Enter", "type:d"},
                 u"abc\r\nd",
                 6,
                 0},
        EditCase{"LeftOrRightCollapsesASelection",
                 nothing,
                 {"Shift+Left", "Shift+Left", "Right"},
                 u"abc",
                 3,
                 0},
        EditCase{"UpAndDownKeepTheColumn",
                 [](FrmEdit& f) {
                   f.Text1.setMultiLine(true);
                   f.Text1.setText(u"abcd\r\nx\r\nefgh");
                   // The lines start at 0, 6 and 9. Down from column 3 stops at the end of the
                   // short line, 7, which is column 1. The next Down starts from that column, not
                   // from the earlier 3, and lands on 10. Shift+Up returns to 7 and so selects
                   // three units.
                   f.Text1.setSelStart(3);
                 },
                 {"Down", "Down", "Shift+Up"},
                 u"abcd\r\nx\r\nefgh",
                 7,
                 3},
        EditCase{"HomeAndEndOfTheLine",
                 [](FrmEdit& f) {
                   f.Text1.setMultiLine(true);
                   f.Text1.setText(u"ab\r\ncd\r\nef");
                   // Position 5 is between c and d. Home goes to the start of that line, 4, and
                   // Shift+End stops before its line break at 6.
                   f.Text1.setSelStart(5);
                 },
                 {"Home", "Shift+End"},
                 u"ab\r\ncd\r\nef",
                 4,
                 2},
        EditCase{"CtrlEndOfTheText",
                 [](FrmEdit& f) {
                   f.Text1.setMultiLine(true);
                   f.Text1.setText(u"ab\r\ncd");
                   // The caret starts on the first line, so reaching 6 shows that Ctrl+End goes to
                   // the end of the text and not of the line.
                   f.Text1.setSelStart(0);
                 },
                 {"Ctrl+End"},
                 u"ab\r\ncd",
                 6,
                 0},
        EditCase{"ALineBreakIsOneStepAndOneDeletion",
                 [](FrmEdit& f) {
                   f.Text1.setMultiLine(true);
                   f.Text1.setText(u"ab\r\ncd");
                   // The caret is just before the break. Right passes both units to 4, Backspace
                   // removes both and returns to 2, and Delete then takes the c, which leaves
                   // "abd".
                   f.Text1.setSelStart(2);
                 },
                 {"Right", "Backspace", "Delete"},
                 u"abd",
                 2,
                 0},
        EditCase{"EnterInASingleLineBox",
                 [](FrmEdit& f) { f.Command1.setDefault(false); },
                 {"Enter"},
                 u"abc",
                 3,
                 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextBoxClipboard, CopySpeaksAndAFailingClipboardIsReported) {
  FrmEdit form;
  host::Session s;
  showOnStart(s, form);
  s.call([&] { form.Text1.setText(u"abc"); });
  s.key("Shift+End");
  s.key("Ctrl+Insert");
  // A copy to the clipboard appears in the session's journal, as the text that was selected and
  // nothing more.
  EXPECT_EQ(s.journal(), std::vector<Text>{u"abc"});
  // Makes the clipboard fail with this error number when the paste below uses it.
  s.host().failClipboard(521);
  s.key("Shift+Insert");
  EXPECT_TRUE(s.logHas("# error 521: Can't open Clipboard"));
  // The whole text is still selected when the paste fails. That it survives shows that the
  // selection is not deleted before the clipboard has been read.
  EXPECT_EQ(form.Text1.Text(), u"abc");
  // The error is logged and the program is idle again, so a failed paste leaves nothing that waits
  // for an answer.
  EXPECT_EQ(s.waiting(), host::Waiting::Idle);
}

}  // namespace
}  // namespace zob_test
