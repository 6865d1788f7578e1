// Prints, for each text of its input, what the reader hands the voice for it (with --kanji, what
// it hands a voice that reads kanji): the test of the program's texts reads them all through one
// reader in one go. Each text, in and out, ends with a NUL, since a text may hold line breaks.

#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "reader/kana_readings.h"
#include "reader/voice_text.h"

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "--kanji") {
    for (std::string text; std::getline(std::cin, text, '\0');)
      std::cout << reader::normalisedForVoice(text) << '\0';
    return 0;
  }
  std::string error;
  std::unique_ptr<reader::KanaReadings> readings =
      reader::KanaReadings::open(reader::userDictionaryBesideExecutable(), error);
  if (!readings) {
    std::cerr << "MeCab cannot start: " << error << '\n';
    return 1;
  }
  for (std::string text; std::getline(std::cin, text, '\0');)
    std::cout << readings->of(text) << '\0';
  return 0;
}
