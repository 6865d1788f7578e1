/*
 * Splits a path into a drive letter and its parts, and compares or pattern-matches names without
 * regard to case. Comparison and matching share one folding table, so they agree on which letters
 * are equal. Splitting looks at the text alone: unusable text raises the bad-name error, while "."
 * and ".." stay ordinary parts.
 */
#include "platform/files/names.h"

#include "platform/error.h"

namespace platform {
namespace {

// The capitals CP932 holds, each to its small letter.
char16_t foldUnit(char16_t c) {
  if (c >= u'A' && c <= u'Z') return c + (u'a' - u'A');
  if (c >= 0xFF21 && c <= 0xFF3A) return c + 0x20;                 // full-width Ａ..Ｚ
  if (c >= 0x0391 && c <= 0x03A9 && c != 0x03A2) return c + 0x20;  // Greek Α..Ω
  if (c >= 0x0410 && c <= 0x042F) return c + 0x20;                 // Cyrillic А..Я
  if (c == 0x0401) return 0x0451;                                  // Ё
  return c;
}

bool isSeparator(char16_t c) {
  return c == u'\\' || c == u'/';
}

bool isForbidden(char16_t c) {
  return c < 0x20 || c == u'<' || c == u'>' || c == u'"' || c == u'|' || c == u':';
}

bool isWildcard(char16_t c) {
  return c == u'*' || c == u'?';
}

[[noreturn]] void badName() {
  throw RuntimeError(err::kBadFileNameOrNumber, "Bad file name");
}

// Classic backtracking over the last star: linear enough for file names.
bool matchFolded(std::u16string_view name, std::u16string_view pattern) {
  size_t n = 0, p = 0, starP = std::u16string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == u'?' || pattern[p] == name[n])) {
      ++n, ++p;
    } else if (p < pattern.size() && pattern[p] == u'*') {
      starP = p++, starN = n;
    } else if (starP != std::u16string_view::npos) {
      // Lets the last star take one more unit and retries the pattern after it. With "abab" and
      // "*ab", the first "ab" uses up the pattern too early, so the star grows to "ab" and the
      // second "ab" matches.
      p = starP + 1, n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == u'*') ++p;
  return p == pattern.size();
}

}  // namespace

Text foldCase(std::u16string_view name) {
  Text out(name);
  for (char16_t& c : out) c = foldUnit(c);
  return out;
}

bool sameFileName(std::u16string_view a, std::u16string_view b) {
  // Folding turns one unit into one unit, so names of different length cannot be equal.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (foldUnit(a[i]) != foldUnit(b[i])) return false;
  return true;
}

bool matchesPattern(std::u16string_view name, std::u16string_view pattern) {
  Text n = foldCase(name), p = foldCase(pattern);
  if (matchFolded(n, p)) return true;
  bool dotlessName = n.find(u'.') == Text::npos;
  // A name without a dot also matches when the pattern's final ".*" is dropped: "*.*" becomes "*"
  // and finds "readme".
  return dotlessName && p.size() >= 2 && p.ends_with(u".*") &&
         matchFolded(n, std::u16string_view(p).substr(0, p.size() - 2));
}

bool hasWildcards(std::u16string_view name) {
  for (char16_t c : name)
    if (isWildcard(c)) return true;
  return false;
}

SplitPath splitPath(std::u16string_view path, bool wildcardsInLast) {
  SplitPath out;
  if (path.empty()) badName();
  if (path.size() >= 2 && path[1] == u':') {
    char16_t letter = foldUnit(path[0]);
    if (letter < u'a' || letter > u'z') badName();
    out.drive = letter - (u'a' - u'A');
    path.remove_prefix(2);
  }
  if (path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1]) && out.drive == 0)
    badName();  // \\server\share: no drive letter stands for it
  out.rooted = !path.empty() && isSeparator(path[0]);
  Text part;
  auto endPart = [&] {
    // Empty parts are dropped, so doubled or trailing separators add nothing: "a\\b\" gives "a"
    // and "b".
    if (!part.empty()) out.parts.push_back(part);
    part.clear();
  };
  for (char16_t c : path) {
    if (isSeparator(c)) {
      endPart();
    } else {
      if (isForbidden(c)) badName();
      part.push_back(c);
    }
  }
  endPart();
  // Checked after the split, since only then is the last part known: "a*\b" is refused even when
  // wildcards are allowed.
  for (size_t i = 0; i < out.parts.size(); ++i) {
    bool allowed = wildcardsInLast && i + 1 == out.parts.size();
    if (!allowed && hasWildcards(out.parts[i])) badName();
  }
  return out;
}

}  // namespace platform
