#pragma once
// The numeric frequency distribution of one item over the designated records (all records
// without a range): a histogram of 15 classes with N, total, mean, both standard deviations,
// maximum, minimum and class width beside it, read aloud by any letter key E to Z. The user adds
// or removes a class, stretches or shrinks the bars, switches to the class table (also shown in
// the help viewer while speech is on), sets the chart's range by clicking "最大値=", steps to the
// next item with Enter, prints the form and saves the picture (frmBMP).
//
// The menu command shows the window; its load reads the cursor's item. The values are read from
// the table once per item: the class and height buttons work on what is held. Equal values ask
// for a chart range; the range never ends up empty. The window closes by Esc, its end button or
// its frame, and leaves the main window up to date.

#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/picturebox.h"
#include "speech/focus_announce.h"
#include "speech/key_table.h"
#include "stats_groups/numeric_distribution.h"

namespace zob {

class FrmDIST : public platform::ui::Form {
 public:
  FrmDIST();

  platform::ui::PictureBox Picture1{this, "Picture1"};
  platform::ui::CommandButton lblCR{this, "lblCR"};        // next item (Enter)
  platform::ui::CommandButton cmdCLUP{this, "cmdCLUP"};    // one class more
  platform::ui::CommandButton Command1{this, "Command1"};  // one class fewer
  platform::ui::CommandButton Command2{this, "Command2"};  // taller bars
  platform::ui::CommandButton Command3{this, "Command3"};  // lower bars
  platform::ui::CommandButton Command5{this, "Command5"};  // bar graph / table
  platform::ui::CommandButton Command4{this, "Command4"};  // print the form
  platform::ui::CommandButton Command7{this, "Command7"};  // save the picture
  platform::ui::CommandButton Command6{this, "Command6"};  // end (Esc)
  platform::ui::Label Label9{this, "Label9"};
  platform::ui::Label Label10{this, "Label10"};
  platform::ui::Label lblITEM{this, "lblITEM"};
  platform::ui::Label lblFILE{this, "lblFILE"};
  platform::ui::Label Label7{this, "Label7"};
  platform::ui::Label lblFST{this, "lblFST"};
  platform::ui::Label Label8{this, "Label8"};
  platform::ui::Label lblLST{this, "lblLST"};
  platform::ui::Label Label11{this, "Label11"};
  platform::ui::Label Label12{this, "Label12"};  // records whose cell was no number
  platform::ui::Label lblTOTAL{this, "lblTOTAL"};
  platform::ui::Label lblNT{this, "lblNT"};
  platform::ui::Label lblN{this, "lblN"};
  platform::ui::Label Label2{this, "Label2"};
  platform::ui::Label lblMEAN{this, "lblMEAN"};
  platform::ui::Label Label3{this, "Label3"};
  platform::ui::Label lblSD{this, "lblSD"};
  platform::ui::Label Label4{this, "Label4"};
  platform::ui::Label lblU{this, "lblU"};
  platform::ui::Label Label5{this, "Label5"};  // "最大値=": a click asks the chart's range
  platform::ui::Label lblMAX{this, "lblMAX"};
  platform::ui::Label Label6{this, "Label6"};
  platform::ui::Label lblMIN{this, "lblMIN"};
  platform::ui::Label Label1{this, "Label1"};
  platform::ui::Label lblWIDTH{this, "lblWIDTH"};

  // The distribution shown; read by tests and by the picture's saving.
  int distItem = 0;
  int distClassCount = 15;
  float heightFactor = 1.0f;
  double distMax = 0;
  double distMin = 0;
  long distFirstRecord = 0;
  long distLastRecord = 0;
  const std::vector<double>& itemValues() const { return itemValues_.values; }
  const DistributionClasses& classes() const { return classes_; }

  void Form_Load() override;
  void Form_Unload(int& cancel) override;
  void Form_KeyDown(int& keyCode, int& shift) override;
  void Form_KeyUp(int& keyCode, int& shift) override;
  // The spoken summary of the labels as they stand.
  void readup();
  void talkS(Text& kind);

  // The window's key table as the key guides read it.
  static KeyTableView keyView();

 protected:
  void design() override;

 private:
  enum class KeyStage { kFormDown, kButtonUp };
  using Key = KeyRow<FormKeyPress<FrmDIST>, KeyStage>;
  static std::span<const Key> keys();
  void cmdCLUP_Click();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command6_Click();
  void lblCR_Click();
  void Label5_Click();
  void loadDistribution(int item);
  void computeClasses();
  void askChartRangeForEqualValues();
  void drawHistogram();
  void drawAxes();
  void drawBars();
  void showFigures();
  void showNoFigures();
  void showRecordLabels();
  void toggleTable();
  void buttonKeyUp(int& keyCode, int& shift);

  ItemNumbers itemValues_;
  DistributionClasses classes_;
  FocusAnnouncer focus_;
};

// The window's default instance (loads it when it is not loaded).
FrmDIST& frmDIST();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<FrmDIST>& frmDISTSlot();

}  // namespace zob
