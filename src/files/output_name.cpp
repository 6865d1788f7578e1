/*
 * Judges and completes a typed output name by the 1-based places of its ":" and "\", where 0 means
 * there is none.
 */
#include "files/output_name.h"

#include "platform/text/strings.h"
#include "storage/text_utilities.h"

namespace zob {

using platform::InStr;
using platform::Mid;
using platform::Trim;

bool lacksFileName(const Text& name) {
  if (int slash = instrLast(name, u"\\"); slash > 0) return Trim(Mid(name, slash)) == u"\\";
  if (int colon = InStr(name, u":"); colon > 0) return Trim(Mid(name, colon + 1)).empty();
  return Trim(name).empty();
}

bool endsInTxt(const Text& name) {
  return platform::UCase(platform::Right(name, 4)) == u".TXT";
}

Text outputPathIn(const Text& name, const Text& folder) {
  if (InStr(name, u":") > 0) return name;
  if (name.starts_with(u'\\')) return platform::Left(folder, 2) + name;
  return withTrailingBackslash(folder) + name;
}

DrivePath splitAtDrive(const Text& name, const Text& defaultDrive) {
  int colon = InStr(name, u":");
  if (colon == 0) return {defaultDrive, name};
  // With "T:\a.txt" the colon is at 2, which gives "T" and "\a.txt".
  return {platform::Left(name, colon - 1), Mid(name, colon + 1)};
}

}  // namespace zob
