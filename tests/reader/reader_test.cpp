// What the reader hands the voice: only the program's texts, without their end mark, and kana
// readings in place of kanji for a voice that cannot read them.

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "reader/code_points.h"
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
      // A line that already ended with the mark is said without it, not with its signs.
      {"ギョウ3。｡.。｡.", "ギョウ3"},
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

// Every character a CP932 table can hold, in UTF-8 as iconv decodes it: each single byte and each
// lead byte of a double-byte character with each trail byte that makes one; no control character.
std::vector<std::string> everyCp932Character() {
  iconv_t toUtf8 = iconv_open("UTF-8", "CP932");
  std::vector<std::string> characters;
  auto decode = [&](std::string bytes) {
    char decoded[8];
    char* in = bytes.data();
    char* out = decoded;
    std::size_t inLeft = bytes.size(), outLeft = sizeof decoded;
    iconv(toUtf8, nullptr, nullptr, nullptr, nullptr);
    if (iconv(toUtf8, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) return;
    std::string character(decoded, out);
    std::size_t at = 0;
    char32_t c = reader::nextCodePoint(character, at);
    if (at == character.size() && c >= 0x20 && (c < 0x7F || c > 0x9F))
      characters.push_back(character);
  };
  for (int byte = 0x20; byte <= 0xFF; ++byte) decode(std::string(1, static_cast<char>(byte)));
  for (int lead = 0x81; lead <= 0xFC; lead = lead == 0x9F ? 0xE0 : lead + 1)
    for (int trail = 0x40; trail <= 0xFC; ++trail)
      decode({static_cast<char>(lead), static_cast<char>(trail)});
  iconv_close(toUtf8);
  return characters;
}

// What espeak-ng's Japanese voice makes of each text, in its phonemes; nothing without espeak-ng.
std::optional<std::vector<std::string>> espeakPhonemes(const std::vector<std::string>& texts) {
  if (std::system("command -v espeak-ng > /dev/null") != 0) return std::nullopt;
  std::string path = testing::TempDir() + "/voiced_texts.txt";
  std::ofstream(path) << [&] {
    std::string lines;
    for (const std::string& text : texts) lines += text + "\n";
    return lines;
  }();
  std::vector<std::string> phonemes;
  FILE* espeak = popen(("espeak-ng -v ja -q -x -f " + path).c_str(), "r");
  if (!espeak) return std::nullopt;
  char line[4096];
  while (std::fgets(line, sizeof line, espeak)) phonemes.emplace_back(line);
  pclose(espeak);
  return phonemes;
}

// espeak-ng names a letter it cannot read ("Chinese letter", "letter ff21", with the phonemes
// of "letter") and shows a switch to another language as "(en)".
bool misread(const std::string& phonemes) {
  if (phonemes.find("l'et@") != std::string::npos) return true;
  for (std::size_t open = phonemes.find('('); open != std::string::npos;
       open = phonemes.find('(', open + 1)) {
    std::size_t close = phonemes.find(')', open);
    if (close != std::string::npos && phonemes.substr(open, close - open + 1) != "(ja)")
      return true;
  }
  return false;
}

// Found misread in the whole: halves are asked until each text misread is found alone, the first
// twenty of them (each asks the voice again: thousands would take minutes).
void reportMisread(const std::set<std::string>& texts) {
  constexpr int kMostReported = 20;
  std::vector<std::string> all(texts.begin(), texts.end());
  std::vector<std::vector<std::string>> toAsk{all};
  for (int reported = 0; !toAsk.empty() && reported < kMostReported;) {
    std::vector<std::string> group = std::move(toAsk.back());
    toAsk.pop_back();
    std::optional<std::vector<std::string>> phonemes = espeakPhonemes(group);
    bool any = false;
    for (const std::string& line : *phonemes) any = any || misread(line);
    if (!any) continue;
    if (group.size() == 1) {
      ADD_FAILURE() << group[0] << " -> " << (*phonemes)[0];
      ++reported;
      continue;
    }
    std::size_t half = group.size() / 2;
    toAsk.emplace_back(group.begin(), group.begin() + half);
    toAsk.emplace_back(group.begin() + half, group.end());
  }
}

bool isKana(char32_t c) {
  return (c >= U'ぁ' && c <= U'ゖ') || (c >= U'ァ' && c <= U'ヺ');
}

// What the voice is given holds kana, the prolonged sound mark, blanks and the pauses it knows.
bool onlySaidLetters(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    char32_t c = reader::nextCodePoint(text, at);
    if (!isKana(c) && std::u32string_view(U"ー 　、。！？").find(c) == std::u32string_view::npos)
      return false;
  }
  return true;
}

// The kana and prolonged sound marks of a text, without its blanks and pauses.
std::string soundsOf(std::string_view text) {
  std::string sounds;
  for (std::size_t at = 0; at < text.size();) {
    char32_t c = reader::nextCodePoint(text, at);
    if (std::u32string_view(U" 　、。！？").find(c) == std::u32string_view::npos)
      reader::appendCodePoint(sounds, c);
  }
  return sounds;
}

