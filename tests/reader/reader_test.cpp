// What the reader hands the voice: only the program's texts, without their end mark, and kana
// readings in place of kanji for a voice that cannot read them.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "reader/kana_readings.h"
#include "reader/one_per_display.h"
#include "reader/spoken_text.h"
#include "reader/voice_text.h"

namespace {

TEST(ReaderSpokenText, OnlyTextsEndingWithTheWholeMarkAreSpokenWithoutIt) {
  struct Case {
    const char* clipboard;
    std::optional<std::string> spoken;
  } cases[] = {
      {"ﾃﾞｰﾀ入力ﾃｷｽﾄﾎﾞｯｸｽ。｡.", "ﾃﾞｰﾀ入力ﾃｷｽﾄﾎﾞｯｸｽ"},
      {"。｡.", ""},
      // The mark inside a text is part of what is said; only the end is cut.
      {"一。｡.二。｡.", "一。｡.二"},
      // The user's own copies, and texts that end with only part of the mark.
      {"佐藤　一郎", std::nullopt},
      {"終わり。", std::nullopt},
      {"終わり｡.", std::nullopt},
      {"終わり。｡. ", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(reader::textToSpeak(c.clipboard), c.spoken) << c.clipboard;
}

TEST(ReaderKanaReadings, KanjiWordsGetTheirDictionaryReading) {
  struct Case {
    const char* surface;
    const char* features;
    const char* forVoice;
  } cases[] = {
      {"入力", "名詞,サ変接続,*,*,*,*,入力,ニュウリョク,ニューリョク", "ニュウリョク"},
      {"々", "記号,一般,*,*,*,*,々,ノマ,ノマ", "ノマ"},
      // Words without kanji stay as written, whatever the dictionary reads them as.
      {"データ", "名詞,一般,*,*,*,*,データ,データ,データ", "データ"},
      {"ﾃｷｽﾄ", "名詞,一般,*,*,*,*,*", "ﾃｷｽﾄ"},
      {"です", "助動詞,*,*,*,特殊・デス,基本形,です,デス,デス", "です"},
      // A kanji word the dictionary has no reading for is left to the voice.
      {"郞", "名詞,一般,*,*,*,*,*", "郞"},
      {"𠮷", "名詞,一般,*,*,*,*,*,*,*", "𠮷"},
      {"漢", "", "漢"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(reader::wordForVoice(c.surface, c.features), c.forVoice) << c.surface;
}

// MeCab with the dictionaries the reader uses: the installed IPADIC and the program's words.
class ReaderKanaReadingsOfTheDictionaries : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    readings = reader::KanaReadings::open(reader::userDictionaryBesideExecutable(), error);
    ASSERT_TRUE(readings) << error;
  }
  std::unique_ptr<reader::KanaReadings> readings;
};

TEST_F(ReaderKanaReadingsOfTheDictionaries, TextsHoldNoKanji) {
  // Words are said one by one: espeak-ng spells a long run of kana.
  EXPECT_EQ(readings->of("データ入力テキストボックス"), "データ ニュウリョク テキスト ボックス");
  // Blanks between words are pauses for the voice and are kept, half- and full-width.
  EXPECT_EQ(readings->of("佐藤　一郎 様"), "サトウ　イチロウ サマ");
  // So are line breaks before a sign; the dictionary reads a word by the bracket before it.
  EXPECT_EQ(readings->of("します\n↓"), "し ます\nシタヤジルシ");
  EXPECT_EQ(readings->of("敬称（殿、御中）"), "ケイショウ 、 ドノ 、 オンチュウ 、");
  for (const char* text :
       {"ﾃﾞｰﾀ入力ﾃｷｽﾄﾎﾞｯｸｽ", "表計算モードを終了します", "3件目の記録を削除しました"})
    EXPECT_FALSE(reader::hasKanji(readings->of(text))) << readings->of(text);
}

TEST_F(ReaderKanaReadingsOfTheDictionaries, TheProgramsOwnWordsAreReadAsListed) {
  struct Case {
    const char* text;
    const char* forVoice;
  } cases[] = {
      // 行 is a line of the table, never クダリ, コウ or ユクスエ.
      {"行番号", "ギョウバンゴウ"},
      {"1行254文字", "イチ ギョウ ニヒャクゴジュウヨン モジ"},
      {"行が移動", "ギョウ が イドウ"},
      {"各行", "カクギョウ"},
      {"行末", "ギョウマツ"},
      {"空行", "クウギョウ"},
      {"5行目", "ゴ ギョウ メ"},
      // ...while the verb keeps its readings.
      {"変換が行われます", "ヘンカン が オコナワ れ ます"},
      {"実行", "ジッコウ"},
      {"リターンキーを叩きます", "リターンキー を タタキ ます"},
      // 値 alone is a value, アタイ, never ネ; after a noun it stays チ.
      {"設定の値が", "セッテイ の アタイ が"},
      {"平均値と最大値", "ヘイキン チ と サイダイ チ"},
      {"大文字と小文字", "オオモジ と コモジ"},
      {"表メモ", "ヒョウ メモ"},
      {"表を作る", "ヒョウ を ツクル"},
      {"住所等", "ジュウショ トウ"},
      {"アドレス帖", "アドレス チョウ"},
      {"現ファイル読込", "ゲン ファイル ヨミコミ"},
      {"図表描記", "ズヒョウ ビョウキ"},
      {"素点", "ソテン"},
      {"拡張子", "カクチョウシ"},
      {"並べ替え", "ナラベカエ"},
      {"正しくありません", "タダシク あり ませ ん"},
      {"工藤　颯太", "クドウ　フウタ"},
      // Words the dictionary reads otherwise, and the sample tables' names.
      {"全記録（行）", "ゼン キロク 、 ギョウ 、"},
      {"読み上(R)", "ヨミアゲ 、 アール 、"},
      {"読み上ＯＦＦ", "ヨミアゲ オフ"},
      {"読み上げ禁止時間", "ヨミアゲ キンシ ジカン"},
      {"先指定", "サキシテイ"},
      {"大小文字", "ダイショウモジ"},
      {"項目数多すぎる", "コウモクスウ オオ すぎる"},
      {"次項目", "ツギコウモク"},
      {"次記録", "ツギキロク"},
      {"田中　陽子", "タナカ　ヨウコ"},
      {"片山　蓮", "カタヤマ　レン"},
      {"木村　陽菜", "キムラ　ヒナ"},
      // A word is read by the number or Latin letter before it.
      {"1行文字数", "イチ ギョウ モジスウ"},
      {"T値，F値", "ティー チ 、 エフ チ"},
      // Numbers with their counters, and the counters the dictionary reads.
      {"3月5日", "サンガツ イツカ"},
      {"0.1秒", "レイテンイチ ビョウ"},
      // The program's name, its keys and half-width katakana as the voice reads them.
      {"zobペルナ", "ゾブ ペルナ"},
      {"コントロール+shift+S", "コントロール プラス シフト プラス エス"},
      {"ﾃﾞｰﾀ入力ﾃｷｽﾄﾎﾞｯｸｽ", "データ ニュウリョク テキスト ボックス"},
      // A prolonged sound mark MeCab splits off stays with its kana.
      {"リターンきーを", "リターン きー を"},
  };
  for (const Case& c : cases) EXPECT_EQ(readings->of(c.text), c.forVoice) << c.text;
}

TEST(ReaderVoiceText, TextsPutAsTheVoiceReadsThemRight) {
  struct Case {
    const char* text;
    const char* forVoice;
  } cases[] = {
      // Latin words in katakana, each a word of its own; any other Latin word letter by letter.
      {"Windowです", "ウィンドウ です"},
      {"IDです", "アイディー です"},
      {"txtのみ", "テキスト のみ"},
      {"読込csv", "読込 シー エス ブイ"},
      {"1行目", "イチ 行目"},
      // Key names whatever their case, as whole words only.
      {"Ctrl+F11", "コントロール プラス エフジュウイチ"},
      {"shift+ctrl+ins", "シフト プラス コントロール プラス インサート"},
      {"PageDown", "ページダウン"},
      {"Esc、CR", "エスケープ 、 シーアール"},
      {"F1からF12", "エフイチ から エフジュウニ"},
      {"OKﾎﾞﾀﾝ", "オーケー ボタン"},
      {"Tabloid", "ティー エー ビー エル オー アイ ディー"},
      {"F13", "エフ ジュウサン"},
      // Half-width katakana whole, with their sound marks; full-width letters and digits as their
      // half-width forms.
      {"ﾃﾞｰﾀﾎﾞｯｸｽ", "データボックス"},
      {"ｳﾞｨ", "ヴィ"},
      {"ﾊﾟｽ｡", "パス。"},
      {"ﾞｱ", "ア"},
      {"ﾌｧｧｲﾙ", "ファアイル"},
      {"キャッシュ", "キャッシュ"},
      {"ＴＸＴ１２３", "テキスト ヒャクニジュウサン"},
      {"表示・編集", "表示、編集"},
      // A text box's lines run on in Japanese, as a word may be cut at the end of one.
      {"クリップボ\r\nードを読む", "クリップボードを読む"},
      {"読む\nzob", "読む\nゾブ"},
      {"txt\nです", "テキスト\nです"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(reader::normalisedForVoice(c.text), c.forVoice) << c.text;
}

// The voice drops a minus sign, a decimal point and most signs, reads 1,000 as two numbers and a
// phone number as an amount, and says Latin letters in English: each form comes to it in kana.
TEST(ReaderVoiceText, NumbersAndSignsAreSaidInKana) {
  struct Case {
    const char* text;
    const char* forVoice;
  } cases[] = {
      // Amounts, one form for each of their euphonic changes and units.
      {"0", "ゼロ"},
      {"10", "ジュウ"},
      {"300", "サンビャク"},
      {"600", "ロッピャク"},
      {"800", "ハッピャク"},
      {"1000", "セン"},
      {"3000", "サンゼン"},
      {"8000", "ハッセン"},
      {"10000", "イチマン"},
      {"20300", "ニマン サンビャク"},
      {"100000001", "イチオク イチ"},
      {"1000000000000", "イッチョウ"},
      {"1000万", "センマン"},
      {"3億5000万円", "サンオク ゴセンマン 円"},
      // Too long for the units, or with a leading zero: digit by digit.
      {"12345678901234567", "イチニサンヨンゴロクナナハチキュウゼロイチニサンヨンゴロクナナ"},
      {"007", "ゼロゼロナナ"},
      // Thousands separators join one number; a list of numbers stays a list.
      {"1,000", "セン"},
      {"12,345,678", "センニヒャクサンジュウヨンマン ゴセンロッピャクナナジュウハチ"},
      {"1,2", "イチ 、 ニ"},
      // Signed and decimal figures, as the program prints them.
      {"平均は、-2.35", "平均は、 マイナス ニテンサンゴ"},
      {"-32767以上", "マイナス サンマン ニセンナナヒャクロクジュウナナ 以上"},
      {"2.5%", "ニテンゴ パーセント"},
      {"0.1秒", "レイテンイチ 秒"},
      {"1.0", "イチテンゼロ"},
      {".5", "テンゴ"},
      {"-.25", "マイナス テンニゴ"},
      {"1.5E-05", "イチテンゴ カケル ジュウノ マイナスゴジョウ"},
      {"2E+10", "ニ カケル ジュウノ ジュウジョウ"},
      {"n-1", "エヌ マイナス イチ"},
      {"ｎ－１", "エヌ マイナス イチ"},
      {"最大値－最小値", "最大値 マイナス 最小値"},
      // Phone and postal numbers digit by digit; addresses and ranges as amounts.
      {"03-0101-2345", "ゼロサン ノ ゼロイチゼロイチ ノ ニサンヨンゴ"},
      {"123-4567", "イチニサン ノ ヨンゴロクナナ"},
      {"1-2-3", "イチ ノ ニ ノ サン"},
      {"10-15/80-100", "ジュウ ノ ジュウゴ スラッシュ ハチジュウ ノ ヒャク"},
      // Dates and times with their counters' readings.
      {"3月5日", "サンガツ イツカ"},
      {"4月1日", "シガツ ツイタチ"},
      {"9月20日", "クガツ ハツカ"},
      {"1日", "イチニチ"},
      {"2日間", "フツカカン"},
      {"2024/03/05", "ニセンニジュウヨネン サンガツ イツカ"},
      {"2024年", "ニセンニジュウヨネン"},
      {"9:05", "クジ ゴフン"},
      {"19:30:45", "ジュウクジ サンジュップン ヨンジュウゴビョウ"},
      // Neither a date nor a time: numbers and signs, however many digits.
      {"2024/13/5", "ニセンニジュウヨン スラッシュ ジュウサン スラッシュ ゴ"},
      {"12:345", "ジュウニ 、 サンビャクヨンジュウゴ"},
      {"99999999999月",
       "キュウヒャクキュウジュウキュウオク キュウセンキュウヒャクキュウジュウキュウマン "
       "キュウセンキュウヒャクキュウジュウキュウガツ"},
      {"7時", "シチジ"},
      {"3時間", "サンジカン"},
      {"1分", "イップン"},
      {"5分", "ゴフン"},
      {"3分", "サンプン"},
      {"4分", "ヨンプン"},
      {"6分", "ロップン"},
      {"8分", "ハップン"},
      {"10分", "ジュップン"},
      {"100分", "ヒャップン"},
      {"3分の1", "サンブン の イチ"},
      // A kanji making another word with the counter is left to the dictionary.
      {"3分割", "サン 分割"},
      {"3年度", "サン 年度"},
      // Signs and arrows each as a word; a repeated sign once.
      {"行/列", "行 スラッシュ 列"},
      {"x=1&y=2", "エックス イコール イチ アンド ワイ イコール ニ"},
      {"1～n", "イチ カラ エヌ"},
      {"a~b", "エー チルダ ビー"},
      {"a@b", "エー アットマーク ビー"},
      {"n<=30", "エヌ ショウナリイコール サンジュウ"},
      {"<<<<<元>>>>?", "ショウナリ 元 ダイナリ ？"},
      {"2×2", "ニ カケル ニ"},
      {"↑↓←→", "ウエヤジルシ シタヤジルシ ヒダリヤジルシ ミギヤジルシ"},
      {"「-」", "、 ハイフン 、"},
      // After katakana a hyphen is the prolonged sound mark.
      {"ｸﾞﾙ-ﾌﾟ", "グループ"},
      // Access keys, key names and file names.
      {"ファイル(F)", "ファイル 、 エフ 、"},
      {"編集(&E)", "編集 、 イー 、"},
      {"コントロール+J", "コントロール プラス ジェイ"},
      {"kサンプル住所録.txt", "ケー サンプル住所録 ドット テキスト"},
      {"結果.000", "結果 ドット ゼロゼロゼロ"},
      {"Yete's", "イェーツ"},
      // Punctuation as the pauses the voice knows.
      {"終わり.次", "終わり 。 次"},
      {"ア!イ?", "ア ！ イ ？"},
      {"ア:イ", "ア 、 イ"},
  };
  for (const Case& c : cases) EXPECT_EQ(reader::normalisedForVoice(c.text), c.forVoice) << c.text;
}

TEST(ReaderOnePerDisplay, ScreensOfOneServerShareTheReader) {
  struct Case {
    const char* display;
    const char* server;
  } cases[] = {
      {":0", ":0"}, {":0.1", ":0"}, {"host:10.0", "host:10"}, {"host.example:1", "host.example:1"}};
  for (const Case& c : cases) EXPECT_EQ(reader::displayServer(c.display), c.server) << c.display;
}

TEST(ReaderOnePerDisplay, ASecondReaderOfTheSameDisplayIsRefused) {
  std::string folder = testing::TempDir();
  std::string error;
  {
    reader::DisplayLock first;
    ASSERT_TRUE(first.take(folder, ":97", error)) << error;
    reader::DisplayLock second;
    EXPECT_FALSE(second.take(folder, ":97.0", error));
    EXPECT_EQ(error, "a reader is already running for display :97.0");
    reader::DisplayLock otherDisplay;
    EXPECT_TRUE(otherDisplay.take(folder, ":98", error)) << error;
  }
  reader::DisplayLock afterTheFirstEnded;
  EXPECT_TRUE(afterTheFirstEnded.take(folder, ":97", error)) << error;
}

}  // namespace
