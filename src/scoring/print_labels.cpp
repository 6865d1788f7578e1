/*
 * Asks how address labels are to be printed, then prints one for each record of the chosen range.
 * All answers are gathered before the printer or the sheet's job is touched, so leaving at a
 * question leaves both as they were. LabelPrinter then reads records until a row of labels is
 * full, prints the row and turns to the next page when the sheet has no room. Cancel comes back as
 * an empty optional or as LabelsEnd, a runtime error as an exception, and printLabels ends the job
 * accordingly.
 */
#include "scoring/print_labels.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/error.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "platform/ui/devices.h"
#include "platform/ui/printer.h"
#include "platform/ui/runtime.h"
#include "scoring/label_layout.h"
#include "sheet/print_faults.h"
#include "sheet/range_masks.h"
#include "sheet/sheet_state.h"
#include "speech/frm_doe.h"
#include "speech/question_dialogs.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "speech/text_input_dialog.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

using platform::ui::PrintEnd;
using platform::ui::Printer;

constexpr char16_t kLabelItemTitle[] = u"印字項目番号の指定";
constexpr char16_t kStopQuestion[] =
    u"1ﾍﾟｰｼﾞ毎に印字ｽﾄｯﾌﾟしますか?(手差しﾌﾟリンタ、ﾌﾟﾘﾝﾀ設定と異なる用紙使用等の場合ハイを)";
constexpr char16_t kPageEndQuestion[] =
    u"出力していますが、残りがまだあります、印字位置は正しいですか？ＯＫﾎﾞﾀﾝを叩いて下さい";
constexpr char16_t kLongAddress[] =
    u"住所が長すぎるので強制的に２行に分割して印字します。分割点をコントロールしたい場合は半角"
    u"スペースを挿入して下さい.";

struct LabelItems {
  int name = 0;
  int zip = 0;
  int address = 0;
  int title = 0;
};

struct LabelJob {
  LabelItems items;
  LabelSheet sheet;
  bool stopEachPage = false;
};

enum class LabelsEnd { kDone, kCancelled };

// One item question, asked until the answer is an item number; nothing for an empty answer.
std::optional<int> askItem(const Text& label) {
  const int itemCount = storage().itemCount;
  for (;;) {
    std::optional<double> n =
        typedLabelNumber(askText(label + u"の項目番号は?", kLabelItemTitle, u""));
    if (!n) return std::nullopt;
    // 0 is accepted as well as 1 to itemCount; a number outside is asked again, so an empty answer
    // is the one way to leave without a number.
    if (*n >= 0 && *n <= itemCount) return platform::CInt(*n);
  }
}

// The four items in the order name, ZIP, address, title; an empty answer after the name's
// starts again from the name.
std::optional<LabelItems> askItems() {
  const Text nameLabel =
      u"\r住所、宛名で３０字を越す場合は２行にわたり印字されるように、改行箇所にｽﾍﾟｰｽを入れて"
      u"おいて下さい。\r\r宛名";
  for (;;) {
    std::optional<int> name = askItem(nameLabel);
    if (!name) return std::nullopt;
    std::optional<int> zip = askItem(u"ZIP");
    if (!zip) continue;
    std::optional<int> address = askItem(u"住所");
    if (!address) continue;
    std::optional<int> title =
        askItem(u"敬称（殿、御中、先生など、無記入の場合は様で印字されます）");
    if (!title) continue;
    return LabelItems{*name, *zip, *address, *title};
  }
}

// A number asked until it passes `fits`; nothing for an empty answer.
template <typename Fits>
std::optional<double> askNumber(const Text& prompt, const Text& title, const Text& proposed,
                                Fits fits) {
  for (;;) {
    std::optional<double> n = typedLabelNumber(askText(prompt, title, proposed));
    if (!n || fits(*n)) return n;
  }
}

std::optional<double> askMillimetres(const Text& prompt, const Text& title, const Text& proposed,
                                     double limit) {
  // Both ends are excluded: with the width limit of 382, 381 passes while 1 and 382 are asked
  // again.
  return askNumber(prompt, title, proposed, [limit](double mm) { return mm > 1 && mm < limit; });
}

