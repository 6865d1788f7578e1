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
      {"1行254文字", "1 ギョウ 254 モジ"},
      {"行が移動", "ギョウ が イドウ"},
      {"各行", "カクギョウ"},
      {"行末", "ギョウマツ"},
      {"空行", "クウギョウ"},
      {"5行目", "5 ギョウ メ"},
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
      // The program's name, its keys and half-width katakana as the voice reads them.
      {"zobペルナ", "ゾブ ペルナ"},
      {"コントロール+shift+S", "コントロール プラス シフト プラス S"},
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
      // A blank where Latin letters and kana or kanji meet, either way round.
      {"Windowです", "ウィンドウ です"},
      {"IDです", "アイディー です"},
      {"txtのみ", "txt のみ"},
      {"読込csv", "読込 csv"},
      {"1行目", "1行目"},
      // Key names whatever their case, as whole words only.
      {"Ctrl+F11", "コントロール プラス エフジュウイチ"},
      {"shift+ctrl+ins", "シフト プラス コントロール プラス インサート"},
      {"PageDown", "ページダウン"},
      {"Esc、CR", "エスケープ 、 シーアール"},
      {"F1からF12", "エフイチ から エフジュウニ"},
      {"OKﾎﾞﾀﾝ", "オーケー ボタン"},
      {"Tabloid", "Tabloid"},
      {"F13", "F13"},
      // Half-width katakana whole, with their sound marks; full-width letters and digits as ASCII.
      {"ﾃﾞｰﾀﾎﾞｯｸｽ", "データボックス"},
      {"ｳﾞｨ", "ヴィ"},
      {"ﾊﾟｽ｡", "パス。"},
      {"ﾞｱ", "ア"},
      {"ﾌｧｧｲﾙ", "ファアイル"},
      {"キャッシュ", "キャッシュ"},
      {"ＴＸＴ１２３", "TXT123"},
      {"表示・編集", "表示、編集"},
      // A text box's lines run on in Japanese, as a word may be cut at the end of one.
      {"クリップボ\r\nードを読む", "クリップボードを読む"},
      {"読む\nzob", "読む\nゾブ"},
      {"txt\nです", "txt\nです"},
      {"", ""},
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
