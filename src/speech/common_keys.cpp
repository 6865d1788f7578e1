#include "speech/common_keys.h"

#include "platform/error.h"
#include "platform/ui/form.h"
#include "platform/ui/keys.h"
#include "platform/ui/runtime.h"
#include "speech/form_keys.h"
#include "speech/speech.h"
#include "speech/spoken_cell.h"

namespace zob {
namespace {

using platform::ui::shiftMask::kAlt;
using platform::ui::shiftMask::kCtrl;
using platform::ui::shiftMask::kShift;
constexpr int kKeyA = 'A';
constexpr int kKeyM = 'M';
constexpr int kKeyN = 'N';

}  // namespace

bool cellOrRecordKey(int keyCode, int shift) {
  if (shift != kAlt) return false;
  if (keyCode == kKeyN) {
    talkCurrentCell();
    return true;
  }
  if (keyCode == kKeyM) {
    talkCurrentRecord();
    return true;
  }
  return false;
}

bool ownClipboardKey(int keyCode, int shift) {
  const SpeechState& sp = speech();
  if (shift != kShift || keyCode != platform::ui::key::kInsert || sp.speechMode == 0) return false;
  // A clipboard another program holds costs the paste, never the program.
  try {
    platform::ui::Clipboard::SetText(sp.savedClipText);
  } catch (const platform::RuntimeError&) {
  }
  return true;
}

bool commonFormKeyDown(platform::ui::Form& form, int keyCode, int shift, const Text& guide,
                       CommonKeyRows rows) {
  const SpeechState& sp = speech();
  if (isCtrlShiftKey(keyCode, shift, kKeyA)) {
    Text text = sp.talkTag3 + form.Caption() + guide;
    announce(text);
    return true;
  }
  if (rows.cellAndRecord && cellOrRecordKey(keyCode, shift)) return true;
  return rows.ownClipboard && ownClipboardKey(keyCode, shift);
}

bool userClipboardKeyUp(int keyCode, int shift) {
  if (keyCode != platform::ui::key::kInsert || shift != platform::ui::shiftMask::kCtrl)
    return false;
  try {
    speech().savedClipText = platform::ui::Clipboard::GetText();
  } catch (const platform::RuntimeError&) {
  }
  return true;
}

}  // namespace zob
