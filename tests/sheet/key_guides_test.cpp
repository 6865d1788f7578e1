// The key-guide screens: every key button's caption, label and spoken text in tab order, checked
// against a transcription of the screens kept here apart from the forms' own tables; the back
// buttons, Esc from any key, the guide keys, and silence with speech off.

#include "sheet/key_guides.h"

#include "sheet/form1.h"
#include "speech/speech_test_fixture.h"

namespace zob {
namespace {

// One key button of a guide with the label beside it. The rows of a table stand in tab order,
// because the test walks through them with Tab.
struct ExpectedKey {
  // Compared letter for letter with the control's name, so the small c of command39 in the Ctrl
  // table matters.
  const char* button;
  const char16_t* caption;
  // The name of the label control, looked up on the form. Several buttons may share one label, as
  // the four arrow keys of the Ctrl screen share Label21.
  const char* label;
  const char16_t* function;
  // Written out in full because it can't be built from the caption: the key before the plus
  // differs from row to row, and some captions are spoken in other words.
  const char16_t* spoken;  // before the end mark
};

// Tab order is not the order of the button numbers: Command19 follows Command12, and Command13
// comes after Command21. The two arrow captions are spoken as words here, while the Ctrl table has
// the arrow signs themselves in the spoken text.
const ExpectedKey kAltKeys[] = {
    {"Command1", u"F", "Label3", u"ﾌｧｲﾙﾒﾆｭｰ(読み込み.印字等)",
     u"ｱﾙﾄﾌﾟﾗｽ  F。ﾌｧｲﾙﾒﾆｭｰ(読み込み.印字等)"},
    {"Command2", u"J", "Label4", u"項目移動ﾒﾆｭｰ", u"ｱﾙﾄﾌﾟﾗｽ  J。項目移動ﾒﾆｭｰ"},
    {"Command3", u"Y", "Label5", u"ｸﾘｯﾌﾟ貼り付けﾒﾆｭｰ", u"ｱﾙﾄﾌﾟﾗｽ  Y。ｸﾘｯﾌﾟ貼り付けﾒﾆｭｰ"},
    {"Command4", u"K", "Label6", u"表ﾃﾞｻﾞｲﾝの変更ﾒﾆｭｰ", u"ｱﾙﾄﾌﾟﾗｽ  K。表ﾃﾞｻﾞｲﾝの変更ﾒﾆｭｰ"},
    {"Command5", u"H", "Label7", u"編集1ﾒﾆｭｰ(記録や項目の挿入削除)",
     u"ｱﾙﾄﾌﾟﾗｽ  H。編集1ﾒﾆｭｰ(記録や項目の挿入削除)"},
    {"Command6", u"E", "Label8", u"編集2ﾒﾆｭｰ(文字変換、置換､並べ替え等)",
     u"ｱﾙﾄﾌﾟﾗｽ  E。編集2ﾒﾆｭｰ(文字変換、置換､並べ替え等)"},
    {"Command7", u"S", "Label9", u"統計処理ﾒﾆｭｰ", u"ｱﾙﾄﾌﾟﾗｽ  S。統計処理ﾒﾆｭｰ"},
    {"Command8", u"P", "Label10", u"その他ﾃﾞｰﾀ利用ﾒﾆｭｰ(採点､宛名ｼｰﾙ)",
     u"ｱﾙﾄﾌﾟﾗｽ  P。その他ﾃﾞｰﾀ利用ﾒﾆｭｰ(採点､宛名ｼｰﾙ)"},
    {"Command9", u"O", "Label11", u"ﾊﾞﾘｴｰｼｮﾝﾌｧｲﾙ作成ﾒﾆｭｰ(抽出､並べ替えﾌｧｲﾙ等)",
     u"ｱﾙﾄﾌﾟﾗｽ  O。ﾊﾞﾘｴｰｼｮﾝﾌｧｲﾙ作成ﾒﾆｭｰ(抽出､並べ替えﾌｧｲﾙ等)"},
    {"Command10", u"T", "Label12", u"電話ﾒﾆｭｰ", u"ｱﾙﾄﾌﾟﾗｽ  T。電話ﾒﾆｭｰ"},
    {"Command11", u"L", "Label13", u"ｷｰ操作一覧等ﾒﾆｭｰ", u"ｱﾙﾄﾌﾟﾗｽ  L。ｷｰ操作一覧等ﾒﾆｭｰ"},
    {"Command12", u"Z", "Label14", u"ﾍﾙﾌﾟﾒﾆｭｰ", u"ｱﾙﾄﾌﾟﾗｽ  Z。ﾍﾙﾌﾟﾒﾆｭｰ"},
    {"Command19", u"G", "Label21", u"常時表示項目の読み上げ(ﾃﾞｰﾀ入力場面のみ)",
     u"ｱﾙﾄﾌﾟﾗｽ  G。常時表示項目の読み上げ(ﾃﾞｰﾀ入力場面のみ)"},
    {"Command26", u"N", "Label25", u"現在ｾﾙﾃｷｽﾄ読み上げ", u"ｱﾙﾄﾌﾟﾗｽ  N。現在ｾﾙﾃｷｽﾄ読み上げ"},
    {"Command27", u"M", "Label26", u"現在行ﾃｷｽﾄ読み上げ", u"ｱﾙﾄﾌﾟﾗｽ  M。現在行ﾃｷｽﾄ読み上げ"},
    {"Command24", u"↓", "Label24", u"記録範囲指定開始", u"ｱﾙﾄﾌﾟﾗｽｼﾀﾔｼﾞﾙｼ。記録範囲指定開始"},
    {"Command25", u"↑", "Label24", u"記録範囲指定開始", u"ｱﾙﾄﾌﾟﾗｽｳｴﾔｼﾞﾙｼ。記録範囲指定開始"},
    {"Command21", u"F12", "Label29", u"現在入力ﾃｷｽﾄｷｬﾚｯﾄ位置",
     u"ﾌｧﾝｸｼｮﾝ  F12。現在入力ﾃｷｽﾄｷｬﾚｯﾄ位置"},
    {"Command13", u"A", "Label15", u"ﾌｫｰｶｽのあるﾌｫｰﾑのﾀｲﾄﾙ読み上げ､ﾌｫｰﾑの説明｡全ﾌｫｰﾑでｻﾎﾟｰﾄ",
     u"ｼﾌﾄﾌﾟﾗｽｺﾝﾄﾛｰﾙ  A。ﾌｫｰｶｽのあるﾌｫｰﾑのﾀｲﾄﾙ読み上げ､ﾌｫｰﾑの説明｡全ﾌｫｰﾑでｻﾎﾟｰﾄ"},
    {"Command14", u"S", "Label16",
     u"入力場面では､ﾌｫｰｶｽのあるｺﾝﾄﾛｰﾙの種類､状態よみあげと教示｡範囲指定中では､いまの範囲指定状態を､"
     u"項目番号と記録番号で案内",
     u"ｼﾌﾄﾌﾟﾗｽｺﾝﾄﾛｰﾙ  "
     u"S。入力場面では､ﾌｫｰｶｽのあるｺﾝﾄﾛｰﾙの種類､状態よみあげと教示｡範囲指定中では､いまの範囲指定状態"
     u"を､項目番号と記録番号で案内"},
    {"Command15", u"D", "Label17",
     u"入力場面では､既存のｾﾙ内のﾃﾞｰﾀ読み上げ｡範囲指定中でも､いまの範囲指定ｶｰｿﾙのある項目の内容を読"
     u"む",
     u"ｼﾌﾄﾌﾟﾗｽｺﾝﾄﾛｰﾙ  "
     u"D。入力場面では､既存のｾﾙ内のﾃﾞｰﾀ読み上げ｡範囲指定中でも､いまの範囲指定ｶｰｿﾙのある項目の内容を"
     u"読む"},
    {"Command16", u"Q", "Label23",
     u"編集中のﾌｧｲﾙ名､記録数等を読み上げ・範囲指定中では範囲指定操作中に範囲指定内の全ﾃｷｽﾄを読む",
     u"ｼﾌﾄﾌﾟﾗｽｺﾝﾄﾛｰﾙ  "
     u"Q。編集中のﾌｧｲﾙ名､記録数等を読み上げ・範囲指定中では範囲指定操作中に範囲指定内の全ﾃｷｽﾄを読"
     u"む"},
    {"Command17", u"W", "Label19", u"いまのｾﾙの記録番号読み上げ",
     u"ｼﾌﾄﾌﾟﾗｽｺﾝﾄﾛｰﾙ  W。いまのｾﾙの記録番号読み上げ"},
    {"Command18", u"E", "Label20", u"書き込み項目の指定状態､入力字数制限状態の音声案内",
     u"ｼﾌﾄﾌﾟﾗｽｺﾝﾄﾛｰﾙ  E。書き込み項目の指定状態､入力字数制限状態の音声案内"},
    {"Command20", u"R", "Label22", u"今のｾﾙの項目番号、項目名､配置の音声案内",
     u"ｼﾌﾄﾌﾟﾗｽｺﾝﾄﾛｰﾙ  R。今のｾﾙの項目番号、項目名､配置の音声案内"},
};

// Command18 and Command19 show 3 and 9 but say the same text, "3 to 9", and share Label19. The
// digit rows have one full-width blank after the prefix where the others have two narrow ones; the
// comparison is exact, so the difference must be kept. The page and arrow rows near the end mix
// Ctrl and Shift prefixes.
const ExpectedKey kCtrlKeys[] = {
    {"Command1", u"↑", "Label2", u"記録先頭へ", u"ｺﾝﾄﾛｰﾙﾌﾟﾗｽ  ↑。記録先頭へ"},
    {"Command2", u"↓", "Label3", u"記録末へ", u"ｺﾝﾄﾛｰﾙﾌﾟﾗｽ  ↓。記録末へ"},
    {"Command3", u"→", "Label4", u"最終項目へ", u"ｺﾝﾄﾛｰﾙﾌﾟﾗｽ  →。最終項目へ"},
    {"Command4", u"←", "Label5", u"先頭項目へ", u"ｺﾝﾄﾛｰﾙﾌﾟﾗｽ  ←。先頭項目へ"},
    {"Command33", u"A", "Label23", u"常時表示項目設定/解除",
     u"ｺﾝﾄﾛｰﾙﾌﾟﾗｽ  A。常時表示項目設定/解除"},
    {"Command5", u"K", "Label6", u"記録削除", u"ｺﾝﾄﾛｰﾙﾌﾟﾗｽ  K。記録削除"},
    {"Command6", u"G", "Label7", u"記録挿入", u"ｺﾝﾄﾛｰﾙﾌﾟﾗｽ  G。記録挿入"},
    {"Command7", u"J", "Label8", u"記録ジャンプ", u"ｺﾝﾄﾛｰﾙﾌﾟﾗｽ  J。記録ジャンプ"},
    {"Command8", u"H", "Label9", u"項目ジャンプ", u"ｺﾝﾄﾛｰﾙﾌﾟﾗｽ  H。項目ジャンプ"},
    {"Command14", u"P", "Label14", u"次記録第１項目へ", u"ｺﾝﾄﾛｰﾙﾌﾟﾗｽ  P。次記録第１項目へ"},
    {"Command38", u"U", "Label38", u"既存ﾃﾞｰﾀ入力ﾎﾞｯｸｽにｺﾋﾟｰ",
     u"ｺﾝﾄﾛｰﾙﾌﾟﾗｽ  U。既存ﾃﾞｰﾀ入力ﾎﾞｯｸｽにｺﾋﾟｰ"},
    {"Command12", u"D", "Label13", u"現項目ﾃﾞｰﾀ消去次項目へ",
     u"ｺﾝﾄﾛｰﾙﾌﾟﾗｽ  D。現項目ﾃﾞｰﾀ消去次項目へ"},
    {"Command37", u"L", "Label37", u"項目名一覧ﾌｫｰﾑ表示", u"ｺﾝﾄﾛｰﾙﾌﾟﾗｽ  L。項目名一覧ﾌｫｰﾑ表示"},
    {"Command9", u"B", "Label10", u"入力字数制限/解除", u"ｺﾝﾄﾛｰﾙﾌﾟﾗｽ  B。入力字数制限/解除"},
    {"Command11", u"F", "Label12", u"書式によるﾃﾞｰﾀ書換", u"ｺﾝﾄﾛｰﾙﾌﾟﾗｽ  F。書式によるﾃﾞｰﾀ書換"},
    {"Command27", u"Y", "Label28", u"挿入貼り付け", u"ｺﾝﾄﾛｰﾙﾌﾟﾗｽ  Y。挿入貼り付け"},
    {"Command36", u"O", "Label36", u"上書き貼り付け", u"ｺﾝﾄﾛｰﾙﾌﾟﾗｽ  O。上書き貼り付け"},
    {"Command28", u"I", "Label29", u"貼り付け取り消し", u"ｺﾝﾄﾛｰﾙﾌﾟﾗｽ  I。貼り付け取り消し"},
    {"Command10", u"W", "Label11", u"ﾜｰﾌﾟﾛ風編集", u"ｺﾝﾄﾛｰﾙﾌﾟﾗｽ  W。ﾜｰﾌﾟﾛ風編集"},
    {"Command15", u"0", "Label15", u"現項目迄のﾃﾞｰﾀ横合計", u"ｺﾝﾄﾛｰﾙﾌﾟﾗｽ　0。現項目迄のﾃﾞｰﾀ横合計"},
    {"Command16", u"1", "Label16", u"現記録迄のﾃﾞｰﾀ縦合計", u"ｺﾝﾄﾛｰﾙﾌﾟﾗｽ　1。現記録迄のﾃﾞｰﾀ縦合計"},
    {"Command17", u"2", "Label17", u"任意項目の偏差値記入", u"ｺﾝﾄﾛｰﾙﾌﾟﾗｽ　2。任意項目の偏差値記入"},
    {"Command18", u"3", "Label19", u"ﾕｰｻﾞ定義式値入力", u"ｺﾝﾄﾛｰﾙﾌﾟﾗｽ　3から9。ﾕｰｻﾞ定義式値入力"},
    {"Command19", u"9", "Label19", u"ﾕｰｻﾞ定義式値入力", u"ｺﾝﾄﾛｰﾙﾌﾟﾗｽ　3から9。ﾕｰｻﾞ定義式値入力"},
    {"Command25", u"space", "Label26", u"項目幅ちじめる", u"ｺﾝﾄﾛｰﾙﾌﾟﾗｽ  space。項目幅ちじめる"},
    {"Command29", u"ｐａｇｅＤｏｗｎ", "Label31", u"いまのﾌｫｰｶｽｺﾝﾄﾛｰﾙの入力案内ctrl+alt+Jと同機能",
     u"ｼﾌﾄﾌﾟﾗｽ  ｐａｇｅＤｏｗｎ。いまのﾌｫｰｶｽｺﾝﾄﾛｰﾙの入力案内ctrl+alt+Jと同機能"},
    {"Command34", u"ｐａｇｅＵＰ", "Label35", u"いまのｾﾙの記録番号読み上げctrl+alt+iと同機能",
     u"ｼﾌﾄﾌﾟﾗｽ  ｐａｇｅＵＰ。いまのｾﾙの記録番号読み上げctrl+alt+iと同機能"},
    {"Command31", u"pageDown", "Label25", u"既存ｾﾙ内のﾃｷｽﾄ読み上げｃｔｒｌ＋ａｌｔ＋ｋと同機能",
     u"ｺﾝﾄﾛｰﾙﾌﾟﾗｽ  pageDown。既存ｾﾙ内のﾃｷｽﾄ読み上げｃｔｒｌ＋ａｌｔ＋ｋと同機能"},
    {"Command32", u"ｐａｇｅＵＰ", "Label34",
     u"今のｾﾙの項目番号、項目名､配置の音声案内ｃｔｒｌ＋ａｌｔ＋ｐと同機能",
     u"ｺﾝﾄﾛｰﾙﾌﾟﾗｽ  "
     u"ｐａｇｅＵＰ。今のｾﾙの項目番号、項目名､配置の音声案内ｃｔｒｌ＋ａｌｔ＋ｐと同機能"},
    {"command39", u"Insert", "Label39", u"範囲指定中､ｸﾘｯﾌﾟﾌｧｲﾙ作成",
     u"ｺﾝﾄﾛｰﾙﾌﾟﾗｽ  Insert。範囲指定中､ｸﾘｯﾌﾟﾌｧｲﾙ作成"},
    {"Command20", u"←", "Label21", u"対角範囲指定開始", u"ｼﾌﾄﾌﾟﾗｽ  ←。対角範囲指定開始"},
    {"Command21", u"→", "Label21", u"対角範囲指定開始", u"ｼﾌﾄﾌﾟﾗｽ  →。対角範囲指定開始"},
    {"Command22", u"↑", "Label21", u"対角範囲指定開始", u"ｼﾌﾄﾌﾟﾗｽ  ↑。対角範囲指定開始"},
    {"Command23", u"↓", "Label21", u"対角範囲指定開始", u"ｼﾌﾄﾌﾟﾗｽ  ↓。対角範囲指定開始"},
    {"Command26", u"space", "Label27", u"項目幅広げる", u"ｼﾌﾄﾌﾟﾗｽ  space。項目幅広げる"},
};

// These keys are pressed alone, so the spoken text is just the caption, a full stop and the
// function. The row for f10 comes last, after f12.
const ExpectedKey kFunctionKeys[] = {
    {"Command1", u"f1", "Label1", u"ID自働", u"f1。ID自働"},
    {"Command2", u"f2", "Label2", u"記録並べ替え", u"f2。記録並べ替え"},
    {"Command3", u"f3", "Label3", u"検索", u"f3。検索"},
    {"Command4", u"f4", "Label4", u"置換", u"f4。置換"},
    {"Command5", u"f5", "Label5", u"表ﾃﾞｻﾞｲﾝ", u"f5。表ﾃﾞｻﾞｲﾝ"},
    {"Command6", u"f6", "Label6", u"全項目記入", u"f6。全項目記入"},
    {"Command7", u"f7", "Label7", u"記入項目指定", u"f7。記入項目指定"},
    {"Command8", u"f8", "Label8", u"式値入力/式設定", u"f8。式値入力/式設定"},
    {"Command9", u"f9", "Label9", u"印字", u"f9。印字"},
    {"Command10", u"f11", "Label10", u"ﾃﾞｰﾀ読み上げ", u"f11。ﾃﾞｰﾀ読み上げ"},
    {"Command13", u"f12", "Label11", u"キャレット", u"f12。キャレット"},
    {"Command14", u"f10", "Label12", u"未使用", u"f10。未使用"},
};

// The f11 and f12 rows are spoken with Ctrl, the others with Shift. Keys without a function still
// have a button and say that they are unused; f10 has no row.
const ExpectedKey kShiftFunctionKeys[] = {
    {"Command1", u"f1", "Label1", u"ｺ-ﾄﾞﾌｧｲﾙによる置換", u"ｼﾌﾄﾌﾟﾗｽ  f1。ｺ-ﾄﾞﾌｧｲﾙによる置換"},
    {"Command2", u"f2", "Label11", u"順序指定ﾌｧｲﾙによる並べ替え",
     u"ｼﾌﾄﾌﾟﾗｽ  f2。順序指定ﾌｧｲﾙによる並べ替え"},
    {"Command3", u"f3", "Label2", u"未使用", u"ｼﾌﾄﾌﾟﾗｽ  f3。未使用"},
    {"Command4", u"f4", "Label3", u"未使用", u"ｼﾌﾄﾌﾟﾗｽ  f4。未使用"},
    {"Command5", u"f5", "Label4", u"未使用", u"ｼﾌﾄﾌﾟﾗｽ  f5。未使用"},
    {"Command6", u"f6", "Label5", u"ﾃﾞｰﾀ頻度", u"ｼﾌﾄﾌﾟﾗｽ  f6。ﾃﾞｰﾀ頻度"},
    {"Command7", u"f7", "Label6", u"度数分布", u"ｼﾌﾄﾌﾟﾗｽ  f7。度数分布"},
    {"Command8", u"f8", "Label7", u"未使用", u"ｼﾌﾄﾌﾟﾗｽ  f8。未使用"},
    {"Command9", u"f9", "Label8", u"記録ｶｰﾄﾞ印字", u"ｼﾌﾄﾌﾟﾗｽ  f9。記録ｶｰﾄﾞ印字"},
    {"Command10", u"f11", "Label9", u"詳細読み上げ", u"ｺﾝﾄﾛｰﾙﾌﾟﾗｽ  f11。詳細読み上げ"},
    {"Command13", u"f12", "Label10", u"読み上げon/off", u"ｺﾝﾄﾛｰﾙﾌﾟﾗｽ  f12。読み上げon/off"},
};

// The expectations for one guide screen, used as the parameter of the KeyGuides tests.
struct ExpectedGuide {
  const char* name;
  // A function and not the form itself, because the table exists before a test has started its
  // session. The tests call it inside the session.
  KeyGuide& (*open)();
  // A view of one of the tables above, which live as long as the program, so nothing is copied.
  std::span<const ExpectedKey> keys;
  const char16_t* caption;
  const char16_t* closeCaption;
  // True when the focus starts on the return button, goes on to the close button and then to the
  // keys. False when the keys come first, followed by the close button and then the return button.
  bool backButtonsFirst;
  const char16_t* guideSpeech;  // Ctrl+Shift+A, before the end mark
};

// frmALT alone starts on its keys; the other three start on the back buttons. The close caption
// also differs: the two function-key screens have a shorter text with ESC in capitals.
const ExpectedGuide kGuides[] = {
    {"frmALT", []() -> KeyGuide& { return frmALT(); }, kAltKeys,
     u"音声案内キ-ｶﾞｲﾄﾞ(Shift+ctrl､Alt+,等+)", u"消去+戻る(esc)", false,
     u"音声案内キ-ｶﾞｲﾄﾞ(Shift+ctrl､Alt+,等+)。Alt,Ctrl,shift+ctrlｷｰを押しながら行うｼｮｰﾄｶｯﾄｷｰ"
     u"の一覧を音声案内します。ﾀﾌﾞｷｰや矢印を押すたびに､ｼｮｰﾄｶｯﾄｷｰとその機能が読み上げられます。"},
    {"frmCTRLK", []() -> KeyGuide& { return frmCTRLK(); }, kCtrlKeys,
     u"ctrl+ｷｰまたはｓｈｉｆｔ＋ｷｰ機能", u"消去+戻る(esc)", true,
     u"ctrl+ｷｰまたはｓｈｉｆｔ＋ｷｰ機能。shift または　ctrlｷｰを押しながら行う､ｼｮｰﾄｶｯﾄｷｰの一覧を"
     u"音声案内します。ﾀﾌﾞｷｰや矢印を押すたびに､ｼｮｰﾄｶｯﾄｷｰとその機能が読み上げられます。"},
    {"frmFUNC", []() -> KeyGuide& { return frmFUNC(); }, kFunctionKeys, u"functionキｰ機能",
     u"消去+戻(ESC)", true,
     u"functionキｰ機能。f1からf12のファンクションｷｰ機能を音声案内します。ﾀﾌﾞｷｰや矢印を押すたび"
     u"に､それぞれのファンクションｷｰの機能が読み上げられます。"},
    {"frmSFUNC", []() -> KeyGuide& { return frmSFUNC(); }, kShiftFunctionKeys,
     u"shft+functionｷｰ機能", u"消去+戻(ESC)", true,
     u"shft+functionｷｰ機能。shiftまたはctrlｷｰを押しているときに働く、f1からf12のファンクションｷｰ"
     u"機能を音声案内します。ﾀﾌﾞｷｰを押すたびに､それぞれのファンクションｷｰの機能が読み上げられま"
     u"す。"},
};

// GoogleTest finds this function by its name and prints the parameter with it. Without it a
// failure would show the raw bytes of the struct.
void PrintTo(const ExpectedGuide& guide, std::ostream* out) {
  *out << guide.name;
}

// These two hold the end mark already, unlike the texts in the tables. The close button is spoken
// the same on all four screens although its captions differ, and without the plus sign the
// captions show.
constexpr char16_t kReturnSpeech[] = u"戻る(CR)こまんどぼたん。｡.";
constexpr char16_t kCloseSpeech[] = u"消去戻る(esc)こまんどぼたん。｡.";

// The main window is up, as it is whenever its menu opens a guide.
class KeyGuides : public SpeechTest, public ::testing::WithParamInterface<ExpectedGuide> {
 protected:
  void SetUp() override {
    SpeechTest::SetUp();
    // Leaving a guide has to bring the focus back to the cell box of this window, so it must be
    // shown before a guide is opened.
    s().call([] { form1().Show(); });
  }
  KeyGuide& open() {
    KeyGuide* guide = nullptr;
    // Lets the pacing interval pass, so that the text spoken for the first focused button is not
    // dropped as part of a burst.
    s().wait(1);
    s().call([&] {
      guide = &GetParam().open();
      guide->Show();
    });
    return *guide;
  }
  platform::ui::Control* focused() { return s().runtime().focusedControl(); }
};

TEST_P(KeyGuides, EveryKeyButtonShowsAndSaysItsKeyAndFunctionInTabOrder) {
  const ExpectedGuide& expected = GetParam();
  KeyGuide& guide = open();
  EXPECT_EQ(guide.Caption(), expected.caption);
  EXPECT_EQ(guide.cmdReturn.Caption(), u"戻る(CR)");
  EXPECT_EQ(guide.cmdClose.Caption(), expected.closeCaption);
  // Stops the test on a difference, because the walk below takes one Tab for each row and would
  // compare the wrong buttons.
  ASSERT_EQ(guide.keyCount(), expected.keys.size());
  // Two Tabs lead from the return button over the close button to the first key, which is where
  // the loop below has to begin.
  if (expected.backButtonsFirst) {
    EXPECT_EQ(focused(), &guide.cmdReturn);
    EXPECT_EQ(lastSaid(), kReturnSpeech);
    s().wait(1);
    s().key("Tab");
    EXPECT_EQ(lastSaid(), kCloseSpeech);
    s().wait(1);
    s().key("Tab");
  }
  for (const ExpectedKey& key : expected.keys) {
    SCOPED_TRACE(key.button);
    // Gives null if the focus is on another kind of control or on none, and the check after it
    // ends the test before the pointer is used.
    auto* button = dynamic_cast<platform::ui::CommandButton*>(focused());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->name(), key.button);
    EXPECT_EQ(button->Caption(), key.caption);
    // Found by name and not by position, as one label can belong to several buttons.
    auto* label = dynamic_cast<platform::ui::Label*>(guide.findControl(key.label));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Caption(), key.function);
    EXPECT_EQ(lastSaid(), Text(key.spoken) + kSpeechEndMark);
    s().wait(1);
    // Moves on to the button of the next row. After the last row the focus has already left the
    // keys, which the check below the loop relies on.
    s().key("Tab");
  }
  // Where the keys come first, the last Tab of the loop has reached the close button, and one more
  // reaches the return button.
  if (!expected.backButtonsFirst) {
    EXPECT_EQ(lastSaid(), kCloseSpeech);
    s().wait(1);
    s().key("Tab");
    EXPECT_EQ(lastSaid(), kReturnSpeech);
  }
}

