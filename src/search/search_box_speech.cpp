/*
 * Picks what a search box says on focus: a pending hit, located by the cursor in storage(), goes
 * before the box's own text, and clearing its flag lets the next arrival read the box.
 */
#include "search/search_box_speech.h"

#include "platform/text/strings.h"
#include "platform/ui/keys.h"
#include "platform/ui/runtime.h"
#include "search/search_state.h"
#include "search/string_search.h"
#include "speech/speech.h"
#include "storage/storage_state.h"

namespace zob {

void saySearchBoxArrival(const Text& boxText, const std::function<void()>& beforeText) {
  if (speech().speechMode == 0) return;
  SearchState& se = search();
  if (se.foundFlags[0] == 1) {
    const StorageState& st = storage();
    Text said = hitPhrase(st.currentRecord, st.currentItem);
    talk(said);
    se.foundFlags[0] = 0;
    return;
  }
  if (beforeText) beforeText();
  Text said = boxText + u"､ｹﾝｻｸﾓｼﾞﾚﾂﾃｷｽﾄﾎﾞｯｸｽ";
  talk(said);
}

void searchBoxEnter(const Text& boxText) {
  // An empty box beeps too, not just one holding blanks.
  if (platform::Trim(boxText).empty()) platform::ui::Beep();
}

}  // namespace zob