bool holdsKana(std::string_view text) {
  for (std::size_t at = 0; at < text.size();)
    if (isKana(reader::nextCodePoint(text, at))) return true;
  return false;
}

// Every character a table can hold is said in kana, alone (typed, or a cell of its own) and
// between kana, where the punctuation listed here may be a pause instead; no Latin letter, digit,
// sign or kanji reaches the voice, and it names no letter and switches to no other language.
TEST_F(ReaderKanaReadingsOfTheDictionaries, EveryCp932CharacterIsReadOrAPause) {
  const std::set<std::string> kPauses = {
      " ",  "　", ",",  "，", ":",  "：", ";",  "；", "(",  "（", ")",  "）", "[",
      "［", "]",  "］", "{",  "｛", "}",  "｝", "「", "」", "『", "』", "【", "】",
      "〔", "〕", "〈", "〉", "《", "》", "‘",  "’",  "“",  "”",  "〝", "〟", "―",
      "\"", "＂", "'",  "＇", ".",  "．", "…",  "‥",  "!",  "！", "?",  "？", "、",
      "。", "・", "｡",  "､",  "･",  "｢",  "｣",  "ﾞ",  "ﾟ"};
  std::vector<std::string> characters = everyCp932Character();
  ASSERT_GT(characters.size(), 9000u);
  std::set<std::string> voiced;
  for (const std::string& character : characters) {
    std::string alone = readings->of(character);
    std::string between = readings->of("ア" + character + "イ");
    EXPECT_TRUE(onlySaidLetters(alone)) << character << " -> " << alone;
    EXPECT_TRUE(onlySaidLetters(between)) << character << " -> " << between;
    bool blank = character == " " || character == "　";
    EXPECT_TRUE(blank || holdsKana(alone)) << character << " alone is silent: " << alone;
    EXPECT_TRUE(soundsOf(between) != soundsOf(readings->of("アイ")) || kPauses.contains(character))
        << character << " is silent between kana: " << between;
    voiced.insert(alone);
    voiced.insert(between);
  }
  std::optional<std::vector<std::string>> phonemes =
      espeakPhonemes(std::vector<std::string>(voiced.begin(), voiced.end()));
  if (!phonemes) GTEST_SKIP() << "espeak-ng is not installed: the voice is not asked";
  bool anyMisread = false;
  for (const std::string& line : *phonemes) anyMisread = anyMisread || misread(line);
  if (anyMisread) reportMisread(voiced);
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
      // Words IPADIC reads otherwise: an item's name after its number in a cell's words, names.
      {"項目3日付", "コウモク サン ヒヅケ"},
      {"3日付の", "サン ヒヅケ の"},
      {"A組", "エー クミ"},
      {"組合わせ", "クミアワセ"},
      {"中村　大翔", "ナカムラ　ヒロト"},
      {"高橋　悠真", "タカハシ　ユウマ"},
      // Kanji IPADIC reads only inside its words, and the marks it keeps as written.
      {"圧", "アツ"},
      {"纊", "コウ"},
      {"々", "ノマ"},
      // Kana the voice names as letters: small ones with nothing to join, iteration marks.
      {"いすゞ", "いすず"},
      {"3ヶ月", "サン カゲツ"},
      {"ヶ", "ケ"},
      {"ァ", "ア"},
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
      // Two numbers: a range when it rises or the hyphens make a run, else a difference.
      {"10-15/80-100", "ジュウ カラ ジュウゴ スラッシュ ハチジュウ カラ ヒャク"},
      {"ﾃﾞｰﾀは1 - 30のこと", "データは イチ カラ サンジュウ のこと"},
      {"(Record: 1 ---- 10 )", "、 レコード 、 イチ カラ ジュウ 、"},
      {"5-3", "ゴ マイナス サン"},
      {"30 - 1", "サンジュウ マイナス イチ"},
      // A list of figures, one negative, is no range.
      {"1 -5", "イチ マイナス ゴ"},
      {"＋－付き", "プラスマイナス 付き"},
      // Dates and times with their counters' readings.
      {"3月5日", "サンガツ イツカ"},
      {"4月1日", "シガツ ツイタチ"},
      {"9月20日", "クガツ ハツカ"},
      {"1日", "イチニチ"},
      {"2日間", "フツカカン"},
      {"2024/03/05", "ニセンニジュウヨネン サンガツ イツカ"},
      {"2026-01-02", "ニセンニジュウロクネン イチガツ フツカ"},
      {"12-18-2026", "ニセンニジュウロクネン ジュウニガツ ジュウハチニチ"},
      {"2026.12.18", "ニセンニジュウロクネン ジュウニガツ ジュウハチニチ"},
      {"H30.4.1", "ヘイセイ サンジュウネン シガツ ツイタチ"},
      {"R1/5/1", "レイワ ガンネン ゴガツ ツイタチ"},
      {"㍻30年", "ヘイセイ サンジュウネン"},
      // A version or an address with more groups is no date.
      {"1.2.3.4", "イチテンニ ドット サンテンヨン"},
      {"2024年", "ニセンニジュウヨネン"},
      {"9:05", "クジ ゴフン"},
      {"19:30:45", "ジュウクジ サンジュップン ヨンジュウゴビョウ"},
      // Neither a date nor a time: numbers and signs, however many digits.
      {"2024/13/5", "ニセンニジュウヨン スラッシュ ジュウサン スラッシュ ゴ"},
      {"2:1", "ニ タイ イチ"},
      {"12:345", "ジュウニ タイ サンビャクヨンジュウゴ"},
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
      {"1個", "イッコ"},
      {"6個", "ロッコ"},
      {"8個", "ハッコ"},
      {"10個", "ジュッコ"},
      {"3個", "サンコ"},
      {"1件目", "イッケン 目"},
      {"8回", "ハッカイ"},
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
      // The marks of Japanese tables, units and company marks by their names; a triangle before a
      // figure is the minus of accounts, as is Unicode's minus sign.
      {"○△◎●★☆", "マル サンカク ニジュウマル クロマル ホシ シロボシ"},
      {"□■◇◆▽▼", "シカク クロシカク ヒシガタ クロヒシガタ ギャクサンカク クロギャクサンカク"},
      {"▲1,500", "マイナス センゴヒャク"},
      {"△3", "マイナス サン"},
      {"−3", "マイナス サン"},
      {"㈱山田商事", "カブシキガイシャ 山田商事"},
      {"㈲", "ユウゲンガイシャ"},
      {"60㎏", "ロクジュウ キログラム"},
      {"170㎝", "ヒャクナナジュウ センチメートル"},
      {"36.5℃", "サンジュウロクテンゴ ド"},
      {"№1", "ナンバー イチ"},
      {"a≠b", "エー ノットイコール ビー"},
      {"〒123-4567", "ユウビン イチニサン ノ ヨンゴロクナナ"},
      {"α=.05", "アルファ イコール テンゼロゴ"},
      {"①", "マルイチ"},
      {"┌─┐", "ケイセン"},
      {"★★★", "ホシ ホシ ホシ"},
      // Unicode's hyphen as the hyphen; a dash as a pause.
      {"A‐B", "エー ハイフン ビー"},
      {"東京―大阪", "東京 、 大阪"},
      // Cells said one after another: a figure in exponent form ends with its two digits, and a
      // pause parts it from the next cell's figure.
      {"1.2E+07 2026年1月",
       "イチテンニ カケル ジュウノ ナナジョウ 、 ニセンニジュウロクネン イチガツ"},
      {"1.2E+072026年1月",
       "イチテンニ カケル ジュウノ ナナジョウ 、 ニセンニジュウロクネン イチガツ"},
      {"1E+100", "イチ カケル ジュウノ ヒャクジョウ"},
      {"85 90", "ハチジュウゴ 、 キュウジュウ"},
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

// A typed letter is echoed alone: a mark that is a pause in a sentence is said by its name.
TEST(ReaderVoiceText, AMarkAloneIsSaidByItsName) {
  struct Case {
    const char* text;
    const char* forVoice;
  } cases[] = {
      {".", "ドット"},
      {"．", "ドット"},
      {"?", "ハテナ"},
      {"!", "ビックリ"},
      {"、", "テン"},
      {"｡", "マル"},
      {"・", "ナカグロ"},
      {"「", "カギカッコ"},
      {"ｰ", "チョウオン"},
      // With anything else the marks are pauses.
      {"?.", "？ 。"},
  };
  for (const Case& c : cases) EXPECT_EQ(reader::normalisedForVoice(c.text), c.forVoice) << c.text;
}

// The English the program prints in its results and messages is said as English words in
// katakana, not spelled out.
TEST(ReaderVoiceText, TheProgramsEnglishIsSaidAsWords) {
  struct Case {
    const char* text;
    const char* forVoice;
  } cases[] = {
      {" <<<  Estimation of factor loadings  >>>",
       " ショウナリ  エスティメーション オブ ファクター ローディングズ  ダイナリ"},
      {" <<<  Varimax rotation  >>>", " ショウナリ  バリマックス ローテーション  ダイナリ"},
      {"Calculated correlation matrix", "カルキュレーテッド コリレーション マトリックス"},
      {"Residual matrix", "レジデュアル マトリックス"},
      {"[Item 3/4]", "、 アイテム サン スラッシュ ヨン 、"},
      {"no data", "ノー データ"},
      {"/Record:", "スラッシュ レコード 、"},
      {"Data Aray too Large.Chi test Impossible",
       "データ アレイ トゥー ラージ ドット カイ テスト インポッシブル"},
      // Abbreviations are still spelled.
      {"SMC", "エス エム シー"},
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
