/*
 * Exports the table's records as trimmed text while the window stays usable. Command1_Click
 * disables its own button and hands writeExport to run_; writeExport lets events through before
 * each record, which is where a press of Cancel reaches run_. A completed run announces its end
 * when speech is on, closes the window and shows the table again, while one given up returns
 * early, before the export is finished.
 */
#include "files/frm_wpc.h"

#include <algorithm>
#include <optional>

#include "files/table_export.h"
#include "files/text_exchange.h"
#include "platform/clock/clock.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "platform/ui/runtime.h"
#include "sheet/cursor.h"
#include "sheet/range_jobs.h"
#include "sheet/sheet_state.h"
#include "speech/common_keys.h"
#include "speech/muted_speech.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

using platform::ui::CheckBox;

constexpr char16_t kWpcExplanation[] =
    u"実行ﾎﾞﾀﾝを押しますと、ﾜｰﾌﾟﾛで編集しやすい体裁のﾌｧｲﾙに変換します。すなわち、行末に2文字以上"
    u"のｽﾍﾟｰｽがあればスペースをカットし改行復帰ﾏｰｸをつけ、なければ,行末ｽﾍﾟｰｽｶｯﾄのうえ、複数行を"
    u"続けて出力します。出来上がりﾌｧｲﾙ名は、｛今のﾌｧｲﾙ名．ＤＯＣ｝になります。行範囲指定は可能です"
    u"。";

// The records to export and the end shown in the progress: those of a designated record range
// (either way round), otherwise every record, the end then the file's length in records.
struct ExportRange {
  // The defaults make an empty range, 1 to 0, in which there is nothing to export.
  long first = 1;
  long last = 0;
  double shownEnd = 0;
};

ExportRange exportRange(long records) {
  const SheetState& sh = sheet();
  if (sh.rangeKind == kRecordRange) {
    const std::optional<RecordBlock> block =
        existingRecords(sh.rangeFirstRecord, sh.rangeLastRecord, records);
    if (!block) return {.first = 1, .last = 0, .shownEnd = double(sh.rangeLastRecord)};
    return {.first = block->first, .last = block->last, .shownEnd = double(sh.rangeLastRecord)};
  }
  // Divided as a double, so a tail shorter than a record shows: 2,688 bytes at 256 a record give
  // 10.5 as the end.
  const double length = static_cast<double>(platform::fileSystem().Lof(kTableFile));
  return {.first = 1, .last = records, .shownEnd = length / storage().recordLength};
}

}  // namespace

FrmWPC::FrmWPC()
    : Form("frmWPC"),
      focus_(*this, nullptr, nullptr,
             {{.control = &Check1},
              {.control = &Check2},
              {.control = &Command1},
              {.control = &Command2}}) {
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Check1.onClick = [this] { optionClicked(Check1, Check2); };
  Check2.onClick = [this] { optionClicked(Check2, Check1); };
}

void FrmWPC::design() {
  setCaption(u"行末スペースカットﾌｧｲﾙ作成");
  Move(0, 0, 6600, 4200);
  setKeyPreview(true);
  Label1.setCaption(kWpcExplanation);
  Label1.setWordWrap(true);
  Label1.Move(120, 120, 6300, 1500);
  Label3.setCaption(u"上記オプション");
  Label3.Move(120, 1740, 1800, 255);
  Label4.setCaption(u"行末ｽﾍﾟｰｽｶｯﾄの上");
  Label4.Move(2040, 1740, 2400, 255);
  Check1.setCaption(u"すべて改行復帰はつけない");
  Check1.Move(120, 2100, 4000, 300);
  Check2.setCaption(u"すべて記録末に改行復帰");
  Check2.Move(120, 2460, 4000, 300);
  Label2.Move(4320, 2460, 2100, 255);
  Command1.setCaption(u"実行");
  Command1.Move(120, 3000, 2000, 495);
  Command2.setCaption(u"ｷｬﾝｾﾙ(esc)");
  Command2.setCancel(true);
  Command2.Move(2400, 3000, 2000, 495);
}

platform::ui::FormSlot<FrmWPC>& frmWPCSlot() {
  static platform::ui::FormSlot<FrmWPC> slot;
  return slot;
}
FrmWPC& frmWPC() {
  return frmWPCSlot()();
}

void FrmWPC::Form_Load() {
  run_.reset();
}

void FrmWPC::Form_KeyDown(int& keyCode, int& shift) {
  const Text guide = speech().talkPause + platform::RTrim(Label1.Caption()) +
                     u"なお改行復帰挿入に関して、オプション指定が可能です。";
  commonFormKeyDown(*this, keyCode, shift, guide, {});
}

void FrmWPC::optionClicked(CheckBox& box, CheckBox& other) {
  if (box.Value() == 1) {
    // Clearing the other box can raise its own click; that inner call finds the value 0 and skips
    // this block, so the boxes do not go on clearing each other. The muting ends with the block,
    // before this box's phrase is spoken.
    MutedSpeech quietly;
    other.setValue(0);
  }
  if (speech().speechMode == 0) return;
  Text said = checkBoxPhrase(box) + u"ﾁｪｯｸﾎﾞｯｸｽ";
  talk(said);
}

void FrmWPC::Command1_Click() {
  // Disabled before the run starts, as writeExport lets events through and a second press would
  // begin another run inside this one.
  Command1.setEnabled(false);
  if (!run_.run(*this, [this] { return writeExport(); })) return;
  SpeechState& sp = speech();
  if (sp.speechMode != 0) {
    platform::waitSeconds(sp.talkInterval);
    Text said = sp.talkPause + u"作業終了";
    announce(said);
    platform::waitSeconds(2);
  }
  Unload();
  showTableAfterExport();
}

// Yields before every record, so that Cancel is seen at once.
bool FrmWPC::writeExport() {
  // The current record goes back to the file first, or the export could miss its latest edits.
  writeBackRecord();
  TableExport text(exportPathOfTable(u".doc"));
  const ExportRange range = exportRange(recordCount(storage(), kTableFile));
  // With neither box ticked, each record's own trailing blanks decide.
  const LineBreaks breaks = Check1.Value() == 1   ? LineBreaks::kNever
                            : Check2.Value() == 1 ? LineBreaks::kAlways
                                                  : LineBreaks::kByTrailingBlanks;
  const size_t dataPart = itemsDataLength(storage());
  RecordNumberText number(range.first, u"/" + platform::Str(range.shownEnd));
  const auto beforeRecord = [&](long r) {
    // The number already stands at the first record, so counting up starts with the second:
    // records 5 to 7 show 5, then 6, then 7.
    if (r > range.first) number.countUp();
    Label2.setCaption(number.text());
    platform::ui::DoEvents();
    return !run_.cancelled();
  };
  const auto makeLine = [&](std::string_view record, Bytes& lines) {
    // Adds to lines without clearing it. With neither box ticked, "ABC" followed by two blanks
    // gives ABC and a line break; "ABC" without them gives ABC alone, and the next record's text
    // goes on in the same line.
    const TrimmedText trimmed = trimmedText(record.substr(0, dataPart), breaks);
    lines += trimmed.text;
    if (trimmed.lineBreak) lines += "\r\n";
  };
  // A cancelled run leaves without finish(), so an earlier export of that name is kept.
  if (!exportRecordLines(text, range.first, range.last, beforeRecord, makeLine)) return false;
  text.finish();
  return true;
}

// Run given up where it is yielding: its export file goes with it.
void FrmWPC::Command2_Click() {
  run_.cancel(*this);
}

}  // namespace zob
