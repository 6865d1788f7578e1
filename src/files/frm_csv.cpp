/*
 * Exports the open table to a CSV file, one line per record, while its window stays responsive.
 * The run button hands writeExport to run_, which returns true only for a finished export; only
 * then is the end announced, the window closed and the table shown again. Each record passes
 * through two callbacks: one yields, checks for cancellation and updates the progress label, the
 * other turns the record's bytes into a line.
 */
#include "files/frm_csv.h"

#include "files/table_export.h"
#include "files/text_exchange.h"
#include "platform/clock/clock.h"
#include "platform/number/number.h"
#include "platform/ui/runtime.h"
#include "sheet/cursor.h"
#include "speech/common_keys.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

constexpr char16_t kExplanation[] =
    u"編集中のファイルを\"data1\",\"data2\"．．．改行復帰の形式のCSVファイルに変換します。ファイル"
    u"は、今のフォルダに、「今のファイル名.．CSV」で作成されます。エクセルなどに読ませるために使"
    u"ってください。";

}  // namespace

FrmCSV::FrmCSV()
    : Form("frmCSV"),
      focus_(*this, nullptr, nullptr, {{.control = &Command1}, {.control = &Command2}}) {
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
}

void FrmCSV::design() {
  setCaption(u"CSVファイルの作成");
  Move(0, 0, 6000, 3000);
  setKeyPreview(true);
  Label1.setCaption(kExplanation);
  Label1.setWordWrap(true);
  Label1.Move(120, 120, 5700, 1200);
  Label2.Move(120, 1440, 1200, 255);
  Label3.setCaption(u"/");
  Label3.Move(1400, 1440, 200, 255);
  Label4.Move(1700, 1440, 1200, 255);
  Command1.setCaption(u"実行");
  Command1.Move(120, 1920, 2000, 495);
  Command2.setCaption(u"キャンセル");
  Command2.setCancel(true);
  Command2.Move(2400, 1920, 2000, 495);
}

platform::ui::FormSlot<FrmCSV>& frmCSVSlot() {
  static platform::ui::FormSlot<FrmCSV> slot;
  return slot;
}
FrmCSV& frmCSV() {
  return frmCSVSlot()();
}

void FrmCSV::Form_Load() {
  run_.reset();
}

void FrmCSV::Form_KeyDown(int& keyCode, int& shift) {
  commonFormKeyDown(*this, keyCode, shift, speech().talkPause + Label1.Caption(), {});
}

void FrmCSV::Command1_Click() {
  // Disabled before the run starts, because writeExport yields to events and a second press there
  // would start a nested export.
  Command1.setEnabled(false);
  if (!run_.run(*this, [this] { return writeExport(); })) return;
  Text said = speech().talkPause + u"作業終了しました";
  announce(said);
  platform::waitSeconds(0.5);
  Unload();
  showTableAfterExport();
}

// Yields before every record, so that Cancel is seen before the next record is written: a run
// given up writes nothing that stays, so a yield before every field would only slow it.
bool FrmCSV::writeExport() {
  // Comes before the count and the length are read, so that both describe the file after the
  // write-back.
  writeBackRecord();
  TableExport csv(exportPathOfTable(u".csv"));
  const long count = recordCount(storage(), kTableFile);
  const long long length = platform::fileSystem().Lof(kTableFile);
  // Real division: 2000 bytes at a record length of 200 show 10, while 2100 would show 10.5.
  Label4.setCaption(platform::Str(static_cast<double>(length) / storage().recordLength));
  const CsvLineForm form(layoutOfTable());
  RecordNumberText number(1, u"");
  const auto beforeRecord = [&](long r) {
    platform::ui::DoEvents();
    if (run_.cancelled()) return false;
    // The text already starts at 1, so record 1 skips the step; at record 3 it has been stepped
    // twice.
    if (r > 1) number.countUp();
    Label2.setCaption(number.text());
    return true;
  };
  const auto makeLine = [&form](std::string_view record, Bytes& lines) {
    form.append(lines, record.substr(0, kRecordDataBytes));
  };
  // Giving up leaves before finish(), which only a complete export reaches.
  if (!exportRecordLines(csv, 1, count, beforeRecord, makeLine)) return false;
  csv.finish();
  return true;
}

// Run given up where it is yielding: its export file goes with it.
void FrmCSV::Command2_Click() {
  run_.cancel(*this);
}

}  // namespace zob
