#pragma once
// Kana readings for a voice that reads kana but not kanji (espeak-ng's Japanese voice names every
// kanji "Chinese letter"): MeCab splits a text into words, and each word written with kanji is
// replaced by the reading its dictionary gives (katakana); every other word, and a word the
// dictionary does not know, stays as written. The dictionary is IPADIC with a user dictionary of
// the program's own words (src/reader/words.csv, built beside the reader) for what IPADIC reads
// wrong: 行 as ギョウ, 値 as アタイ, 表 as ヒョウ.

#include <memory>
#include <string>
#include <string_view>

namespace MeCab {
class Tagger;
}

namespace reader {

// True when the UTF-8 text holds a kanji (the unified ideographs, their extensions and
// compatibility forms, and the iteration marks 々 and 〆).
bool hasKanji(std::string_view text);

// What to hand the voice for one word: its reading when it is written with kanji and the
// dictionary's features (comma-separated, the reading eighth as in IPADIC) give one, else the word
// with its small ka, ke and wa full size and its iteration marks as the kana they repeat.
std::string wordForVoice(std::string_view surface, std::string_view features);

// The file name of the user dictionary, which the build puts beside the reader.
inline constexpr const char* kUserDictionaryName = "zobperna-words.dic";

// The user dictionary beside the running executable.
std::string userDictionaryBesideExecutable();

class KanaReadings {
 public:
  // Opens MeCab with IPADIC and the given user dictionary; nullptr with `error` set when it cannot.
  static std::unique_ptr<KanaReadings> open(const std::string& userDictionary, std::string& error);
  ~KanaReadings();

  // What the voice is given for a UTF-8 text: put as the voice reads it right (see voice_text.h),
  // the kanji words of its Japanese read out in katakana; blanks between words are kept.
  std::string of(std::string_view text);

 private:
  explicit KanaReadings(MeCab::Tagger* tagger) : tagger_(tagger) {}
  MeCab::Tagger* tagger_;
};

}  // namespace reader
