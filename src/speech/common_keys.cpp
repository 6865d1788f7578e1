#include "speech/common_keys.h"

#include "platform/error.h"
#include "platform/ui/form.h"
#include "platform/ui/keys.h"
#include "platform/ui/runtime.h"
#include "speech/form_keys.h"
#include "speech/key_table.h"
#include "speech/speech.h"
#include "speech/spoken_cell.h"

namespace zob {
namespace {

namespace key = platform::ui::key;
using platform::ui::shiftMask::kAlt;
using platform::ui::shiftMask::kCtrl;
using platform::ui::shiftMask::kShift;

enum class Stage { kDown, kUp };

// The key, and what the form that handles it offers.
struct CommonKeyPress {
  int keyCode;
  int shift;
  platform::ui::Form* form;     // nullptr: the form speaks its guide its own way
  const Text* guide = nullptr;  // what follows talkTag3 and the form's caption
  CommonKeyRows rows;
};

bool hasGuide(const CommonKeyPress& press) {
  return press.form != nullptr;
}

bool offersCellAndRecord(const CommonKeyPress& press) {
  return press.rows.cellAndRecord;
}

bool offersOwnClipboard(const CommonKeyPress& press) {
  return press.rows.ownClipboard && speech().speechMode != 0;
}

bool saysFormGuide(const CommonKeyPress& press) {
  Text text = speech().talkTag3 + press.form->Caption() + *press.guide;
  announce(text);
  return true;
}

// A clipboard another program holds costs the paste, never the program.
bool putsOwnClipboardBack(const CommonKeyPress&) {
  try {
    platform::ui::Clipboard::SetText(speech().savedClipText);
  } catch (const platform::RuntimeError&) {
  }
  return true;
}

bool keepsUserClipboard(const CommonKeyPress&) {
  try {
    speech().savedClipText = platform::ui::Clipboard::GetText();
  } catch (const platform::RuntimeError&) {
  }
  return true;
}

// The guide key has always answered the letter's code and the code 32 above it too (65 or 97).
const KeyRow<CommonKeyPress, Stage> kCommonKeys[] = {
    {Stage::kDown, kGuideKey, hasGuide, saysFormGuide,
     u"ﾌｫｰｶｽのあるﾌｫｰﾑのﾀｲﾄﾙ読み上げ､ﾌｫｰﾑの説明｡全ﾌｫｰﾑでｻﾎﾟｰﾄ"},
    {Stage::kDown, {'N', kAlt}, offersCellAndRecord, ends<talkCurrentCell>},
    {Stage::kDown, {'M', kAlt}, offersCellAndRecord, ends<talkCurrentRecord>},
    {Stage::kDown, {key::kInsert, kShift}, offersOwnClipboard, putsOwnClipboardBack},
    {Stage::kUp, {key::kInsert, kCtrl}, nullptr, keepsUserClipboard},
};

bool runCommonKey(Stage stage, const CommonKeyPress& press) {
  return runKeys(std::span(kCommonKeys), stage, press);
}

}  // namespace

bool cellOrRecordKey(int keyCode, int shift) {
  return runCommonKey(Stage::kDown, {keyCode, shift, nullptr, nullptr, {.cellAndRecord = true}});
}

bool ownClipboardKey(int keyCode, int shift) {
  return runCommonKey(
      Stage::kDown,
      {keyCode, shift, nullptr, nullptr, {.cellAndRecord = false, .ownClipboard = true}});
}

bool commonFormKeyDown(platform::ui::Form& form, int keyCode, int shift, const Text& guide,
                       CommonKeyRows rows) {
  return runCommonKey(Stage::kDown, {keyCode, shift, &form, &guide, rows});
}

bool userClipboardKeyUp(int keyCode, int shift) {
  return runCommonKey(Stage::kUp, {keyCode, shift, nullptr, nullptr, {}});
}

KeyTableView commonKeyView() {
  return viewOf("every form", std::span(kCommonKeys));
}

}  // namespace zob
