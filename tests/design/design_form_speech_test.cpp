// The design form by ear, on the new-table defaults: what each box, button and the grid's edit
// box says when it gets the focus, the colours and markers that go with the focus, what the
// boxes say as the user types and as keys are released, the repeat and guide keys, and the
// silence after a refused count.

#include <functional>

#include "design_fixture.h"
#include "speech/speech.h"
#include "storage/storage_state.h"
#include "support/said.h"

namespace zob {
namespace {

constexpr long kYellow = 0xFFFF;
constexpr long kWhite = 0xFFFFFF;

const Text kEditBoxGuide =
    u"　項目区切り設定ヒョウ入力テキストボックス.入力ごはリターンキーをたたいてください。";

class DesignFormSpeech : public DesignFormTest {
 protected:
  void open() {
    begin(u"");
    s().wait(1);
    openNewTableForm();
    s().wait(1);
  }
  // The edit box's focus words for the cell it stands on.
  Text editBoxWords(const Text& box, const Text& prompt) {
    return box + u".。" + prompt + u"､" + kEditBoxGuide;
  }
  std::optional<Text> newSpeech(size_t before) {
    if (s().journal().size() == before) return std::nullopt;
    return s().journal().back();
  }
  void speechOff() {
    s().call([] { speech().speechMode = 0; });
  }
};

// Tab goes round the form in its tab order; each control says what it is, turns yellow (a
// button does not) and blackens its marker, and the control left goes back to white and green.
TEST_F(DesignFormSpeech, EachControlSaysWhatItIsAndIsMarkedWhileItHasTheFocus) {
  struct Stop {
    platform::ui::Control* control;
    platform::ui::Label* marker;
    std::function<Text()> words;
  };
  for (bool speaking : {true, false}) {
    SCOPED_TRACE(speaking ? "speech on" : "speech off");
    open();
    if (!speaking) speechOff();
    FrmDESIGN& form = d();
    const Stop stops[] = {
        {&form.Command1, &form.Label4, [] { return Text(u"決定ｺﾏﾝﾄﾞﾎﾞﾀﾝ"); }},
        {&form.Text1, &form.Label15,
         [] { return Text(u" 9　、コウモクスウ記入用リッチテキストボックス"); }},
        {&form.itemin, &form.Label13,
         [this] { return editBoxWords(u"ID No", u"項目0の項目名を記入してください"); }},
        {&form.Command3, &form.Label12, [] { return Text(u"他ﾌｧｲﾙ参照.on/offｺﾏﾝﾄﾞﾎﾞﾀﾝ"); }},
        {&form.Text2, &form.Label14,
         [&form] { return form.Text2.Text() + u"、ﾋｮｳﾒﾓ記入用リッチテキストボックス"; }},
        {&form.Command2, &form.Label11, [] { return Text(u"中止(ESC)ｺﾏﾝﾄﾞﾎﾞﾀﾝ"); }},
        {&form.Text3, &form.Label16,
         [] { return Text(u"T:\\NoName、ファイル名記入用リッチテキストボックス"); }},
    };
    const Stop* left = nullptr;
    for (const Stop& stop : stops) {
      SCOPED_TRACE(stop.control->name());
      const size_t before = s().journal().size();
      s().key("Tab");
      s().wait(1);
      ASSERT_EQ(focused(), stop.control);
      if (speaking) {
        EXPECT_EQ(lastSaid(), said(stop.words()));
      } else {
        EXPECT_EQ(s().journal().size(), before);
      }
      auto* box = dynamic_cast<platform::ui::TextBox*>(stop.control);
      if (box) {
        EXPECT_EQ(box->BackColor(), kYellow);
      }
      EXPECT_EQ(stop.marker->BackColor(), kMarkerBlack);
      if (left) {
        if (auto* leftBox = dynamic_cast<platform::ui::TextBox*>(left->control)) {
          EXPECT_EQ(leftBox->BackColor(), kWhite);
        }
        EXPECT_EQ(left->marker->BackColor(), kMarkerGreen);
      }
      left = &stop;
    }
    EXPECT_EQ(d().Text1.Text(), u"9") << "the count as it was taken";
    EXPECT_EQ(d().itemin.Text(), u"ID No");
    s().end();
  }
}

// Shift+PageDown (or Ctrl+Shift+S) on a control says it again with its guide; Shift+Ctrl+A says
// the form's guide wherever the focus is.
TEST_F(DesignFormSpeech, TheRepeatKeysSayTheControlAgainAndShiftCtrlAAllOfTheForm) {
  const Text formGuide =
      u"項目区切りの設定。ﾌｧｲﾙﾒｲ、項目数を入力した後、各こうもくの項目名、データの配置をＲまたはＬ"
      u"で、項目幅をバイトすうで記入してください。コウモクメイ、ハバ、配置の場合、ﾃｷｽﾄを入力のあと"
      u"、ﾘﾀｰﾝキーを叩くと、記入項目が順次移動します。その他のコウモクでは、入力のあと、タブキ－を"
      u"使って、書き込みコウモクを移動して下さい。他ﾌｧｲﾙの項目設定を参照したい場合は、他ﾌｧｲﾙ参照"
      u"ﾎﾞﾀﾝを押してください。ﾄﾞﾗｲﾌﾞ、ﾌｫﾙﾀﾞとともに、ﾌｧｲﾙﾘｽﾄﾎﾞｯｸｽが開かれるので、矢印キーでﾌｧｲﾙ"
      u"を移動し、再度、他ﾌｧｲﾙ参照ﾎﾞﾀﾝｦ押してください。項目データがコピーされ、項目記入に戻ります"
      u"。";
  struct Case {
    int tabs;  // from the name box
    Text words;
  };
  const Case cases[] = {
      {0,
       u"ファイル名を記入して下さい。拡張子をつけないでください。､　リッチテキストボックス。なお"
       u"、現在、T:\\NoNameが記入されています"},
      {1, u"決定ｺﾏﾝﾄﾞﾎﾞﾀﾝ"},
      {2,
       u"コウモクスウを記入するリッチテキストボックスです､項目番号ゼロ番を除いたコウモクスウを"
       u"入力してください､、リッチテキストボックス "},
      {3, u"ID No.。項目0の項目名を記入してください､" + kEditBoxGuide},
      {4,
       u"他ﾌｧｲﾙ参照.on/off　コマンドボタン.　ボタンを押すと、参照したいファイルのリストが開か"
       u"れます、参照したいファイルをファイルリストで選び、再度このボタンをクリックすると、項目"
       u"設定グリッドが埋まります。なおえらぶ際には、ファイルの項目設定状況をctrl+Lの項目一覧機"
       u"能で確認できます。"},
      {5,
       u"作成するﾌｧｲﾙの説明など、ﾒﾓを記入するリッチテキストボックスです､　リッチテキストボック"
       u"ス 　なお、現在以下の内容が表示されています。03-05-2024 09:00:01作成"},
      {6, u"中止(ESC)ｺﾏﾝﾄﾞﾎﾞﾀﾝ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tabs);
    for (const char* key : {"Shift+PageDown", "Ctrl+Shift+S"}) {
      SCOPED_TRACE(key);
      open();
      for (int tab = 0; tab < c.tabs; ++tab) s().key("Tab");
      s().wait(1);
      s().key(key);
      EXPECT_EQ(lastSaid(), said(c.words));
      s().wait(1);
      s().key("Ctrl+Shift+A");
      EXPECT_EQ(lastSaid(), said(formGuide));
      s().end();
    }
  }
}

// A change of one character is said by the character's name; a longer one as it is. The name box
// compares its first change with its whole text, the count and edit boxes with an empty line.
TEST_F(DesignFormSpeech, EachEditOfTheCaretLineIsSaid) {
  struct Case {
    const char* what;
    int tabs;  // from the name box
    std::function<void()> edit;
    Text words;
  };
  const Case cases[] = {
      {"a letter typed at the end of the name", 0, [this] { s().type(u"a"); }, u"ｺﾓｼﾞｴｰ"},
      {"a letter deleted from the end of the name", 0, [this] { s().key("Backspace"); },
       u"ｺﾓｼﾞｲｰ 削除"},
      {"a digit typed into the count box, against an empty line", 2, [this] { s().type(u"1"); },
       u"1 9"},
      {"a letter typed into the edit box, against an empty line", 3, [this] { s().type(u"x"); },
       u"xID No"},
      {"a second letter, against the line the first left", 3,
       [this] {
         s().type(u"x");
         s().wait(1);
         s().type(u"y");
       },
       u"ｺﾓｼﾞﾜｲ 挿入"},
      {"the user's own text pasted with Shift+Ins, said as it is", 3,
       [this] {
         s().call([] { speech().savedClipText = u"xyz"; });
         s().key("Shift+Insert");
       },
       u"xyzID No"},
      {"the user's own text pasted after a first edit", 3,
       [this] {
         s().type(u"x");
         s().wait(1);
         s().call([] { speech().savedClipText = u"yz"; });
         s().key("Shift+Insert");
       },
       u"yz 挿入"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open();
    for (int tab = 0; tab < c.tabs; ++tab) s().key("Tab");
    s().wait(1);
    c.edit();
    EXPECT_EQ(lastSaid(), said(c.words));
    s().end();
  }
}

// What a released key reads in the edit box (on "ID No", caret at its start) and in the boxes.
TEST_F(DesignFormSpeech, AReleasedKeyReadsTheTextTheCaretOrTheSelection) {
  struct Case {
    const char* what;
    int tabs;  // from the name box: 3 the edit box, 5 the memo box
    std::function<void()> keys;
    std::optional<Text> words;  // nothing when the keys say nothing new
  };
  const Case cases[] = {
      {"Down reads the cell reached", 3, [this] { s().key("Down"); }, u"item. 1。｡."},
      {"Down on an empty cell says 空行", 3,
       [this] {
         s().key("Insert");  // 上書: a cell entered leaves the box empty
         s().key("Down");
       },
       u"空行。｡."},
      {"PageDown reads the whole text", 3, [this] { s().key("PageDown"); }, u"ID No。｡."},
      {"Right reads the character at the caret", 3, [this] { s().key("Right"); }, u"ｵｵﾓｼﾞﾃﾞｨｰ"},
      {"a second Right within the pacing interval is not said", 3,
       [this] {
         s().key("Right");
         s().key("Right");
       },
       u"ｵｵﾓｼﾞﾃﾞｨｰ"},
      {"Shift+Right reads the selection", 3, [this] { s().key("Shift+Right"); },
       u"I。ｶﾞｾﾝﾀｸｻﾚﾃｲﾏｽ."},
      {"the Shift key itself reads the whole text", 3,
       [this] {
         s().down("Shift");
         s().down("Right");
         s().up("Right");
         s().wait(1);
         s().up("Shift");
       },
       u"ID No"},
      {"Ctrl+PageDown with a selection reads the whole text", 3,
       [this] {
         s().key("Shift+Right");
         s().wait(1);
         s().key("Ctrl+PageDown");
       },
       u"ID No"},
      {"Ctrl+PageDown without a selection says nothing", 3, [this] { s().key("Ctrl+PageDown"); },
       std::nullopt},
      {"F12 says where the caret is", 3, [this] { s().key("F12"); },
       u"先頭ぎょう 1もじめキャレットID No"},
      {"Down in the memo box reads the memo", 5, [this] { s().key("Down"); },
       u"03-05-2024 09:00:01作成。｡."},
      {"Left at the end of the name box reads the last character", 0, [this] { s().key("Left"); },
       u"ｺﾓｼﾞｲｰ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open();
    for (int tab = 0; tab < c.tabs; ++tab) s().key("Tab");
    s().wait(1);
    const size_t before = s().journal().size();
    c.keys();
    EXPECT_EQ(newSpeech(before), c.words ? std::optional<Text>(said(*c.words)) : std::nullopt);
    s().end();
  }
}

// The count box takes the focus back after a refused count: the control the user tabbed to
// neither speaks nor changes colour, the box shows the count in force, and the next move into
// the edit box is said as any other.
TEST_F(DesignFormSpeech, AfterARefusedCountTheControlTabbedToStaysSilentOnce) {
  open();
  s().key("Tab");
  s().key("Tab");
  typeName(u"255");
  s().key("Tab");
  ASSERT_TRUE(frmOKSlot().isLoaded());
  const size_t before = s().journal().size();
  s().key("Enter");
  EXPECT_EQ(focused(), &d().Text1);
  EXPECT_EQ(d().Text1.Text(), u" 9");
  EXPECT_EQ(d().itemin.BackColor(), kWhite);
  EXPECT_EQ(d().Label13.BackColor(), kMarkerGreen);
  for (size_t i = before; i < s().journal().size(); ++i)
    EXPECT_EQ(s().journal()[i].find(u"項目区切り設定ヒョウ"), Text::npos) << "the edit box spoke";

  typeName(u"3");
  s().wait(1);
  s().key("Tab");
  EXPECT_EQ(focused(), &d().itemin);
  EXPECT_EQ(d().itemin.BackColor(), kYellow);
  EXPECT_EQ(lastSaid(), said(editBoxWords(u"ID No", u"項目0の項目名を記入してください")));
  EXPECT_EQ(storage().itemCount, 3);
}

}  // namespace
}  // namespace zob
