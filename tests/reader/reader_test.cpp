// What the reader hands the voice: only the program's texts, without their end mark, and kana
// readings in place of kanji for a voice that cannot read them.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "reader/kana_readings.h"
#include "reader/one_per_display.h"
#include "reader/spoken_text.h"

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

TEST(ReaderKanaReadings, TextsReadWithTheInstalledDictionaryHoldNoKanji) {
  std::string error;
  std::unique_ptr<reader::KanaReadings> readings = reader::KanaReadings::open(error);
  ASSERT_TRUE(readings) << error;
  EXPECT_EQ(readings->of("データ入力テキストボックス"), "データニュウリョクテキストボックス");
  // Blanks between words are pauses for the voice and are kept, half- and full-width.
  EXPECT_EQ(readings->of("佐藤　一郎 様"), "サトウ　イチロウ サマ");
  for (const char* text :
       {"ﾃﾞｰﾀ入力ﾃｷｽﾄﾎﾞｯｸｽ", "表計算モードを終了します", "3件目の記録を削除しました"})
    EXPECT_FALSE(reader::hasKanji(readings->of(text))) << readings->of(text);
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
