/*
 * Matches a text against a wildcard pattern in two stages. The pattern is first parsed into a list
 * of elements, then text and elements are walked together with one index each. Elements that take
 * one unit are tested by Element::matches, while runs are handled in Like itself. Nothing is kept
 * between calls, so each call parses its pattern anew.
 */
#include "platform/text/like.h"

#include <utility>
#include <vector>

namespace platform {
namespace {

// One pattern element. Every element but kAnyRun consumes exactly one unit, which lets the
// matcher backtrack to the last "*" only.
struct Element {
  enum Kind { kUnit, kAnyUnit, kDigit, kList, kAnyRun };
  explicit Element(Kind k, char16_t u = 0) : kind(k), unit(u) {}

  Kind kind;
  char16_t unit;
  bool negated = false;
  std::vector<std::pair<char16_t, char16_t>> ranges;

  bool matches(char16_t u) const {
    switch (kind) {
      case kUnit:
        return u == unit;
      case kAnyUnit:
        return true;
      case kDigit:
        return u >= u'0' && u <= u'9';
      case kList:
        return inList(u) != negated;
      case kAnyRun:
        break;
    }
    return false;
  }

  bool inList(char16_t u) const {
    for (auto [low, high] : ranges) {
      if (u >= low && u <= high) return true;
    }
    return false;
  }
};

Element listElement(std::u16string_view body) {
  Element list(Element::kList);
  if (!body.empty() && body[0] == u'!') {
    list.negated = true;
    body.remove_prefix(1);
  }
  for (size_t i = 0; i < body.size();) {
    // A range needs a unit on both sides of the "-": "a-z" gives one pair, while "a-" fails this
    // test and gives two single-unit pairs.
    if (i + 2 < body.size() && body[i + 1] == u'-') {
      list.ranges.emplace_back(body[i], body[i + 2]);
      i += 3;
    } else {
      list.ranges.emplace_back(body[i], body[i]);
      i += 1;
    }
  }
  return list;
}

std::vector<Element> parse(std::u16string_view pattern) {
  std::vector<Element> elements;
  for (size_t i = 0; i < pattern.size(); ++i) {
    char16_t c = pattern[i];
    size_t close = c == u'[' ? pattern.find(u']', i + 1) : pattern.npos;
    if (c == u'?') {
      elements.emplace_back(Element::kAnyUnit);
    } else if (c == u'#') {
      elements.emplace_back(Element::kDigit);
    } else if (c == u'*') {
      if (elements.empty() || elements.back().kind != Element::kAnyRun)
        elements.emplace_back(Element::kAnyRun);
    } else if (close != pattern.npos) {
      // Empty brackets add no element, but i still moves past them.
      if (close > i + 1) elements.push_back(listElement(pattern.substr(i + 1, close - i - 1)));
      i = close;
    } else {
      elements.emplace_back(Element::kUnit, c);
    }
  }
  return elements;
}

}  // namespace

bool Like(std::u16string_view text, std::u16string_view pattern) {
  const std::vector<Element> elements = parse(pattern);
  const size_t none = elements.size();
  size_t t = 0, e = 0;
  size_t runElement = none, runText = 0;  // the last "*" seen and where its run ends now
  while (t < text.size()) {
    if (e < none && elements[e].kind == Element::kAnyRun) {
      runElement = e++;
      runText = t;
    } else if (e < none && elements[e].matches(text[t])) {
      ++e;
      ++t;
    } else if (runElement != none) {
      // The run takes one more unit and matching resumes just after it. For "aab" against "*ab",
      // the "b" fails at t = 1, so runText goes from 0 to 1 and "ab" then matches.
      e = runElement + 1;
      t = ++runText;
    } else {
      return false;
    }
  }
  while (e < none && elements[e].kind == Element::kAnyRun) ++e;
  // The text is used up here, so an element left over that needs a unit fails the match.
  return e == none;
}

}  // namespace platform