TEST_P(KeyGuides, CtrlShiftASaysTheCaptionAndWhatTheScreenIsFor) {
  open();
  s().wait(1);
  s().key("Ctrl+Shift+A");
  // The expected text is the form's caption followed by the description, so a changed caption has
  // to be changed in both columns of kGuides.
  EXPECT_EQ(lastSaid(), Text(GetParam().guideSpeech) + kSpeechEndMark);
}

TEST_P(KeyGuides, EnterOnAKeyDoesNothingAndEscFromItClosesTheGuide) {
  KeyGuide& guide = open();
  // Starts from the last key, so that Esc is tried away from the back buttons.
  s().call([&] { guide.keyButton(guide.keyCount() - 1).SetFocus(); });
  // Counted after the focus has moved, as that move may speak. The wait that follows makes sure
  // that silence on Enter is not merely the pacing.
  size_t said = session->journal().size();
  s().wait(1);
  s().key("Enter");
  EXPECT_EQ(session->journal().size(), said);
  EXPECT_TRUE(guide.isLoaded());
  s().key("Esc");
  EXPECT_FALSE(guide.isLoaded());
  EXPECT_EQ(focused(), &form1().txtinputbox);
}

TEST_P(KeyGuides, ReturnLeavesTheGuideLoadedAndTheMenuShowsTheSameOneAgain) {
  KeyGuide& guide = open();
  s().call([&] { guide.keyButton(0).SetFocus(); });
  s().wait(1);
  s().click(guide.cmdReturn);
  // Unlike Esc, the return button leaves the form loaded, so the focus going back to the main
  // window is the sign that the guide was left.
  EXPECT_TRUE(guide.isLoaded());
  EXPECT_EQ(focused(), &form1().txtinputbox);
  // Comparing addresses shows that the menu's function gives the same form object a second time.
  EXPECT_EQ(&open(), &guide);
}

