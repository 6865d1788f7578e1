#pragma once
// The table design form "項目区切りの設定": the item count (Text1), the memo (Text2), the data
// file's name (Text3) and the design grid (Grid1) with its edit box itemin, one row per item with
// its name, alignment ("L" or "R") and width in bytes. Its opener hands it which (designWindowFor):
// a new table, a redesign of the open table, or the new table a CSV import fills.
//
// The opener sets the job on the sheet (kRedesign, kCsvRead, or none for a new table) and shows
// the form; the load disables the main window until the form
// is unloaded. The commit (Command1) writes the item-definition file and opens the table; in a
// redesign whose widths or alignments changed it first asks whether the records are rewritten
// to the new layout. The cancel (Command2, Esc) opens the table that was open again.
//
// A new table may start from another table's design: the reference button (Command3) opens a
// chooser of tables (Drive1, Dir1, File1) in which every table chosen, by the user or by a change
// of folder or drive, has its design copied into the grid and the item arrays, fileDrive and
// filePath pointed at it and the memo set to a copy stamp; Text3 then holds its folder, ready
// for the new table's name. A copy whose definition file cannot be read changes nothing.
//
// A redesign keeps the layout of the stored records from the load and, for every grid row, the
// stored item the row stands for, through every row inserted, deleted, added or dropped; the
// change test and the rewrite go by them. fileDrive and filePath change when a commit succeeds
// and when a design is copied.
//
// Speech, focus marks and keys of the boxes and buttons: design_form_speech.cpp.

#include <array>
#include <functional>

#include "design/design_rules.h"
#include "platform/ui/controls.h"
#include "platform/ui/file_lists.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "platform/ui/richtextbox.h"
#include "speech/file_chooser.h"
#include "speech/grid_cell_editor.h"
#include "speech/key_table.h"

namespace zob {

// The marker labels' colours: black beside the control that has the focus, light green otherwise.
inline constexpr long kMarkerBlack = 0;
inline constexpr long kMarkerGreen = 0xC0FFC0;

// What the form designs.
enum class DesignPurpose { kNewTable, kRedesign, kCsvTable };

class FrmDESIGN : public platform::ui::Form {
 public:
  platform::ui::Label Label1{this, "Label1"};
  platform::ui::RichTextBox Text1{this, "Text1"};  // the item count without item 0
  platform::ui::Label Label2{this, "Label2"};
  platform::ui::RichTextBox Text2{this, "Text2"};  // the memo
  platform::ui::Label Label10{this, "Label10"};
  platform::ui::RichTextBox Text3{this, "Text3"};  // drive, ":" and path of the data file
  platform::ui::Label Label3{this, "Label3"};
  platform::ui::Label Label5{this, "Label5"};
  platform::ui::CommandButton Command1{this, "Command1"};  // the commit
  platform::ui::CommandButton Command2{this, "Command2"};  // the cancel (Esc)
  platform::ui::CommandButton Command3{this, "Command3"};  // another table's design
  // the grid editor
  platform::ui::Label Label13{this, "Label13"};  // the backdrop of grid and box
  platform::ui::Grid Grid1{this, "Grid1"};
  platform::ui::Label Label8{this, "Label8"};  // the prompt of the current cell
  platform::ui::RichTextBox itemin{this, "itemin"};
  platform::ui::Label Label9{this, "Label9"};  // the input mode, "挿入" or "上書"
  platform::ui::Label Label6{this, "Label6"};  // the editor's guide
  // The reference chooser of another table's design; hidden. Its drive names the drive of a
  // data file typed without one, its folder the folder of a new table's proposed name.
  platform::ui::Label Label7{this, "Label7"};
  platform::ui::DriveListBox Drive1{this, "Drive1"};
  platform::ui::DirListBox Dir1{this, "Dir1"};
  platform::ui::FileListBox File1{this, "File1"};
  // Marker labels beside the boxes and buttons, black while their control has the focus, for
  // whoever looks at the screen with the user.
  platform::ui::Label Label15{this, "Label15"};  // Text1
  platform::ui::Label Label14{this, "Label14"};  // Text2
  platform::ui::Label Label16{this, "Label16"};  // Text3
  platform::ui::Label Label4{this, "Label4"};    // Command1
  platform::ui::Label Label11{this, "Label11"};  // Command2
  platform::ui::Label Label12{this, "Label12"};  // Command3

