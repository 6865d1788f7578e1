#include "platform/text/encoding.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>
#include <random>
#include <string>
#include <utility>

namespace platform {
namespace {

TEST(Encoding, MicrosoftTableMappings) {
  struct Case {
    const char* bytes;
    char16_t unit;
  } cases[] = {{"\x81\x5C", u'\u2015'}, {"\x81\x60", u'\uFF5E'}, {"\x81\x7C", u'\uFF0D'},
               {"\x5C", u'\\'},         {"\x7E", u'~'},          {"\xB1", u'\uFF71'},
               {"\x82\xA0", u'あ'},     {"\x81\x40", u'\u3000'}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(toText(c.bytes), Text(1, c.unit));
    EXPECT_EQ(toBytes(Text(1, c.unit)), Bytes(c.bytes));
  }
}

// Every two-byte code as iconv's CP932 table reads it on its own: a character where the table has
// one (and written back as the same two bytes, unless the table writes that character in another
// code), two stray bytes where it has none.
TEST(Encoding, EveryTwoByteCodeReadsAsIconvsTableHasIt) {
  iconv_t table = iconv_open("UTF-16LE", "CP932");
  ASSERT_NE(table, reinterpret_cast<iconv_t>(-1));
  auto iconvReads = [&](unsigned char lead, unsigned char trail) -> std::optional<char16_t> {
    char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
    char out[8];
    char* ip = in;
    char* op = out;
    size_t inLeft = 2, outLeft = sizeof out;
    iconv(table, nullptr, nullptr, nullptr, nullptr);
    if (iconv(table, &ip, &inLeft, &op, &outLeft) == static_cast<size_t>(-1) || inLeft != 0 ||
        sizeof out - outLeft != 2)
      return std::nullopt;
    return static_cast<char16_t>(static_cast<unsigned char>(out[0]) |
                                 static_cast<unsigned char>(out[1]) << 8);
  };
  int characters = 0;
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    if (!isLeadByte(static_cast<unsigned char>(lead))) continue;
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      const Bytes code{static_cast<char>(lead), static_cast<char>(trail)};
      const std::optional<char16_t> expected = iconvReads(lead, trail);
      const Text read = toText(code);
      if (expected) {
        ++characters;
        ASSERT_EQ(read, Text(1, *expected)) << std::hex << lead << ' ' << trail;
        EXPECT_EQ(toText(toBytes(read)), read) << std::hex << lead << ' ' << trail;
      } else {
        ASSERT_EQ(read.size(), 2u) << std::hex << lead << ' ' << trail;
        EXPECT_EQ(toBytes(read), code) << std::hex << lead << ' ' << trail;
      }
    }
  }
  iconv_close(table);
  EXPECT_GT(characters, 7000);  // the table was there to compare with
}

TEST(Encoding, StrayBytesSurviveRoundTrip) {
  const Bytes cases[] = {Bytes("\x82"), Bytes("ab\x82"), Bytes("\x82 x"), Bytes("\xA0\xFD\xFF"),
                         Bytes("\x81\x7F")};
  for (const auto& b : cases) {
    Text t = toText(b);
    EXPECT_EQ(toBytes(t), b);
  }
  EXPECT_EQ(toText("\x82"), Text(1, char16_t(0xDC82)));
}

// A character with two codes is written in the one the table gives; after a stray lead byte that
// code could pair with the stray byte at the next read, so such a character reads as stray bytes
// and the text comes back as it was read.
TEST(Encoding, AStrayLeadByteKeepsItsNeighbourInItsOwnBytes) {
  auto strays = [](std::string_view bytes) {
    Text t;
    for (char b : bytes) t += static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(b));
    return t;
  };
  const std::pair<Bytes, Text> cases[] = {
      // NEC-selected 0xEE8D would go as 0xFB..., and 0xEEFB is a character
      {"\xEE\xEE\x8D\x80\x96\xDA", strays("\xEE\xEE") + u"項目"},
      // IBM 0xFA4A (Ⅰ) would go as 0x8754, and 0x8187 is a character
      {"\x81\xFA\x4A", strays("\x81\xFA") + u"J"},
      // written back in its own code, or pairing with nothing: read as before
      {"\x81\xED\x40", strays("\x81") + u"纊"},
      {"\xEE\x8D", u"\uFA22"},
      {"\x85\xFA\x4A", strays("\x85") + u"Ⅰ"},
  };
  for (const auto& [bytes, text] : cases) {
    SCOPED_TRACE(toUtf8(text));
    EXPECT_EQ(toText(bytes), text);
    EXPECT_EQ(toText(toBytes(toText(bytes))), text);
  }
  EXPECT_EQ(toBytes(toText("\xEE\xEE\x8D\x80")), "\xEE\xEE\x8D\x80");
}

