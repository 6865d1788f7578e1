#include "reader/kana_readings.h"

#include <mecab.h>

#include <vector>

namespace reader {
namespace {

constexpr std::size_t kReadingField = 7;

// The code point starting at `at`, advancing `at` past it; a byte that starts no valid sequence
// counts as itself.
char32_t nextCodePoint(std::string_view text, std::size_t& at) {
  auto byte = static_cast<unsigned char>(text[at++]);
  int more = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
  char32_t code = more == 0 ? byte : byte & (0x3F >> more);
  for (; more > 0 && at < text.size(); --more)
    code = (code << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
  return code;
}

bool isKanji(char32_t c) {
  return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x3FFFF) || c == U'々' || c == U'〆';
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

}  // namespace

bool hasKanji(std::string_view text) {
  for (std::size_t at = 0; at < text.size();)
    if (isKanji(nextCodePoint(text, at))) return true;
  return false;
}

std::string wordForVoice(std::string_view surface, std::string_view features) {
  if (!hasKanji(surface)) return std::string(surface);
  std::vector<std::string_view> fields = splitFields(features);
  if (fields.size() <= kReadingField || fields[kReadingField].empty() ||
      fields[kReadingField] == "*")
    return std::string(surface);
  return std::string(fields[kReadingField]);
}

std::unique_ptr<KanaReadings> KanaReadings::open(std::string& error) {
  MeCab::Tagger* tagger = MeCab::createTagger("");
  if (!tagger) {
    error = MeCab::getTaggerError();
    return nullptr;
  }
  return std::unique_ptr<KanaReadings>(new KanaReadings(tagger));
}

KanaReadings::~KanaReadings() {
  delete tagger_;
}

std::string KanaReadings::of(std::string_view text) {
  std::string read;
  const MeCab::Node* node = tagger_->parseToNode(text.data(), text.size());
  for (; node; node = node->next) {
    if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE) continue;
    // The blanks MeCab skips before a word are part of its raw span, not of its surface.
    std::string_view raw(node->surface - (node->rlength - node->length), node->rlength);
    read.append(raw.substr(0, node->rlength - node->length));
    read += wordForVoice({node->surface, node->length}, node->feature);
  }
  return read;
}

}  // namespace reader