  FrmDESIGN();
  void Form_Load() override;
  void Form_Unload(int& cancel) override;
  void Form_KeyDown(int& keyCode, int& shift) override;
  void Form_KeyUp(int& keyCode, int& shift) override;
  // The form's announcer of its active control; silent while focusSpeechMuted is 1.
  void talkS(Text& kind);
  // The line of the active box that holds the caret; "" when no box is active.
  Text getCLineString() const;
  // Hides the reference chooser (its caption and three lists), nothing else.
  void unvisible();
  // The grid, Text1, Text2 and Text3 filled from the item arrays after a copy of another
  // table's design, the memo set to the copy stamp.
  void fillDesignGrid();

  // The form's variables; they outlive an unload.
  DesignPurpose purpose = DesignPurpose::kNewTable;  // what the opener handed (designWindowFor)
  // kCsvTable: once the form has closed on the table made (true) or given up (false), the
  // opener takes over; `tableIsNew` when no table had that name (the import then makes it).
  std::function<void(bool tableMade, bool tableIsNew)> csvDesignEnded;
  GridCellEditor gridEditor;  // its mode: 1 "挿入": a cell's text comes into the box; 0 "上書"
  int focusSpeechMuted = 0;   // 1: talkS says nothing
  int changeSpeechMuted = 0;  // 1: the boxes' change speech says nothing
  int countBoxActive = 0;     // 1 from the count box's focus until it accepts a count
  int skipNextFocus = 0;      // 1 after the count box took the focus back
  int redrawnOnce = 0;        // 1 after the first accepted count rebuilt the grid
  int savedSpeechMode = 0;
  // The caret line of the focused box as the change speech last saw it.
  Text lastLineText;
  // The reference chooser as its button last left it: 1 open. The edit box sets it to 1 when it
  // gets the focus and to 0 when it loses it.
  int chooserOpen = 0;
  // The reference chooser's lists (focusedList, driveAtFocus) and their standard handlers.
  FileChooser chooser;

  // The window's key table as the key guides read it.
  static KeyTableView keyView();

 protected:
  void design() override;

 private:
  enum class KeyStage {
    kIteminDown,
    kIteminPress,
    kIteminUp,
    kIteminReading,
    kText1Up,
    kText2Up,
    kText3Up,
    kButtonUp,
    kCommand3Up,
    kDir1Down,
    kFile1Up
  };
  using Key = KeyRow<FormKeyPress<FrmDESIGN>, KeyStage>;
  static std::span<const Key> keys();
  void switchEditMode();
  void enterCellQuietly();
  void reloadBoxAfterRowDeletion();
  void sayIteminWords();
  // load, unload, commit and cancel (frm_design.cpp)
  bool isRedesign() const;
  void layOutGrid(const Text& numberHeader = u"項目");
  void writeGridRow(int item);
  void fillNewTableDefaults();
  void keepStoredLayout();
  void redrawDesignGrid();
  void Command1_Click();
  void Command2_Click();
  void commitDesign();
  void cancelDesign();
  bool nameTheNewTable(Text& drive, Text& path);
  void splitNamedTable(const Text& name, Text& drive, Text& path) const;
  bool tableExists(const Text& drive, const Text& path) const;
  void noteWhetherTheNameIsFree();
  bool takenSinceSeenFree(const Text& drive, const Text& path) const;
  int askRewrite();
  void takeDesignFromGrid();
  bool importReplacesDefinition(const Text& drive, const Text& path) const;
  bool writeDefinitionFile(const Text& drive, const Text& path);
  bool openCommittedTable(const Text& drive, const Text& path);
  void showCommittedTable(bool tableIsNew);
  void reopenTableAfterCancel();
  void Text1_GotFocus();
  void Text1_LostFocus();
  void Text3_LostFocus();

