#pragma once
// The spoken reading of the text boxes in which the system shows and edits whole texts: the
// results-file viewer, the help viewer, the word editor and the output-file dialog's name box,
// each a rich text box named RichTextBox1 on its form. Up, Down, PageUp and PageDown read the
// caret line with its place in the text, Left and Right the character at the caret, Shift with
// an arrow the selection, Ctrl+PageDown the whole text while a selection exists, F12 the caret
// position, Shift+PageDown and Ctrl+Shift+S the box's guide sentence; an edit is described as an
// insertion, an overwrite or a deletion. Ctrl+Shift+A, Alt+N and Alt+M are left to the form.
//
// The boxes differ as their rows below say. A form holds a RichTextReading for its box, built
// with the box's row, and wires it once from its constructor. Speech follows the reading mode and
// the pacing, except the caret-line speech, which every such key release says. Nothing is
// thrown. The caret-line speech costs in proportion to the line, not the text.

#include "platform/text/encoding.h"
#include "platform/ui/controls.h"
#include "platform/ui/richtextbox.h"
#include "speech/key_table.h"

namespace zob {

using platform::Text;

struct RichBoxRow {
  // Said after "。" by Shift+PageDown and Ctrl+Shift+S.
  const char16_t* guide;
  // Announced after "､" when the box gets the focus (not by the name box, which has its own).
  const char16_t* focusName;
  // The box describes its edits against caretLineBefore, the caret line last seen.
  bool describesEdits;
  // The output-file dialog's name box: its vertical keys read the whole text; it turns yellow
  // with the dialog's execute button as the default button while it has the focus; the Shift key
  // alone reads its text; its caret line is "" while the program fills it.
  bool nameBox;
};

inline constexpr RichBoxRow kResultsFileBox{
    u"KEKK.txtがセットされているリッチテキストボックスです､リッチテキストボックス "
    u"なおKEKKA.TXTは原則として、追加される形で作成されていきます、もっとも最近の結果は最後の方"
    u"にあります。なお編集を加えて保存ボタンをクリックすれば、内容を変更できます",
    u"KEKKA閲覧編集リッチテキストボックス", true, false};
inline constexpr RichBoxRow kHelpBox{
    u"ヘルプファイルがセットされているリッチテキストボックスです､リッチテキストボックス",
    u"ヘルプ表示リッチテキストボックス", false, false};
inline constexpr RichBoxRow kWordEditorBox{
    u"項目のない表のテキストを編集しているリッチテキストボックスです､リッチテキストボックス",
    u"原稿編集リッチテキストボックス", true, false};
inline constexpr RichBoxRow kFileNameBox{
    u"出力ファイル名を入力するリッチテキストボックスです､　リッチテキストボックス "
    u"なお既にあるファイルと同一のファイル名を指定した場合は、追加される形で作成されます、従って"
    u"、この場合操作の結果は最後の方にあります。",
    u"出力ﾌｧｲﾙ名リッチテキストボックス", true, true};

class RichTextReading {
 public:
  // The box, and for the name box the dialog's execute button; both outlive this object.
  RichTextReading(platform::ui::RichTextBox& box, const RichBoxRow& row,
                  platform::ui::CommandButton* executeButton = nullptr);

  // Puts the handlers of the box's row on the box.
  void wire();

  // The caret line of the box (edit_phrases.h: caretLine); "" in the name box while the program
  // fills it.
  Text getCLineString() const;

  void RichTextBox1_GotFocus();
  void RichTextBox1_LostFocus();
  void RichTextBox1_KeyUp(int keyCode, int shift);
  void RichTextBox1_KeyPress(int keyAscii);
  void RichTextBox1_Change();

  // The line the next edit is described against; "" when the form loads.
  Text caretLineBefore;

  // The keys the box answers as it is typed in, as the key guides read them.
  static KeyTableView keyView();

 private:
  // Enter typed: the line it splits is what the change it makes is described against.
  enum class KeyStage { kBoxPress };
  using Key = KeyRow<FormKeyPress<RichTextReading>, KeyStage>;
  static std::span<const Key> keys();

  void sayGuide();
  void speakCaretLine();
  void rememberCaretLine();

  platform::ui::RichTextBox& box_;
  const RichBoxRow& row_;
  platform::ui::CommandButton* executeButton_;
};

}  // namespace zob
