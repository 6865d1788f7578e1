#pragma once
// Kana readings for a voice that reads kana but not kanji (espeak-ng's Japanese voice names every
// kanji "Chinese letter"): MeCab splits a text into words, and each word written with kanji is
// replaced by the reading its dictionary gives (katakana); every other word, and a word the
// dictionary does not know, stays as written.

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
// dictionary's features (comma-separated, the reading eighth as in IPADIC) give one, else the word.
std::string wordForVoice(std::string_view surface, std::string_view features);

class KanaReadings {
 public:
  // Opens MeCab with its default dictionary; nullptr with `error` set when it cannot.
  static std::unique_ptr<KanaReadings> open(std::string& error);
  ~KanaReadings();

  // The UTF-8 text with its kanji words read out in katakana; blanks between words are kept.
  std::string of(std::string_view text);

 private:
  explicit KanaReadings(MeCab::Tagger* tagger) : tagger_(tagger) {}
  MeCab::Tagger* tagger_;
};

}  // namespace reader
