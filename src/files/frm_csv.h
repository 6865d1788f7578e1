#pragma once
// The CSV export window "CSVファイルの作成": Run (Command1) writes every record of the open table,
// whatever range is designated, as a line of the CSV file beside it (the table's name with
// ".csv"): each item's cell as stored between double quotes, a comma after every field, CR LF.
// Run can be pressed once per showing; Cancel (Command2, Esc) closes the window at any time,
// also while Run is writing, and then the export is given up: an earlier export of that name
// stays as it was.

#include "files/table_export.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "speech/focus_announce.h"

namespace zob {

class FrmCSV : public platform::ui::Form {
 public:
  FrmCSV();

  platform::ui::Label Label1{this, "Label1"};
  platform::ui::Label Label2{this, "Label2"};  // the record being written
  platform::ui::Label Label3{this, "Label3"};
  platform::ui::Label Label4{this, "Label4"};  // the number of records
  platform::ui::CommandButton Command1{this, "Command1"};
  platform::ui::CommandButton Command2{this, "Command2"};

  void Form_Load() override;
  void Form_KeyDown(int& keyCode, int& shift) override;
  // Run's writing, up to the complete export in its place: false when Cancel gave it up while
  // it yielded. Failures of the files throw platform::RuntimeError.
  bool writeExport();

 protected:
  void design() override;

 private:
  void Command1_Click();
  void Command2_Click();

  ExportRun run_;
  FocusAnnouncer focus_;
};

// The window's default instance (loads it when it is not loaded).
FrmCSV& frmCSV();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<FrmCSV>& frmCSVSlot();

}  // namespace zob