// Random bytes thick with the lead bytes of the characters with two codes (0xED, 0xEE, 0xFA to
// 0xFC), which are trail bytes as well. Read and written back, they keep their widths and read back
// the same, and no stray lead byte is written before a byte it makes a character with unless that
// byte followed it already: a character written in its other code never pairs with a stray byte
// before it, where the strays stand in a chain as well.
TEST(Encoding, RandomBytesWrittenBackPairNoStrayByteAnew) {
  constexpr unsigned char kTwoCodeLeads[] = {0xED, 0xEE, 0xFA, 0xFB, 0xFC};
  const auto pair = [](char first, char second) {
    return toText(Bytes{first, second}).size() == 1;
  };
  std::mt19937 random(94);
  for (int round = 0; round < 20000; ++round) {
    Bytes bytes(1 + random() % 8, '\0');
    for (char& b : bytes)
      b = static_cast<char>(random() % 2 ? kTwoCodeLeads[random() % std::size(kTwoCodeLeads)]
                                         : random() % 256);
    const Text read = toText(bytes);
    const Bytes written = toBytes(read);
    ASSERT_EQ(written.size(), bytes.size()) << testing::PrintToString(bytes);
    ASSERT_EQ(toText(written), read) << testing::PrintToString(bytes);
    size_t at = 0;
    for (const char16_t unit : read) {
      const bool stray = unit >= 0xDC00 && unit <= 0xDCFF;
      if (stray && at + 1 < written.size() && written[at + 1] != bytes[at + 1])
        ASSERT_FALSE(pair(written[at], written[at + 1]))
            << testing::PrintToString(bytes) << " at " << at;
      at += stray ? 1 : cp932Width(unit);
    }
  }
}

// Runs of ASCII go sixteen bytes or sixteen units at a time: a double-byte character or a stray
// byte just before, across or after a step decodes and encodes as it does alone.
TEST(Encoding, AsciiRunsOfEveryLengthAroundOtherCharacters) {
  for (size_t before = 0; before <= 17; ++before) {
    for (size_t after : {0, 1, 7, 8, 9, 15, 16, 17}) {
      SCOPED_TRACE(std::to_string(before) + "/" + std::to_string(after));
      Bytes lead(before, 'a');
      Bytes tail(after, ' ');
      EXPECT_EQ(toText(lead + "\x8E\x52" + tail), Text(before, u'a') + u"山" + Text(after, u' '));
      EXPECT_EQ(toText(lead + "\xB1" + tail), Text(before, u'a') + u"\uFF71" + Text(after, u' '));
      EXPECT_EQ(toText(lead + tail + "\x82"),
                Text(before, u'a') + Text(after, u' ') + Text(1, char16_t(0xDC82)));
      Text appended = u"x";
      appendText(appended, lead + "\x82\xA0" + tail);
      EXPECT_EQ(appended, u"x" + Text(before, u'a') + u"あ" + Text(after, u' '));
      for (const Bytes& other : {Bytes("\x8E\x52"), Bytes("\xB1"), Bytes("\x82"), Bytes(1, '\0')})
        EXPECT_EQ(toBytes(toText(lead + other + tail)), lead + other + tail);
      Bytes encoded = "x";
      appendBytes(encoded, Text(before, u'a') + u"山\u00E9" + Text(after, u' '));
      EXPECT_EQ(encoded, "x" + lead + "\x8E\x52?" + tail);
    }
  }
}

// Each byte of a run of ASCII keeps its own place: the run is widened sixteen bytes at a time.
TEST(Encoding, EveryAsciiByteInItsPlace) {
  Bytes ascii;
  Text units;
  for (int b = 0; b < 0x80; ++b) {
    ascii += static_cast<char>(b);
    units += static_cast<char16_t>(b);
  }
  for (size_t offset = 0; offset < 16; ++offset) {
    SCOPED_TRACE(offset);
    EXPECT_EQ(toText(Bytes(offset, 'x') + ascii), Text(offset, u'x') + units);
    EXPECT_EQ(toBytes(Text(offset, u'x') + units), Bytes(offset, 'x') + ascii);
  }
}

