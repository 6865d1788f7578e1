#include "reader/kana_readings.h"

#include <mecab.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "reader/code_points.h"
#include "reader/voice_text.h"

namespace reader {
namespace {

constexpr std::size_t kReadingField = 7;
constexpr std::string_view kWideBlank = "　";

// espeak-ng spells a run of kana longer than about 60 letters, and one where a kana it joins to the
// one before leaves a small one alone (するウィンドウ): a blank between words keeps each run to one
// word. A prolonged sound mark MeCab splits off stays with its kana.
bool blankBefore(std::string_view readSoFar, std::string_view word) {
  return !endsWithBlank(readSoFar) && word != kWideBlank && !word.starts_with("ー");
}

std::vector<std::string_view> splitFields(std::string_view features) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    std::size_t comma = features.find(',', start);
    fields.push_back(features.substr(start, comma - start));
    if (comma == std::string_view::npos) return fields;
    start = comma + 1;
  }
}

// A kana and its voiced form, or 0 when it has none.
char32_t voiced(char32_t kana) {
  constexpr std::u32string_view kVoiceable =
      U"かきくけこさしすせそたちつてとはひふへほカキクケコサシスセソタチツテトハヒフヘホ";
  return kVoiceable.find(kana) != std::u32string_view::npos ? kana + 1 : 0;
}

// A word without kanji with the kana espeak-ng names as letters it cannot read put as it reads
// them: the small ka, ke and wa full size, a small kana that starts the word (nothing to join)
// full size, and an iteration mark as the kana it repeats (いすゞ as いすず), or its name where no
// kana stands before it.
std::string kanaForVoice(std::string_view word) {
  constexpr std::pair<char32_t, char32_t> kSmallKana[] = {
      {U'ヵ', U'カ'}, {U'ヶ', U'ケ'}, {U'ヮ', U'ワ'}, {U'ゎ', U'わ'}};
  constexpr std::u32string_view kJoiningSmallKana = U"ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
  std::u32string read;
  for (std::size_t at = 0; at < word.size();) {
    char32_t c = nextCodePoint(word, at);
    for (const auto& [small, full] : kSmallKana)
      if (c == small) c = full;
    // Each small kana's full form is the next code point.
    if (read.empty() && kJoiningSmallKana.find(c) != std::u32string_view::npos) ++c;
    bool repeats = c == U'ゝ' || c == U'ヽ', repeatsVoiced = c == U'ゞ' || c == U'ヾ';
    if (!repeats && !repeatsVoiced) {
      read += c;
    } else if (read.empty()) {
      read += U"クリカエシ";
    } else {
      char32_t again = read.back();
      read += repeatsVoiced && voiced(again) ? voiced(again) : again;
    }
  }
  std::string text;
  for (char32_t c : read) appendCodePoint(text, c);
  return text;
}

}  // namespace

bool hasKanji(std::string_view text) {
  for (std::size_t at = 0; at < text.size();)
    if (isKanji(nextCodePoint(text, at))) return true;
  return false;
}

std::string wordForVoice(std::string_view surface, std::string_view features) {
  if (!hasKanji(surface)) return kanaForVoice(surface);
  std::vector<std::string_view> fields = splitFields(features);
  if (fields.size() <= kReadingField || fields[kReadingField].empty() ||
      fields[kReadingField] == "*")
    return std::string(surface);
  return std::string(fields[kReadingField]);
}

std::string userDictionaryBesideExecutable() {
  std::error_code failed;
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", failed);
  return (executable.parent_path() / kUserDictionaryName).string();
}

std::unique_ptr<KanaReadings> KanaReadings::open(const std::string& userDictionary,
                                                 std::string& error) {
  std::string program = "mecab", dictionaryOption = "-d", dictionary = ZOB_MECAB_DICTIONARY,
              userOption = "-u", user = userDictionary;
  char* arguments[] = {program.data(), dictionaryOption.data(), dictionary.data(),
                       userOption.data(), user.data()};
  MeCab::Tagger* tagger = MeCab::createTagger(std::size(arguments), arguments);
  if (!tagger) {
    error = MeCab::getTaggerError();
    return nullptr;
  }
  return std::unique_ptr<KanaReadings>(new KanaReadings(tagger));
}

KanaReadings::~KanaReadings() {
  delete tagger_;
}

// MeCab is given the whole text, the said pieces as they were written and a blank between each
// two pieces, so that it reads a word by what stands before it (T値 as ティー チ, 1行文字数 with
// 行 as ギョウ) and no word of it runs over into another piece; the readings of each Japanese
// piece take its place.
std::string KanaReadings::of(std::string_view text) {
  std::vector<VoicePiece> pieces = piecesForVoice(text);
  std::string parsed;
  std::vector<std::size_t> starts;
  for (const VoicePiece& piece : pieces) {
    if (!parsed.empty()) parsed += ' ';
    starts.push_back(parsed.size());
    parsed += piece.said ? piece.written : piece.text;
  }
  std::vector<std::string> readings(pieces.size());
  // How far each piece is read: what MeCab skips before a word (blanks, line breaks) is kept.
  std::vector<std::size_t> readTo = starts;
  const MeCab::Node* node = tagger_->parseToNode(parsed.data(), parsed.size());
  for (; node; node = node->next) {
    if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE) continue;
    std::size_t begin = node->surface - parsed.data();
    std::size_t p = std::upper_bound(starts.begin(), starts.end(), begin) - starts.begin() - 1;
    if (pieces[p].said) continue;
    std::string& read = readings[p];
    read.append(parsed, readTo[p], begin - readTo[p]);
    std::string_view surface(node->surface, node->length);
    if (blankBefore(read, surface)) read += ' ';
    read += wordForVoice(surface, node->feature);
    readTo[p] = begin + node->length;
  }
  for (std::size_t p = 0; p < pieces.size(); ++p)
    if (!pieces[p].said)
      pieces[p].text =
          readings[p] + parsed.substr(readTo[p], starts[p] + pieces[p].text.size() - readTo[p]);
  return joinedForVoice(pieces);
}

}  // namespace reader
