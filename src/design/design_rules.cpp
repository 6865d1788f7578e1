/*
 * Judges the text of a design's grid cells and name box, and turns an accepted design into the
 * moves that rewrite stored records. Refusals come back as text, and empty text means accepted.
 * Every width goes through typedNumber, so the cell check, the grid check, the change test and the
 * finished item round alike. designItemOf relies on checkDesignRows having passed the row, since
 * it checks nothing itself.
 */
#include "design/design_rules.h"

#include <cmath>
#include <utility>

#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "storage/records.h"
#include "storage/text_utilities.h"

namespace zob {
namespace {

using platform::Trim;
using platform::UCase;

// One limit for a single width, for the sum of all widths and for a name's bytes.
constexpr int kMaxWidth = kRecordDataBytes;

bool isLOrR(const Text& alignment) {
  Text a = UCase(Trim(alignment));
  return a == u"L" || a == u"R";
}

struct CellMessages {
  const char16_t* name;
  const char16_t* align;
  const char16_t* tooWide;
  const char16_t* tooNarrow;
};

constexpr CellMessages kEnterMessages{u"再入力、項目名は254文字以内。", u"再入力、ＬかＲのみ記入。",
                                      u"再入力、項目幅が長い。", u"再入力、項目幅は１以上を。"};
constexpr CellMessages kLeaveMessages{u"項目名は254文字以内に押さえて下さい",
                                      u"Ｌ(左詰め指定)かＲ(右詰め指定）のみを入力して下さい",
                                      u"項目幅が長すぎます", u"項目幅は１以上を指定して下さい"};

// The first reason item `row` cannot be committed, or "".
Text rowRefusal(const DesignRow& row) {
  // Tested before isLOrR, which refuses a blank cell too, so that a missing entry gets its own
  // message.
  if (Trim(row.align).empty()) return u"L/Rが未定義です";
  if (!isLOrR(row.align)) return u"R/Lを入力して下さい";
  double width = typedNumber(row.width);
  if (width == 0) return u"項目幅がが未定義です";
  if (width < 0 || width > kMaxWidth) return u"フィ－ルド幅が不正";
  if (row.name.find(u',') != Text::npos) return u"文中に｢,｣があってはいけません";
  return {};
}

}  // namespace

double typedNumber(std::u16string_view text) {
  return std::nearbyint(platform::Val(text));
}

Text cellRefusal(int column, const Text& text, CellCheck check) {
  const CellMessages& say = check == CellCheck::kEnter ? kEnterMessages : kLeaveMessages;
  Text t = Trim(text);
  switch (column) {
    case 1:
      // Counted in bytes, not characters: 127 double-byte characters make 254 and pass, 128 are
      // refused.
      return platform::toBytes(UCase(t)).size() > kMaxWidth ? say.name : Text();
    case 2:
      return isLOrR(t) ? Text() : say.align;
    case 3: {
      // Rounded before the limits are applied: "0.5" becomes 0 and is too narrow, "254.5" becomes
      // 254 and passes.
      double width = typedNumber(t);
      if (width > kMaxWidth) return say.tooWide;
      return width < 1 ? say.tooNarrow : Text();
    }
    default:
      return {};
  }
}

Text checkDesignRows(const std::vector<DesignRow>& rows) {
  const int itemCount = static_cast<int>(rows.size()) - 1;
  // A count beyond the limit is told only when no row fails, and then before the total.
  Text message = itemCount > kMaxDesignItem ? Text(u"項目数が不正(1-254)") : Text();
  double total = 0;
  for (int i = 0; i <= itemCount; ++i) {
    if (Text reason = rowRefusal(rows[i]); !reason.empty()) {
      return u"項目" + platform::Str(i) + reason;
    }
    total += typedNumber(rows[i].width);
  }
  // Appended, not assigned: past the item limit, at least 256 rows of width 1 or more also exceed
  // the total, so both reasons are told.
  if (total > kMaxWidth) message += u"総フィ－ルド長が長すぎます.";
  return message.empty() ? message : u"項目" + platform::Str(itemCount + 1) + message;
}

Text nextItemName(const Text& name) {
  int start = lastNumberPos(name);
  if (start == 0) return name;
  // For "第3回" start is 2 and digits "3": Left keeps "第", the count gives "4" and Mid goes on from
  // position 3 with "回".
  Text digits = lastNumberText(name);
  return platform::Left(name, start - 1) + platform::CStr(platform::Val(digits) + 1) +
         platform::Mid(name, start + platform::Len(digits));
}

DesignItem designItemOf(const DesignRow& row, int source) {
  return {Trim(row.name), Trim(row.align) == u"L" ? Text(u"L") : Text(u"R"),
          platform::CInt(typedNumber(row.width)), source};
}

bool designChanged(const std::vector<DesignRow>& rows, const std::vector<int>& sources,
                   const StoredLayout& stored) {
  for (size_t i = 0; i < rows.size(); ++i) {
    int source = sources[i];
    // Returning here also keeps kNoSource from being used as an index below. With item 1 deleted
    // from 0 .. 3 the sources are 0, 2, 3, so row 1 already differs.
    if (source != static_cast<int>(i)) return true;
    if (typedNumber(rows[i].width) != stored.width[source] ||
        Trim(rows[i].align) != stored.align[source])
      return true;
  }
  return false;
}

RecordRelayout redesignRelayout(const StoredLayout& stored, const std::vector<DesignItem>& items) {
  std::vector<CellMove> moves;
  for (const DesignItem& item : items) {
    CellMove move{.newWidth = item.width, .keepLast = item.align != u"L", .trim = true};
    // A new item keeps the move's default start and width, as there is no stored text to point at.
    if (item.source != kNoSource) {
      move.start = stored.start[item.source];
      move.width = stored.width[item.source];
    }
    moves.push_back(move);
  }
  return RecordRelayout(std::move(moves));
}

void redesignRecord(std::string_view record, const StoredLayout& stored,
                    const std::vector<DesignItem>& items, Bytes& out) {
  // Builds the moves anew at each call; for many records, build one redesignRelayout and apply it
  // to each.
  redesignRelayout(stored, items).apply(record, out);
}

Text dataFileName(const Text& typed) {
  Text name = Trim(typed);
  // An empty name becomes ".txt", which the commit recognises as a missing file name.
  return platform::LCase(platform::Right(name, 4)) == u".txt" ? name : name + u".txt";
}

Text filePartOf(const Text& name) {
  size_t separator = name.find_last_of(u"\\:");
  return separator == Text::npos ? name : name.substr(separator + 1);
}

NameRefusal nameBoxRefusal(const Text& typed) {
  Text part = filePartOf(Trim(typed));
  // The first dot of the file part decides, so "a.b.txt" is refused for ".b.txt", while dots in
  // folder names do not count.
  if (int dot = platform::InStr(part, u"."); dot > 0) {
    if (platform::LCase(platform::Mid(part, dot)) != u".txt")
      return {u"拡張子ははＴＸＴ以外許されません", u"拡張子エラー"};
    part = platform::Left(part, dot - 1);
  }
  // Reached by ".txt" alone as well, since its extension has just been cut off.
  if (part.empty()) return {u"ﾌｧｲﾙ名を入力してください", u"ﾌｧｲﾙ名入力エラー"};
  return {};
}

}  // namespace zob
