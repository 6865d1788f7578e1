#pragma once
// The block-list window "多記録、項目ﾌﾞﾛｯｸ指定": a list of record blocks (Text1) and one of item
// blocks (Text2), checked on Enter and handed to the use its opener named (blockListWindowFor):
//   kExtraction the main window's block extraction: the listed items of the listed records
//               written into a new table, then the choice of the table to go on with
//               (extractBlock);
//   kPrint      the data printing window: the lists stay in the boxes, the window stays open;
//   kGraph      the graph windows: the window closes and askGraphBlockLists returns the lists,
//               "" in both for Esc.
// An empty box is filled with the whole range on the first Enter (with a beep), and a second
// Enter goes on. What is typed is kept trimmed and in half width as it is typed.
//
// Expects the table open as file #1.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/textbox.h"
#include "speech/focus_announce.h"

namespace zob {

// What the window's opener does with the lists.
enum class BlockListUse { kExtraction, kPrint, kGraph };

// The record and item blocks a graph window asked for; both "" when the user cancelled.
struct BlockLists {
  Text records, items;
};

class FrmBROCK : public platform::ui::Form {
 public:
  platform::ui::Label Label1{this, "Label1"};  // the guide the opener sets
  platform::ui::Label Label2{this, "Label2"};
  platform::ui::TextBox Text1{this, "Text1"};  // record blocks
  platform::ui::Label Label3{this, "Label3"};
  platform::ui::TextBox Text2{this, "Text2"};              // item blocks
  platform::ui::CommandButton Command1{this, "Command1"};  // check and run (Enter)
  platform::ui::CommandButton Command2{this, "Command2"};  // cancel (Esc)

  FrmBROCK();
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_KeyDown(int& keyCode, int& shift) override;
  void Form_KeyUp(int& keyCode, int& shift) override;
  void talkS(Text& kind);

  // What the opener handed: set before the window loads (blockListWindowFor).
  BlockListUse use = BlockListUse::kExtraction;
  // What the user chose, for a graph window: set as the window closes.
  BlockLists chosen;

 protected:
  void design() override;

 private:
  void listChanged(platform::ui::TextBox& box, const Text& kind);
  void Command1_KeyUp(int keyCode, int shift);
  void Command1_Click();
  void Command2_Click();
  // Fills an empty box with the whole range, silently, and beeps.
  void fillEmptyBox(platform::ui::TextBox& box, const Text& wholeRange);
  // A list fault told, and the focus back on the box without a word.
  void refuse(platform::ui::TextBox& box, const Text& message, const Text& title);
  void extractBlock();

  bool fillingBox_ = false;  // Command1_Click fills an empty box: its change is not said
  FocusAnnouncer focus_;
};

// The window's default instance (loads it when it is not loaded).
FrmBROCK& frmBROCK();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<FrmBROCK>& frmBROCKSlot();
// The window handed its use, then loaded when it is not.
FrmBROCK& blockListWindowFor(BlockListUse use);

// The block lists for a graph window: the window shown modal until the user checks the lists
// (returned) or cancels (both "").
BlockLists askGraphBlockLists();

// The main window's block extraction: the window for it, job kBlockExtraction, the guide, the paced
// show and the focus in the record box. The caller makes sure the table has records.
void openBlockExtraction();

}  // namespace zob
