// The item list: its lines and labels, what it says on arrival, on each line and on the repeat
// keys, and its three uses: handing a number to the box that asked, looking items up from the
// main window's menu (Enter goes to the cell box, the list stays), and a preview that only Esc
// closes.

#include "../sheet/sheet_test_fixture.h"
#include "speech/frm_item_list.h"
#include "speech/speech_state.h"
#include "speech/text_input_dialog.h"

namespace zob {
namespace {

using platform::Text;

constexpr char16_t kMoveGuide[] = u"ﾔｼﾞﾙｼｷ-ﾃﾞ ｺｳﾓｸﾘｽﾄｦ ｲﾄﾞｳｽﾙﾄ ｺｳﾓｸﾒｲ､ﾊｲﾁ､ｺｳﾓｸﾊﾊﾞ､ｶﾞ､ﾖﾐｱｹﾞﾗﾚﾏｽ";

TEST(ItemListLine, NumberNameWidthAndAlignmentInFixedFields) {
  struct Case {
    int item;
    Text name;
    int width;
    Text align;
    Text line;
  };
  std::vector<Case> cases = {
      {2, u"住所", 40, u"L", u" 2  住所" + Text(26, u' ') + u" 40  L"},
      {254, u"ID", 6, u"R", u" 254ID" + Text(28, u' ') + u" 6   R"},
      {0, Text(16, u'長'), 100, u"R", u" 0  " + Text(15, u'長') + u" 100 R"},
      {1, u"abcdefghijklmnopqrstuvwxyz0123456789", 8, u"L",
       u" 1  abcdefghijklmnopqrstuvwxyz0123 8   L"},
      // byte 30 falls inside the last 長: it gives way to a blank
      {3, u"a" + Text(15, u'長'), 4, u"L", u" 3  a" + Text(14, u'長') + u"  4   L"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(itemListLine(c.item, c.name, c.width, c.align), c.line) << c.item;
  }
}

TEST(ItemListAnswer, TheNumberInPlaceOfTheTextOrAReferenceAfterIt) {
  struct Case {
    ItemListWrite write;
    Text box;
    int item;
    Text written;
  } cases[] = {
      {ItemListWrite::kNumber, u"12", 5, u"5"},
      {ItemListWrite::kNumber, u"", -1, u"-1"},
      {ItemListWrite::kReference, u"", 7, u"@7"},
      {ItemListWrite::kReference, u"(@1+", 12, u"(@1+@12"},
      {ItemListWrite::kReference, u"3*", -1, u"3*@-1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(itemListAnswer(c.write, c.box, c.item), c.written) << platform::toUtf8(c.box);
  }
}

// The table "t" (items ID, 名前, 住所, 電話; memo "memo") open in the main window.
class ItemList : public SheetTest {
 protected:
  void SetUp() override {
    SheetTest::SetUp();
    writeItems("t",
               {{u"ID", u"R", 6}, {u"名前", u"L", 10}, {u"住所", u"L", 40}, {u"電話", u"L", 12}},
               {platform::toBytes(u"     1山田")});
    begin(u"t.txt");
    s().wait(1);
  }
  FrmItemList& list() { return frmItemListSlot().object(); }
  bool listLoaded() const { return frmItemListSlot().isLoaded(); }
  platform::ui::Control* focusedAnywhere() { return s().runtime().focusedControl(); }
};

TEST_F(ItemList, ListsTheItemsUnderThePathMemoAndCountAndSaysSoOnArrival) {
  s().key("Ctrl+L");
  ASSERT_TRUE(listLoaded());
  FrmItemList& l = list();
  EXPECT_EQ(s().runtime().activeForm(), &l);
  EXPECT_EQ(l.Caption(), u"項目一覧");
  EXPECT_EQ(l.Label1.Caption(), u"項目数");
  EXPECT_EQ(l.Label2.Caption(), u"T:\\t.txt");
  EXPECT_EQ(l.Label3.Caption(), u"3");
  EXPECT_EQ(l.Label4.Caption(), u"memo");
  ASSERT_EQ(l.List1.ListCount(), 4);
  EXPECT_EQ(l.List1.List(2), u" 2  住所" + Text(26, u' ') + u" 40  L");
  EXPECT_EQ(l.List1.ListIndex(), -1);
  EXPECT_EQ(focusedAnywhere(), &l.List1);
  EXPECT_EQ(lastSaid(),
            u"ｺｳﾓｸﾘｽﾄﾎﾞｯｸｽ。ｺｳﾓｸｲﾁﾗﾝﾌｫｰﾑがﾋｮｳｼﾞｻﾚﾏｼﾀ｡T:\\t.txt､memoｺｳﾓｸ数3､ｺｳﾓｸｽｳｲﾁﾗﾝ｡" +
                Text(kMoveGuide) + u".CRﾃﾞ,ｼﾃｲ､escﾃﾞｸﾛ-ｽﾞﾃﾞｽ。｡.");
  s().key("Esc");
}

TEST_F(ItemList, SaysEachLineItsShortDescriptionItsGuideAndItsButtons) {
  s().key("Ctrl+L");
  const Text shortDescription =
      u"T:\\t.txt.memoｺｳﾓｸ数3､ｺｳﾓｸｽｳｲﾁﾗﾝ｡" + Text(kMoveGuide) + u"､ｺｳﾓｸﾘｽﾄﾎﾞｯｸｽ。｡.";
  struct Step {
    const char* key;
    Text said;
  };
  const std::vector<Step> steps = {
      {"Down", u"0  ID" + Text(28, u' ') + u" 6   R ､項目ﾘｽﾄﾎﾞｯｸｽ。｡."},
      {"Down", u"1  名前" + Text(26, u' ') + u" 10  L ､項目ﾘｽﾄﾎﾞｯｸｽ。｡."},
      {"Shift+PageDown", shortDescription},
      {"Ctrl+Shift+S", shortDescription},
      {"Ctrl+Shift+A", u"項目一覧。｡."},
      {"Shift+Insert", u""},  // the list pastes nothing, so it keeps no clipboard of its own
      {"Tab", u"戻るｺﾏﾝﾄﾞﾎﾞﾀﾝ。｡."},
      {"Shift+PageDown", u"戻るｺﾏﾝﾄﾞﾎﾞﾀﾝ。｡."},
      {"Tab", u"消去戻る(esc)ｺﾏﾝﾄﾞﾎﾞﾀﾝ。｡."},
      {"Ctrl+Shift+S", u"消去戻る(esc)ｺﾏﾝﾄﾞﾎﾞﾀﾝ。｡."},
  };
  for (const Step& step : steps) EXPECT_EQ(saidOn(step.key), step.said) << step.key;
  s().key("Esc");
}

TEST_F(ItemList, FromTheMenuEnterGoesToTheCellBoxAndOnlyEscClosesTheList) {
  s().key("Ctrl+L");
  s().key("Down");
  s().key("Down");
  s().key("Enter");
  EXPECT_TRUE(listLoaded());
  EXPECT_TRUE(list().Visible());
  EXPECT_EQ(focusedAnywhere(), &f().txtinputbox);
  EXPECT_EQ(f().txtinputbox.Text(), u"");
  EXPECT_EQ(speech().dialogAnswer, 0);

  s().click(list().List1);
  EXPECT_EQ(list().List1.ListIndex(), 1);  // still the list it was
  s().key("Esc");
  EXPECT_FALSE(listLoaded());
  EXPECT_EQ(focusedAnywhere(), &f().txtinputbox);

  s().key("Ctrl+L");  // each opening lists the items afresh
  s().key("Down");
  s().key("Enter");
  s().key("Ctrl+L");
  EXPECT_EQ(list().List1.ListIndex(), -1);
  EXPECT_EQ(focusedAnywhere(), &list().List1);
  s().key("Esc");
}

TEST_F(ItemList, ABoxThatAsksGetsTheChosenNumberAndTheListCloses) {
  s().key("Ctrl+L");  // a look-up list already open gives way to the one the box opens
  s().key("Enter");
  s().call([] { askText(u"項目番号", u"", u"12"); });
  s().key("Ctrl+L");
  EXPECT_EQ(s().runtime().modalForm(), &list());
  s().key("Down");
  s().key("Down");
  s().key("Enter");
  EXPECT_FALSE(listLoaded());
  EXPECT_EQ(frmTin().Text1.Text(), u"1");
  EXPECT_EQ(speech().dialogAnswer, 0);
  EXPECT_EQ(focusedAnywhere(), &frmTin().Text1);
  s().key("Esc");
}

TEST_F(ItemList, APreviewIgnoresEnterAndClosesOnEsc) {
  s().call([] { showItemListForViewing(); });
  ASSERT_EQ(s().runtime().modalForm(), &list());
  EXPECT_FALSE(list().Command2.Enabled());
  s().key("Down");
  s().key("Enter");
  EXPECT_EQ(s().runtime().modalForm(), &list());
  s().key("Esc");
  EXPECT_FALSE(listLoaded());
  EXPECT_EQ(speech().dialogAnswer, 0);
}

}  // namespace
}  // namespace zob