TEST_P(KeyGuides, WithSpeechOffTheGuideIsSilentButStillLeadsBack) {
  // Switched off before the guide opens, and the journal is counted before it too, so the final
  // comparison also covers the speech of the first focus.
  speech().speechMode = 0;
  size_t said = session->journal().size();
  KeyGuide& guide = open();
  // As many Tabs as there are keys. Where the keys come first this ends on the close button, and
  // where the back buttons come first on the last key but one. The wait in each pass keeps the
  // pacing from being the cause of the silence.
  for (size_t key = 0; key < guide.keyCount(); ++key) {
    s().wait(1);
    s().key("Tab");
  }
  s().key("Ctrl+Shift+A");
  s().key("Esc");
  EXPECT_EQ(session->journal().size(), said);
  EXPECT_FALSE(guide.isLoaded());
  EXPECT_EQ(focused(), &form1().txtinputbox);
}

// Every button and label lies inside the screen, and no two of them cover each other.
TEST_P(KeyGuides, TheControlsFitTheScreenWithoutOverlapping) {
  KeyGuide& guide = open();
  const auto& controls = guide.controls();
  for (size_t i = 0; i < controls.size(); ++i) {
    const platform::ui::Control& a = *controls[i];
    SCOPED_TRACE(a.path());
    EXPECT_GE(a.Left(), 0);
    EXPECT_GE(a.Top(), 0);
    EXPECT_LE(a.Left() + a.Width(), guide.Width());
    EXPECT_LE(a.Top() + a.Height(), guide.Height());
    // Starting after i compares each pair once and no control with itself.
    for (size_t j = i + 1; j < controls.size(); ++j) {
      const platform::ui::Control& b = *controls[j];
      // Two controls are apart if one ends where the other begins or earlier, in either direction.
      // Touching edges are allowed: a control from 0 to 100 and one starting at 100 do not
      // overlap.
      bool apart = a.Left() + a.Width() <= b.Left() || b.Left() + b.Width() <= a.Left() ||
                   a.Top() + a.Height() <= b.Top() || b.Top() + b.Height() <= a.Top();
      EXPECT_TRUE(apart) << b.path();
    }
  }
}

