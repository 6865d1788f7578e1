#pragma once
// File names as the runtime saw them: "\" (or "/") separated, an optional drive letter and
// colon, matched without regard to letter case (the Latin, Greek and Cyrillic letters of CP932),
// and the wildcards * and ? of Dir, Kill and file lists. Pure functions on Text; nothing here
// touches the host.

#include <string_view>
#include <vector>

#include "platform/text/encoding.h"

namespace platform {

// The name with the capitals of CP932 (ASCII and full-width Latin, Greek, Cyrillic) turned to
// small letters; two names are the same file name when their folded forms are equal.
Text foldCase(std::u16string_view name);
bool sameFileName(std::u16string_view a, std::u16string_view b);

// True when `name` matches `pattern` without regard to case: "*" any run of characters, "?"
// exactly one. A pattern ending in ".*" also matches names without a dot ("*.*" matches all).
bool matchesPattern(std::u16string_view name, std::u16string_view pattern);
bool hasWildcards(std::u16string_view name);

// A drive path taken apart. `drive` is the upper-case letter, or 0 when the name gives none;
// `rooted` when the folder part starts at the drive's root ("\x" or "C:\x"). `parts` are the
// names between separators, empty ones dropped; "." and ".." are kept for the caller.
struct SplitPath {
  char16_t drive = 0;
  bool rooted = false;
  std::vector<Text> parts;
};

// Throws RuntimeError 52 (bad file name) for an empty name, a network name, a colon anywhere
// but after a leading drive letter, or a character no file name may hold (control characters
// and < > " |). Wildcards are refused unless `wildcardsInLast` allows them in the last part.
SplitPath splitPath(std::u16string_view path, bool wildcardsInLast = false);

}  // namespace platform