// Every pair of bytes between runs of ASCII decodes, and its text encodes, as it does alone,
// whether its first byte ends a step of sixteen or opens the next one, and a lead byte with
// nothing after it is a stray byte: the runs change nothing of the character-by-character
// conversion.
TEST(Encoding, EveryBytePairBetweenAsciiRuns) {
  const Bytes run = "0123456789ABCDEF";
  for (size_t before : {15, 16}) {
    const Bytes lead = run.substr(0, before);
    for (int first = 0; first < 256; ++first) {
      for (int second = 0; second < 256; ++second) {
        const Bytes pair = {static_cast<char>(first), static_cast<char>(second)};
        const Text alone = toText(pair);
        ASSERT_EQ(toText(lead + pair + run), toText(lead) + alone + toText(run))
            << first << " " << second;
        ASSERT_EQ(toBytes(toText(lead) + alone + toText(run)), lead + toBytes(alone) + run)
            << first << " " << second;
      }
      const Bytes last(1, static_cast<char>(first));
      const Text lastAlone = isLeadByte(static_cast<unsigned char>(first))
                                 ? Text(1, static_cast<char16_t>(0xDC00 + first))
                                 : toText(last);
      EXPECT_EQ(toText(run + last), toText(run) + lastAlone) << first;
    }
  }
}

TEST(Encoding, WidthsAndUnencodable) {
  EXPECT_EQ(cp932Width(u'A'), 1);
  EXPECT_EQ(cp932Width(u'\uFF71'), 1);
  EXPECT_EQ(cp932Width(u'山'), 2);
  EXPECT_EQ(toBytes(u"\U0001F600"), "?");
  EXPECT_EQ(toBytes(u"\u00E9"), "?");
}

TEST(Encoding, Utf8RoundTrip) {
  const Text t = u"山田 ｱｲ \U0001F600 x";
  EXPECT_EQ(fromUtf8(toUtf8(t)), t);
  // Every length of UTF-8 form, and a lone surrogate, which has none of its own.
  const std::pair<Text, std::string> cases[] = {
      {u"a", "a"},
      {u"\u00E9", "\xC3\xA9"},
      {u"山", "\xE5\xB1\xB1"},
      {u"\U0001F600", "\xF0\x9F\x98\x80"},
      {Text{u'\xD800', u'a'},
       "\xEF\xBF\xBD"
       "a"},
      {Text{u'a', u'\xDC41'}, "a\xEF\xBF\xBD"},
  };
  for (const auto& [text, utf8] : cases) EXPECT_EQ(toUtf8(text), utf8) << utf8;
}

// CP932 text is told from UTF-8 by its bytes: a CSV file may carry a UTF-8 mark before either.
TEST(Encoding, WellFormedUtf8IsToldFromOtherBytes) {
  struct Case {
    const char* what;
    std::string bytes;
    bool utf8;
  };
  const Case cases[] = {
      {"empty", "", true},
      {"ASCII", "ID,name\r\n", true},
      {"kana and kanji", toUtf8(u"山田ｱ、𠀋"), true},
      {"the least and the most of each length",
       "\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF"
       "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",
       true},
      {"CP932 山田", toBytes(u"山田"), false},
      {"CP932 half-width kana", toBytes(u"ｱｲｳ"), false},
      {"a stray continuation byte", "a\x80", false},
      {"a sequence cut short at the end", "a\xE5\xB1", false},
      {"a sequence cut short by ASCII",
       "\xE5\xB1"
       "a",
       false},
      {"an overlong two-byte form", "\xC0\xAF", false},
      {"an overlong three-byte form", "\xE0\x9F\xBF", false},
      {"an overlong four-byte form", "\xF0\x8F\xBF\xBF", false},
      {"a surrogate", "\xED\xA0\x80", false},
      {"past U+10FFFF", "\xF4\x90\x80\x80", false},
      {"a byte no sequence starts with", "\xF8\x88\x80\x80\x80", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isUtf8(c.bytes), c.utf8) << c.what;
}

// Runs of ASCII go four units at a time: a character of two, three or four bytes just before,
// across or after a step is written as it is alone, and appending keeps what was there.
TEST(Encoding, Utf8OfAsciiRunsOfEveryLengthAroundOtherCharacters) {
  for (size_t before = 0; before <= 9; ++before) {
    for (size_t after = 0; after <= 9; ++after) {
      SCOPED_TRACE(std::to_string(before) + "/" + std::to_string(after));
      const Text text = Text(before, u'a') + u"\u007F\u0080山" + Text(after, u'b') + u"\U0001F600";
      std::string utf8 = "前";
      appendUtf8(utf8, text);
      EXPECT_EQ(utf8, "前" + std::string(before, 'a') + "\x7F\xC2\x80\xE5\xB1\xB1" +
                          std::string(after, 'b') + "\xF0\x9F\x98\x80");
    }
  }
}

}  // namespace
}  // namespace platform