std::optional<LabelSheet> askSheet() {
  std::optional<double> across =
      askNumber(u"よこ,なんまい　の　ラベルシートですか?", u"よこラベル数", u"2", isLabelCount);
  if (!across) return std::nullopt;
  std::optional<double> down =
      askNumber(u"たて、なんまい　の　ラベルシートですか?", u"縦ラベル数", u"6", isLabelCount);
  if (!down) return std::nullopt;
  std::optional<double> width = askMillimetres(
      u"１ﾍﾟｰｼﾞの幅は?(ﾐﾘﾒｰﾄﾙで｡なお､A4用紙は210×297 A3は297×420 B5は182×257 B4は257×364 "
      u"15ｲﾝﾁ連続紙は355×279 10ｲﾝﾁは230×279です)",
      u"1ﾍﾟｰｼﾞ幅", u"210", 382);
  if (!width) return std::nullopt;
  std::optional<double> length = askMillimetres(
      u"１ﾍﾟｰｼﾞの長さは?(mmで｡cf.A4=210×297 A3=297×420 B5=182×257 B4=257×364 15ｲﾝﾁ=355×279 "
      u"10ｲﾝﾁ=230×279",
      u"1頁長)", u"297", 500);
  if (!length) return std::nullopt;
  // The casts lose nothing, as isLabelCount let only whole numbers through. A4's 210 by 297 mm
  // becomes 11907 by 16839.9 twips.
  return LabelSheet{static_cast<int>(*across), static_cast<int>(*down), twipsOfMillimetres(*width),
                    twipsOfMillimetres(*length)};
}

// Yes or no; nothing for cancel.
std::optional<bool> askStopEachPage() {
  Text said = speech().talkPause +
              u"1ﾍﾟｰｼﾞ毎に印字ｽﾄｯﾌﾟしますか(手差しﾌﾟリンタ、ﾌﾟﾘﾝﾀ設定と異なる用紙使用等の場合)"
              u"手差しﾌﾟﾘﾝﾀか自動給紙か";
  announce(said);
  const int answer = askCMsg(kStopQuestion);
  if (answer == kAnswerCancel) return std::nullopt;
  return answer == kAnswerYes;
}

std::optional<LabelJob> askJob() {
  std::optional<LabelItems> items = askItems();
  if (!items) return std::nullopt;
  std::optional<LabelSheet> sheet = askSheet();
  if (!sheet) return std::nullopt;
  std::optional<bool> stopEachPage = askStopEachPage();
  // Tests whether there was an answer, not what it was: a plain no is a filled optional holding
  // false, and the job goes on.
  if (!stopEachPage) return std::nullopt;
  return LabelJob{*items, *sheet, *stopEachPage};
}

// The record's address on two lines; an address too long for one line without a blank is told
// and asked about first, nothing for cancel.
std::optional<AddressLines> addressOf(long record, const Text& address) {
  AddressLines lines = splitAddress(address);
  if (!lines.forced) return lines;
  const Text question = u"記録" + platform::Str(record) + u":" + address + u"\r" + kLongAddress;
  Text said = speech().talkPause + question;
  announce(said);
  // Cancel here ends the whole run, not just this record; any other answer accepts the cut after
  // 30 characters.
  if (askCMsg(question) == kAnswerCancel) return std::nullopt;
  return lines;
}

// Keeps a reference to the job, which must outlive this object. penY_ is the top of the next row,
// in twips from the top of the page.
class LabelPrinter {
 public:
  LabelPrinter(const LabelJob& job, double margin) : job_(job), margin_(margin) {}

  LabelsEnd print(long first, long last) {
    Printer& printer = platform::ui::printer();
    printer.setCurrentX(0);
    printer.setCurrentY(0);
    penY_ = 0;
    // The inner loop alone advances r: three labels across and records 1 to 7 give rows of 3, 3
    // and 1. When first is beyond last, no row is printed.
    for (long r = first; r <= last;) {
      std::vector<std::array<Text, 5>> row;
      for (; static_cast<int>(row.size()) < job_.sheet.across && r <= last; ++r) {
        std::optional<std::array<Text, 5>> label = labelOf(r);
        if (!label) return LabelsEnd::kCancelled;
        row.push_back(*label);
      }
      printRow(row);
      // For A4 with 6 rows down, a row is 2806.65 twips high: after five rows penY_ is 14033.25,
      // below the limit of 16639.9; after six it is 16839.9 and the page is full.
      if (job_.sheet.pageFull(penY_) && !nextPage()) return LabelsEnd::kCancelled;
    }
    printer.endDoc();
    return LabelsEnd::kDone;
  }