  // focus, change and key speech of the boxes, buttons and edit box (design_form_speech.cpp)
  void wireSpeech();
  bool focusArrives();
  void markFocus(platform::ui::Control& control, platform::ui::Label& marker);
  void unmarkFocus(platform::ui::Control& control, platform::ui::Label& marker);
  void Text2_GotFocus();
  void Text2_LostFocus();
  void Text3_GotFocus();
  void enterNameBox();
  void buttonGotFocus(platform::ui::CommandButton& button, platform::ui::Label& marker);
  void speakLineChange();
  void setBoxText(platform::ui::RichTextBox& box, const Text& text);
  void Text1_KeyUp(int& keyCode, int& shift);
  void Text2_KeyUp(int& keyCode, int& shift);
  void Text3_KeyUp(int& keyCode, int& shift);
  void buttonKeyUp(int& keyCode, int& shift);
  void Command3_KeyUp(int& keyCode, int& shift);
  void sayCountBox();
  void sayMemoBox();
  void sayNameBox();
  void sayReferenceButton();
  void itemin_GotFocus();
  void itemin_LostFocus();
  void itemin_KeyUp(int keyCode, int shift);
  Text iteminWords() const;
  // 1 while F12's caret speech of that box runs: Text1, Text2, Text3, itemin.
  int keyUpBusy_[4] = {};

  // the reference chooser and the copy of another table's design (design_reference.cpp)
  ChooserSettings referenceChooserSettings();
  void wireReferenceChooser();
  void Command3_Click();
  void Drive1_Change();
  void Dir1_KeyDown(int& keyCode, int& shift);
  void enterHighlightedFolder();
  void Dir1_Change();
  void File1_GotFocus();
  void File1_KeyUp(int& keyCode, int& shift);
  void viewLastCopiedItems();
  void File1_Click();
  bool inCsvMode() const;
  void takeReferenceTabStops(bool opening);

  // the grid editor (design_grid_editor.cpp)
  void wireGridEditor();
  std::vector<DesignRow> gridRows() const;
  std::vector<int> rowSources() const;
  std::vector<DesignItem> designItems() const;
  void gridToDesign();
  void checkDesignGrid(Text& message);
  int designChanged() const;
  void promptDesignCell();
  void showCellPrompt();
  void numberDesignRow(int& row);
  void checkDesignCell(Text& message);
  bool rowIsEmpty(int row) const;
  void storeInCell(const Text& text);
  void enterCell();
  void itemin_KeyDown(int& keyCode, int& shift);
  void itemin_KeyPress(int& keyAscii);
  void itemin_MouseUp(int button);
  void Grid1_MouseUp(int button, int shift, float x, float y);
  void Grid1_RowColChange();
  void Label9_Click();
  bool leaveForNextRow();
  void nextRowKey();
  void copyRowKey();
  void previousRowKey();
  void addRowAtEnd();
  void scrollToShow(int row);
  void insertItemRow();
  void deleteItemRow();
  void takeRowsIntoArrays();
  void setCountBox();
  bool designIsFull() const;

  // What a redesign found stored: the records' layout and, for every item of the design (grid
  // row - 1), the stored item its text comes from; kNoSource for a row that is new.
  StoredLayout stored_;
  std::array<int, kMaxItems> source_{};
  // True while the commit or the cancel runs: a message or question they show takes the focus
  // from the box that has it, which is no leaving of the box by the user and checks nothing.
  bool buttonAtWork_ = false;
  // The new table (drive, ":", path) the name box last named while no table of that name was
  // there: one there at the commit was made since, by another run, and is not taken over.
  Text nameSeenFree_;
};

// The form's default instance (loads it when it is not loaded).
FrmDESIGN& frmDESIGN();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<FrmDESIGN>& frmDESIGNSlot();
// The form handed what it designs, then loaded when it is not.
FrmDESIGN& designWindowFor(DesignPurpose purpose,
                           std::function<void(bool tableMade, bool tableIsNew)> csvEnded = {});

}  // namespace zob