// With the empty prefix a test is named after its guide, such as
// KeyGuides.CtrlShiftASaysTheCaptionAndWhatTheScreenIsFor/frmALT. GoogleTest takes letters, digits
// and underscores in that last part, so a guide's name must keep to them.
INSTANTIATE_TEST_SUITE_P(, KeyGuides, ::testing::ValuesIn(kGuides),
                         [](const auto& info) { return std::string(info.param.name); });

// Holding Tab down moves the focus faster than the pacing interval: only the first key of the
// burst is said.
using KeyGuideBurst = SpeechTest;

TEST_F(KeyGuideBurst, AKeyGuideSaysOnlyTheFirstOfABurstOfFocusMoves) {
  s().call([] { form1().Show(); });
  s().wait(1);
  s().call([] { frmALT().Show(); });
  EXPECT_EQ(lastSaid(), u"ｱﾙﾄﾌﾟﾗｽ  F。ﾌｧｲﾙﾒﾆｭｰ(読み込み.印字等)。｡.");
  // Without this pause the first Tab would itself fall into the interval started by the opening
  // speech.
  s().wait(1);
  size_t said = session->journal().size();
  s().key("Tab");
  s().wait(0.05);
  s().key("Tab");
  s().wait(0.05);
  s().key("Tab");
  // Three Tabs add one text: Command2 is spoken, while Command3 and Command4 follow 0.05 seconds
  // apart and are skipped. The focus still moves each time and ends on Command4.
  EXPECT_EQ(session->journal().size(), said + 1);
  EXPECT_EQ(lastSaid(), u"ｱﾙﾄﾌﾟﾗｽ  J。項目移動ﾒﾆｭｰ。｡.");
  EXPECT_EQ(frmALT().ActiveControl()->name(), "Command4");
}

}  // namespace
}  // namespace zob