 private:
  std::optional<std::array<Text, 5>> labelOf(long record) {
    StorageState& st = storage();
    // getWorkItem1 is not told the record number, so this record has to be in the cache before its
    // items are fetched.
    st.recordCache[1] = getRecord(kTableFile, record);
    const LabelItems& items = job_.items;
    std::optional<AddressLines> address =
        addressOf(record, platform::Trim(getWorkItem1(storage(), items.address)));
    if (!address) return std::nullopt;
    return labelLines(getWorkItem1(storage(), items.zip), *address,
                      getWorkItem1(storage(), items.name), getWorkItem1(storage(), items.title));
  }

  void printRow(const std::vector<std::array<Text, 5>>& row) {
    Printer& printer = platform::ui::printer();
    const double pitch = job_.sheet.linePitch();
    // Goes line by line across the whole row, not label by label, so the font is set once per
    // line. The position is set before each text, so an empty line or a short last row shifts
    // nothing.
    for (size_t line = 0; line < kLabelLinePitches.size(); ++line) {
      const bool nameLine = line + 1 == kLabelLinePitches.size();
      printer.setFontName(nameLine ? u"ＭＳ ゴシック" : u"ＭＳ 明朝");
      printer.setFontSize(nameLine ? 15 : 11);
      for (size_t column = 0; column < row.size(); ++column) {
        printer.setCurrentX(job_.sheet.columnX(static_cast<int>(column), margin_));
        printer.setCurrentY(penY_ + kLabelLinePitches[line] * pitch);
        printer.print(platform::Trim(row[column][line]), PrintEnd::kSameLine);
      }
    }
    penY_ += kLabelRowPitches * pitch;
  }

  // Continuous paper goes on to a new page; sheets fed by hand stop after each page to be
  // checked, and cancel there ends the job.
  bool nextPage() {
    Printer& printer = platform::ui::printer();
    penY_ = 0;
    if (!job_.stopEachPage) {
      printer.newPage();
      return true;
    }
    // Closing the document here makes each hand-fed sheet a document of its own, ended before the
    // question about it is asked.
    printer.endDoc();
    Text said = speech().talkPause + kPageEndQuestion + u"." + u"印字続き、印字位置の確認";
    announce(said);
    if (askCMsg(kPageEndQuestion) == kAnswerCancel) return false;
    printer.setCurrentY(0);
    return true;
  }

  const LabelJob& job_;
  double margin_;
  double penY_ = 0;
};

}  // namespace

void printLabels() {
  std::optional<LabelJob> job = askJob();
  if (!job) return;
  Printer& printer = platform::ui::printer();
  // Measured before the font is set below, so the width depends on the font the printer has at
  // this point; columnX adds it to the left edge of each column.
  const double margin = printer.textWidth(u"Textsumple");
  printer.setFontName(u"ＭＳ ゴシック");
  printer.setFontSize(11);
  const SheetState& sh = sheet();
  const long count = recordCount(storage(), kTableFile);
  long first = 1, last = count;
  if (sh.rangeKind == kRecordRange) {
    // The ends of the range may come in either order, and the last is held to the table: 40 and 12
    // with 30 records give 12 to 30. A range wholly past the table prints no label.
    first = std::min(sh.rangeFirstRecord, sh.rangeLastRecord);
    last = std::min(std::max(sh.rangeFirstRecord, sh.rangeLastRecord), count);
  }
  sheet().job = Job::kAddressLabels;
  platform::ui::DoEvents();
  FrmDOE& dialog = frmDOE();
  dialog.Label1.setCaption(u"ラベル印刷中。中止の際はＥＳＣを－－－");
  dialog.stopJob = [] { endStoppedPrintJob(0); };
  dialog.Show();
  try {
    const LabelsEnd end = LabelPrinter(*job, margin).print(first, last);
    // A job cancelled at a question leaves no document open in the printer.
    if (end == LabelsEnd::kCancelled) printer.endDoc();
  } catch (const platform::RuntimeError& failure) {
    // This ending takes the place of the unload and endJob below, so the function must return
    // here.
    endFailedPrintJob(failure, 0);
    return;
  }
  if (frmDOESlot().isLoaded()) frmDOE().Unload();
  endJob(0);
}

}  // namespace zob
