// The keys that read a rich text box on their release, run with each box's own part noted rather
// than said: which part a key asks for, the keys that leave the box silent, and the selection
// read after the Shift key itself. What each box says is tested with its window.

#include "speech/reading_keys.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/ui/form.h"
#include "platform/ui/keys.h"
#include "platform/ui/richtextbox.h"

namespace zob {
namespace {

namespace key = platform::ui::key;
namespace mask = platform::ui::shiftMask;

struct Box {
  bool guided = true;  // the box says its guide on the say-again keys
  bool anyKeySelects = false;
  bool selected = false;  // "b" of "abc" selected
  int busy = 0;
};

struct Case {
  const char* what;
  int keyCode;
  int shift;
  Box box;
  const char* heard;
};

// The parts a released key asked the box for, in order.
std::string heardOn(const Case& c) {
  platform::ui::Form form("FrmBox");
  platform::ui::RichTextBox box(&form, "RichTextBox1");
  box.setText(u"abc");
  box.setSelStart(1);
  if (c.box.selected) box.setSelLength(1);
  int busy = c.box.busy;
  std::string heard;
  auto noting = [&heard](const char* part) -> std::function<void()> {
    return [&heard, part] { heard += heard.empty() ? part : std::string(" ") + part; };
  };
  readBoxKeyUp(c.keyCode, c.shift,
               {.box = box,
                .caretBusy = &busy,
                .sayGuide = c.box.guided ? noting("guide") : nullptr,
                .sayLine = noting("line"),
                .sayText = noting("text"),
                .saySelection = noting("selection"),
                .sayWholeText = noting("whole"),
                .selectsWithAnyKey = c.box.anyKeySelects});
  return heard;
}

TEST(BoxReadingKeys, EachKeyAsksTheBoxForItsPart) {
  const Box selected{.selected = true};
  const Box anyKey{.anyKeySelects = true, .selected = true};
  const Case cases[] = {
      {"Down reads the line", key::kDown, 0, {}, "line"},
      {"PageUp reads the line", key::kPageUp, 0, {}, "line"},
      {"Shift+PageDown says the guide", key::kPageDown, mask::kShift, {}, "guide"},
      {"Ctrl+Shift+S says the guide", 'S', mask::kCtrlShift, {}, "guide"},
      {"a box whose window says its guide says nothing",
       key::kPageDown,
       mask::kShift,
       {.guided = false},
       ""},
      {"Ctrl+Shift+A is the window's", key::kA, mask::kCtrlShift, selected, ""},
      {"so is Ctrl+Shift with the code 32 above A", key::kA + 32, mask::kCtrlShift, selected, ""},
      {"so is Alt+N", 'N', mask::kAlt, selected, ""},
      {"so is Alt+M", 'M', mask::kAlt, selected, ""},
      {"the Shift key reads the text", key::kShift, 0, {}, "text"},
      {"Shift+Right with a selection reads it", key::kRight, mask::kShift, selected, "selection"},
      {"Shift+Right without one says nothing", key::kRight, mask::kShift, {}, ""},
      {"Shift+End reads a selection only where any key selects", key::kEnd, mask::kShift, selected,
       ""},
      {"there it does", key::kEnd, mask::kShift, anyKey, "selection"},
      {"the Shift key held there reads the text, then the selection", key::kShift, mask::kShift,
       anyKey, "text selection"},
      {"Ctrl+PageDown with a selection reads the whole text", key::kPageDown, mask::kCtrl, selected,
       "whole"},
      {"without one it says nothing", key::kPageDown, mask::kCtrl, {}, ""},
      {"nothing while F12's caret speech runs", key::kDown, 0, {.busy = 1}, ""},
      {"not even the guide", key::kPageDown, mask::kShift, {.busy = 1}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(heardOn(c), c.heard) << c.what;
}

}  // namespace
}  // namespace zob
