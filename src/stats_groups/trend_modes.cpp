/*
 * Draws the trend chart's modes: records as lines over their items, or item means with SD bars for
 * whole ranges, groups, listed blocks or searched records. The means modes collect exact moments
 * per item while reading the table, then turn them into report entries and points. Chart works on
 * the program's shared GraphSettings, or on a copy for the block and search overlays. Axes read
 * pointCount as the number of points, so they are drawn before a line restarts it at 1. A stop
 * arrives as job kStop during a yield.
 */
#include "stats_groups/trend_modes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "platform/clock/clock.h"
#include "platform/files/file_system.h"
#include "platform/number/exact_sums.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "platform/ui/picturebox.h"
#include "platform/ui/runtime.h"
#include "search/string_search.h"
#include "sheet/range_masks.h"
#include "sheet/sheet_state.h"
#include "speech/frm_ok.h"
#include "speech/speech_state.h"
#include "stats_groups/block_range.h"
#include "stats_groups/frm_line.h"
#include "stats_groups/group_figures.h"
#include "stats_groups/trend_chart.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "storage/table_swap.h"
#include "storage/text_utilities.h"
#include "viewers/results_file.h"

namespace zob {
namespace {

using platform::Str;
using platform::ui::Color;
using platform::ui::PictureBox;
using platform::ui::Point;

constexpr long kMostMeanRecords = 2000;
// Sets both the size of readGroups' columns and the largest group value it accepts, so that an
// accepted group number is a valid index.
constexpr int kMostGroups = 30;
constexpr Color kGroupColourStep = 12000;
constexpr Color kBlack = 0;
constexpr int kMeansPenWidth = 5;
constexpr int kGroupPenWidth = 2;
constexpr double kFirstMarkRadius = 5;
constexpr double kMarkRadius = 15;

constexpr char16_t kTooManyRecords[] = u"記録数が多くて作業出来ません２０００以下に押さえて下さい";

bool breakRequested() {
  return sheet().job == Job::kStop;
}

// The yield of the modes of item means: at every tenth record.
bool stoppedAt(long record) {
  // The yield goes by the record's own number: a range 5 .. 12 yields once, at 10. The job is
  // still tested at every record.
  if (record % 10 == 0) platform::ui::DoEvents();
  return breakRequested();
}

// The table's records by number; those outside the file read as the slash record, whose cells
// are no numbers.
class TrendRecords {
 public:
  std::string_view get(long r) {
    // A block list may name records the table does not have; this test keeps such numbers from
    // reaching the reader.
    if (r < 1 || r > table_.count()) return storage().slashRecord;
    return table_.get(r);
  }

 private:
  TableReader table_{storage()};
};

std::string_view cellOf(std::string_view record, int item) {
  return cellView(record, storage().itemStart[item], itemRoom(storage(), item));
}

// The cell's leading value, with no test of whether it is a number.
double leadingValue(std::string_view cell) {
  // TrendColumn drops a cell that is no number, but a record's line needs a point for each item,
  // so Val's reading serves here.
  if (const std::optional<double> v = cellNumber(cell)) return *v;
  return platform::Val(platform::toText(cell));
}

// The values a mode accepts for one item and the cells it examined and did not accept.
struct TrendColumn {
  // Exact moments, so that no rounding gathers from record to record before itemMeanFigures works
  // out the figures.
  platform::ExactMoments values;
  double dropped = 0;

  void take(std::string_view cell) {
    if (cellNumber(cell))
      values.add(platform::ExactNumber(cell));
    else
      ++dropped;
  }
  ItemMeanFigures figures() const { return itemMeanFigures(values, dropped); }
};

// Expects the results file open under kResultsFileNumber; the modes here print to it without
// opening it.
void printResultLines(const std::vector<Text>& lines) {
  for (const Text& line : lines) platform::fileSystem().Print(kResultsFileNumber, {line});
}

// An entry that leaves the line open for the next one.
void printOpen(const Text& text) {
  platform::fileSystem().Print(kResultsFileNumber, {text, platform::PrintItem::join()});
}

// The group item and its name keep their defaults: trendGroupMeans prints the group item as a line
// of its own.
GroupRunNames reportNames(const TrendRange& range) {
  GroupRunNames names;
  names.filePath = storage().filePath;
  names.firstRecord = range.firstRecord;
  names.lastRecord = range.lastRecord;
  names.firstItem = range.firstItem;
  names.lastItem = range.lastItem;
  return names;
}

void printHeader(const Text& title, const TrendRange& range) {
  printResultLines(
      trendHeaderLines(title, reportNames(range), platform::DateS(), platform::TimeS()));
}

// Both ends count: records 1 .. 2000 make 2000 and pass kMostMeanRecords, 1 .. 2001 do not.
long recordsIn(const TrendRange& range) {
  return range.lastRecord - range.firstRecord + 1;
}

// The chart's three titles into the trend window's boxes.
void showTitles(const GraphSettings& g) {
  // Copied before the first box is set, so that nothing a box sets off can change the titles still
  // to be shown.
  const Text x = g.xTitle, y = g.yTitle, unit = g.unitText;
  FrmLINE& window = frmLINE();
  window.Text3.setText(x);
  window.Text2.setText(y);
  window.Text4.setText(unit);
  // The unit box, left of the value labels, ends half a character before them: the face the
  // window shows can make the design's box reach over their first character.
  const double room = valueLabelsLeft(g) - window.Text4.Left() - sheet().charWidthUnit / 2.0;
  // With the default margin of ten characters the labels start at six: a character of 100 units
  // and a box at 120 leave 600 - 120 - 50 = 430. A box that starts beyond the labels gets width 0,
  // not a negative one.
  window.Text4.setWidth(static_cast<int>(std::clamp(room, 0.0, double{FrmLINE::kUnitBoxWidth})));
}

// The chart being drawn: the trend window's picture and the program's chart settings.
struct Chart {
  PictureBox& picture = frmLINE().Picture1;
  // This is the shared settings unless an overlay passes its own copy, so points added through it
  // otherwise change what the rest of the program sees.
  GraphSettings& g = graphSettings();

  double x(double point) const { return chartX(g, point); }
  double y(double value) const { return chartY(g, picture.ScaleHeight(), value); }
  // While a line is built pointCount is the next free slot: three points make it 4 and this gives
  // 3. Right after a restart at 1 it gives 0.
  int lastPoint() const { return static_cast<int>(g.pointCount) - 1; }

  void axes() {
    // The labels count from the stored trendRange, not from a range handed to a mode, so it has to
    // be set beforehand. pointCount must hold the number of points here.
    drawTrendAxes(picture, g, groupStats().trendRange.firstItem);
    showTitles(g);
  }
  // The next point of the line being built, at the value rounded half to even.
  void addPoint(double value) { addWholePoint(std::nearbyint(value)); }
  void addWholePoint(double whole) {
    const size_t k = static_cast<size_t>(g.pointCount);
    // Slot 0 stays unused. With pointCount 3 and three slots the vector grows to four and the
    // value goes to slot 3. Slots left from a longer line stay behind unread, as the drawing loops
    // end at lastPoint.
    if (g.pointValues.size() <= k) g.pointValues.resize(k + 1);
    g.pointValues[k] = whole;
    g.pointCount += 1;
  }
  // The bar of the point just added: from its mean up and down by the SD.
  void errorBar(double mean, double SD, std::optional<Color> colour) {
    // Takes its place across from lastPoint, so the point has to be added first. Mean 20 and SD 4
    // give strokes from 20 to 24 and from 20 to 16.
    const double at = x(lastPoint());
    picture.Line({at, y(mean)}, {at, y(mean + SD)}, colour);
    picture.Line({at, y(mean)}, {at, y(mean - SD)}, colour);
  }
  Point point(int k) const { return {x(k), y(g.pointValues[static_cast<size_t>(k)])}; }
  void joinPoints(std::optional<Color> colour) {
    // Starts at 2 because each stroke needs the point before it; a line of one point draws
    // nothing.
    for (int k = 2; k <= lastPoint(); ++k) picture.Line(point(k - 1), point(k), colour);
  }
  // The line of means at a pen width of its own, the width 1 again afterwards.
  void meansLine(int width, std::optional<Color> colour) {
    // The width stays on the picture until endLine, so a caller has to end with that call, after
    // any label it prints.
    picture.setDrawWidth(width);
    joinPoints(colour);
  }
  void endLine() { picture.setDrawWidth(1); }
  // A record's items as the points of its line, each read as its leading value.
  void takeRecord(std::string_view record, const TrendRange& range) {
    // The restart makes the new points overwrite the last record's. Afterwards pointCount is one
    // above the number of items, no longer the number the axes expect.
    g.pointCount = 1;
    for (int item = range.firstItem; item <= range.lastItem; ++item)
      addPoint(leadingValue(cellOf(record, item)));
  }
  // The points taken joined by lines, or drawn as dots (the first of radius firstRadius); an
  // overlay's red dashed. The current point is left at the last point; false when there are no
  // points.
  bool recordLine(std::optional<Color> colour, double firstRadius) {
    if (lastPoint() < 1) return false;
    Point p = point(1);
    // Set by hand because a line of one point draws no stroke that would move the current point
    // there, and callers print the record's ID at it.
    picture.setCurrentX(p.x);
    picture.setCurrentY(p.y);
    if (g.dotMode == 1) picture.Circle(p, firstRadius, colour);
    // An absent colour compares unequal to kTrendRed and gives a solid line. The style stays on
    // the picture, so it is set anew for each line.
    picture.setDrawStyle(colour == kTrendRed ? platform::ui::DrawStyle::kDash
                                             : platform::ui::DrawStyle::kSolid);
    for (int k = 2; k <= lastPoint(); ++k) {
      const Point q = point(k);
      if (g.dotMode != 0)
        picture.Circle(q, kMarkRadius, colour);
      else
        picture.Line(p, q, colour);
      p = q;
    }
    return true;
  }
  // One item's entry point and bar.
  void markItem(const ItemMeanFigures& f, std::optional<Color> colour) {
    // The line runs through the entry's point while the bar is centred on the mean itself. Adding
    // the point first gives errorBar its place.
    addWholePoint(f.point);
    errorBar(f.mean, f.SD, colour);
  }
};

// Whether a record holds the searched string in the searched item, or in any item from the ID
// on when the search is over all items.
class RecordSearch {
 public:
  explicit RecordSearch(const SearchTerms& terms)
      : terms_(terms), test_(terms.searched, terms.wholeCell, terms.caseMatters) {}

  bool matches(std::string_view record) const {
    if (!terms_.allItems) return test_.holds(cellOf(record, terms_.searchItem));
    // One test over the whole record spares the cell by cell test where nothing can match. It only
    // rules records out; the cells still decide.
    if (!test_.mayHoldAny(record)) return false;
    for (int item = 0; item <= storage().itemCount; ++item)
      if (test_.holds(cellOf(record, item))) return true;
    return false;
  }

 private:
  // Held by reference, so the terms have to outlive the search.
  const SearchTerms& terms_;
  CellTest test_;
};

Text recordID(std::string_view record) {
  return platform::toText(trimBlankBytes(cellOf(record, 0)));
}

Text countLabel(double N) {
  return u"(n=" + platform::CStr(N) + u")";
}

// Every item of the range over every record of it, read once; nothing when stopped.
std::optional<std::vector<TrendColumn>> readAllRecords(const TrendRange& range) {
  // A last item below the first gives no columns; without the max a negative count would become a
  // huge size.
  std::vector<TrendColumn> columns(
      static_cast<size_t>(std::max(0, range.lastItem - range.firstItem + 1)));
  TrendRecords records;
  for (long r = range.firstRecord; r <= range.lastRecord; ++r) {
    // The sums so far are thrown away. nullopt tells a stop from a range without items, which
    // gives an empty vector.
    if (stoppedAt(r)) return std::nullopt;
    const std::string_view record = records.get(r);
    for (size_t k = 0; k < columns.size(); ++k)
      columns[k].take(cellOf(record, range.firstItem + static_cast<int>(k)));
  }
  return columns;
}

// The columns of groups 1..30 (at index g) and every item of the range: a record whose group cell
// is no number, or not above 0, counts as dropped in every group; one whose group value is no
// whole number belongs to none. Beside them, the groups drawn, up to the largest group value
// (its whole part); or, read no further, that a group value lies beyond 30. Each is decided on
// the cells' decimals.
struct GroupColumns {
  std::vector<std::vector<TrendColumn>> columns;
  int groups = 0;
  bool beyond = false;
};

std::optional<GroupColumns> readGroups(const TrendRange& range, int groupItem) {
  const size_t items = static_cast<size_t>(std::max(0, range.lastItem - range.firstItem + 1));
  GroupColumns read{
      std::vector<std::vector<TrendColumn>>(kMostGroups + 1, std::vector<TrendColumn>(items))};
  double noGroup = 0;
  TrendRecords records;
  for (long r = range.firstRecord; r <= range.lastRecord; ++r) {
    if (stoppedAt(r)) return std::nullopt;
    const std::string_view record = records.get(r);
    const auto gv = groupNumber(cellOf(record, groupItem));
    // Compared before the value is cut to its whole part, so 30.5 is beyond as well.
    if (gv && gv->compare(kMostGroups) > 0) {
      read.beyond = true;
      return read;
    }
    if (!gv || gv->compare(0) <= 0) {
      ++noGroup;
      continue;
    }
    // 2.5 raises groups to 2 and is then passed over, without counting as dropped. 0.5 leaves
    // groups as it was.
    read.groups = std::max(read.groups, static_cast<int>(gv->floor()));
    if (!gv->isWhole()) continue;
    // The value is whole and within 1 .. 30 here, so it can serve as the index.
    std::vector<TrendColumn>& group = read.columns[static_cast<size_t>(gv->value())];
    for (size_t k = 0; k < items; ++k)
      group[k].take(cellOf(record, range.firstItem + static_cast<int>(k)));
  }
  // Added once at the end: four such records add 4 to the dropped count of each item in each
  // group.
  for (auto& group : read.columns)
    for (TrendColumn& column : group) column.dropped += noGroup;
  return read;
}

}  // namespace

TrendRange trendRangeOfSheet() {
  const SheetState& sh = sheet();
  if (sh.rangeKind != kNoRange)
    return {sh.rangeFirstRecord, sh.rangeLastRecord, static_cast<int>(sh.rangeFirstItem),
            static_cast<int>(sh.rangeLastItem)};
  // Without a marked range the chart covers the whole table from item 1, which leaves out the ID
  // in item 0.
  return {1, recordCount(storage(), kTableFile), 1, storage().itemCount};
}

Text trendCaption(const Text& filePath, const TrendRange& range) {
  return filePath + u"記録" + Str(range.firstRecord) + u"-" + Str(range.lastRecord) + u"の項目(" +
         Str(range.firstItem) + u"-" + Str(range.lastItem) + u")推移";
}

TrendExtremes scanTrendExtremes(const TrendRange& range) {
  const Text scanned =
      scanMaxMin(range.firstItem, range.lastItem, range.firstRecord, range.lastRecord);
  // A stop or an empty scan returns without a message; the cases below tell the user why nothing
  // is drawn.
  if (breakRequested() || scanned.empty()) return {};
  if (scanned == u"error") {
    platform::ui::Beep();
    msgOK(u"指定範囲のﾃﾞｰﾀに数値と解釈できるﾃﾞｰﾀはありません", u"ﾃﾞｰﾀなし");
    return {TrendExtremes::kNoNumbers};
  }
  const TrendExtremes found{TrendExtremes::kFound, rangeTextMax(scanned), rangeTextMin(scanned)};
  // The largest value is tested first, so data that break both limits report only this one. 32767
  // itself passes.
  if (found.max > 32767) {
    msgOK(u"データが大きすぎます。32767以下にしてください", u"データ値範囲エラー");
    return {TrendExtremes::kTooLarge};
  }
  if (found.min < -32768) {
    msgOK(u"データが小さすぎます。-32767以上にしてください", u"データ範囲エラー");
    return {TrendExtremes::kTooSmall};
  }
  return found;
}

void drawRecordLines(const TrendRange& range, std::optional<Color> colour) {
  Chart chart;
  chart.axes();
  TrendRecords records;
  for (long r = range.firstRecord; r <= range.lastRecord; ++r) {
    if (r % 10 == 0) platform::ui::DoEvents();
    const std::string_view record = records.get(r);
    chart.takeRecord(record, range);
    // recordLine has to stand first in the condition: with the colour test before it, lines of
    // other colours would not be drawn at all.
    if (chart.recordLine(colour, kMarkRadius) && colour == kTrendRed)
      chart.picture.Print(recordID(record));
  }
  // takeRecord left pointCount one above the number of items; it is put back so that the next axes
  // get one tick per item.
  chart.g.pointCount = static_cast<float>(range.lastItem - range.firstItem + 1);
}

// Draws the listed records as red lines over the listed items, on top of what the picture already
// shows. A stop leaves the lines drawn so far.
void drawBlockOverlay(const Text& recordBlocks, const Text& itemBlocks) {
  // The overlay's own settings: the listed items take the places 1, 2, ... of the axis.
  GraphSettings g = graphSettings();
  // The chart refers to the copy, so the pointCount and pointValues written below end with this
  // function.
  Chart chart{frmLINE().Picture1, g};
  if (!drawBlockAxes(chart.picture, g, itemBlocks, BlockAxisFoot::kAtBaseWithZeroLine)) return;
  showTitles(g);
  std::vector<int> items;
  for (const NumberBlock& block : rangeListBlocks(itemBlocks))
    for (double item = block.from; item <= block.to; ++item)
      items.push_back(static_cast<int>(item));
  // Without items no line would have a point, so the records are not read.
  if (items.empty()) return;
  TrendRecords records;
  for (const NumberBlock& block : rangeListBlocks(recordBlocks)) {
    for (long r = static_cast<long>(block.from); r <= static_cast<long>(block.to); ++r) {
      if (stoppedAt(r)) return;
      const std::string_view record = records.get(r);
      g.pointCount = 1;
      for (int item : items) chart.addPoint(leadingValue(cellOf(record, item)));
      if (chart.recordLine(kTrendRed, kFirstMarkRadius)) chart.picture.Print(recordID(record));
    }
  }
}

void drawSearchOverlay(const TrendRange& range, const SearchTerms& terms) {
  GraphSettings g = graphSettings();
  Chart chart{frmLINE().Picture1, g};
  const RecordSearch search(terms);
  bool axesDrawn = false;
  TrendRecords records;
  for (long r = range.firstRecord; r <= range.lastRecord; ++r) {
    if (stoppedAt(r)) return;
    const std::string_view record = records.get(r);
    if (!search.matches(record)) continue;
    // Drawn at the first match only, so a search without one leaves the picture as it was. It has
    // to precede takeRecord, which restarts pointCount.
    if (!axesDrawn) chart.axes();
    axesDrawn = true;
    chart.takeRecord(record, range);
    if (chart.recordLine(kTrendRed, kMarkRadius)) chart.picture.Print(recordID(record));
  }
}

// Returns false only when the scan gave no range to draw. A run stopped while drawing returns
// true, after unloading the window and calling endJob(1).
bool trendRecordValues() {
  const TrendRange range = trendRangeOfSheet();
  // Stored before any drawing, because Chart::axes takes its first label from it.
  groupStats().trendRange = range;
  FrmLINE& window = frmLINE();
  const TrendExtremes extremes = scanTrendExtremes(range);
  if (extremes.outcome != TrendExtremes::kFound) {
    window.Unload();
    return false;
  }

  const SheetState& sh = sheet();
  const ChartFrame frame{.height = window.Picture1.ScaleHeight(),
                         .width = window.Picture1.ScaleWidth(),
                         .charWidthUnit = static_cast<double>(sh.charWidthUnit),
                         .lineHeight = static_cast<double>(sh.lineHeight)};
  // All lines share one y axis, so the scales have to come from the extremes of the whole range
  // before the first line is drawn.
  applyGraphDefaults(
      graphDefaults(extremes.max, extremes.min, range.lastItem - range.firstItem + 1, frame));
  window.setCaption(trendCaption(storage().filePath, range));
  window.Text3.setText(u"項目番号");
  window.Text2.setText(u"記録値");
  window.Show();

  // Each record's line, its points the leading values of its cells.
  Chart chart;
  chart.picture.Cls();
  chart.axes();
  TrendRecords records;
  for (long r = range.firstRecord; r <= range.lastRecord; ++r) {
    platform::ui::DoEvents();
    if (breakRequested()) break;
    chart.takeRecord(records.get(r), range);
    chart.recordLine({}, kMarkRadius);
  }
  chart.g.pointCount = static_cast<float>(range.lastItem - range.firstItem + 1);
  // A break from the loop ends up here, so a half-drawn chart is not copied to Image1 below.
  if (breakRequested()) {
    window.Unload();
    endJob(1);
    return true;
  }
  window.Image1.setPicture(chart.picture.Image());
  return true;
}

void trendItemMeans() {
  const TrendRange range = trendRangeOfSheet();
  groupStats().trendRange = range;
  if (recordsIn(range) > kMostMeanRecords) return msgOK(kTooManyRecords, u"");
  printHeader(u"各項目平均値：全体（項目推移グラフ時における）", range);
  Chart chart;
  chart.axes();
  // Only after the axes, which take their number of ticks from pointCount; from here on it is the
  // next free slot.
  chart.g.pointCount = 1;
  const auto columns = readAllRecords(range);
  if (!columns) {
    // Replaces kStop, so that the stop ends this mode alone. The means need all records, so no
    // entry or bar has been made yet.
    sheet().job = Job::kTrendChart;
    return;
  }
  for (size_t k = 0; k < columns->size(); ++k) {
    const ItemMeanFigures f = (*columns)[k].figures();
    // Printed open, so the entries of the items follow one another without a line end between
    // them.
    printOpen(itemMeansEntry(range.firstItem + static_cast<int>(k), f));
    chart.markItem(f, {});
  }
  // Drawn once all points are in pointValues, and so on top of the bars.
  chart.meansLine(kMeansPenWidth, {});
  chart.endLine();
}

void trendGroupMeans(int groupItem) {
  const TrendRange range = trendRangeOfSheet();
  groupStats().trendRange = range;
  SheetState& sh = sheet();
  if (recordsIn(range) > kMostMeanRecords) return msgOK(kTooManyRecords, u"");
  printHeader(u"群別各項目平均値：全体（項目推移グラフ時における）", range);
  printResultLines({groupItemLine(groupItem)});
  Chart chart;
  chart.axes();
  const Text scanned = scanMaxMin(groupItem, groupItem, range.firstRecord, range.lastRecord);
  // Shared by a stop and a completed run: puts the mode's job in place of kStop and closes the
  // results file.
  auto end = [&] {
    sh.job = Job::kTrendGroupMeans;
    closeResultsFileQuietly();
  };
  if (breakRequested()) return end();
  const auto refuse = [] { msgOK(u"群分け項目ﾃﾞｰﾀが不適当です", u""); };
  // Refuses unfit group data before the full read. The error test comes first, as that text holds
  // no maximum to take.
  if (scanned == u"error" || rangeTextMax(scanned) > kMostGroups) return refuse();
  const std::optional<GroupColumns> read = readGroups(range, groupItem);
  if (!read) return end();
  // Decided again on the cells' own decimals, where the test above had only the scan's text.
  if (read->beyond) return refuse();
  const auto& columns = read->columns;
  // The loop does not skip numbers without records: with groups 1 and 3 in the data, group 2 gets
  // its entries as well.
  for (int g = 1; g <= read->groups; ++g) {
    // Group 1 is 0, black, group 2 is 12000 and group 3 is 24000.
    const Color colour = kGroupColourStep * static_cast<Color>(g - 1);
    chart.g.pointCount = 1;
    double lastN = 0;
    const std::vector<TrendColumn>& group = columns[static_cast<size_t>(g)];
    for (size_t k = 0; k < group.size(); ++k) {
      const ItemMeanFigures f = group[k].figures();
      printResultLines({groupMeansEntry(range.firstItem + static_cast<int>(k), f)});
      chart.markItem(f, colour);
      // Ends as the N of the last item, which the label beside the line shows; other items of the
      // group may have another N.
      lastN = f.N;
    }
    chart.meansLine(kGroupPenWidth, colour);
    // Printed where the last stroke stopped: at the line's last point, or with a single item at
    // the lower end of its bar.
    chart.picture.Print(u"群" + Str(g) + countLabel(lastN));
    chart.endLine();
  }
  end();
}

void trendBlockMeans(Color colour, const Text& recordBlocks, const Text& itemBlocks) {
  SheetState& sh = sheet();
  Chart chart;
  const bool drawn = drawBlockAxes(chart.picture, chart.g, itemBlocks);
  showTitles(chart.g);
  // Set before the test below, so that a stop met while drawing the axes is replaced too.
  sh.job = Job::kTrendBlockMeans;
  if (!drawn) return;
  // drawBlockAxes left the number of listed items here; the line of means now starts at slot 1.
  chart.g.pointCount = 1;

  std::vector<int> items;
  for (const NumberBlock& block : rangeListBlocks(itemBlocks))
    for (double item = block.from; item <= block.to; ++item)
      items.push_back(static_cast<int>(item));
  // An item listed twice is read once.
  std::map<int, TrendColumn> columns;
  // The lookup alone makes an item's empty column. Items 2, 9, 10 and 9 again give three columns
  // to fill but four points to draw.
  for (int item : items) columns[item];
  TrendRecords records;
  for (const NumberBlock& block : rangeListBlocks(recordBlocks)) {
    for (long r = static_cast<long>(block.from); r <= static_cast<long>(block.to); ++r) {
      if (stoppedAt(r)) {
        sh.job = Job::kTrendBlockMeans;
        return;
      }
      const std::string_view record = records.get(r);
      for (auto& [item, column] : columns) column.take(cellOf(record, item));
    }
  }
  // Goes by the list and not by the map, so entries and points keep the order in which the items
  // were given.
  for (int item : items) {
    const ItemMeanFigures f = columns[item].figures();
    printOpen(itemMeansEntry(item, f));
    chart.markItem(f, {});
  }

  const GraphSettings& g = chart.g;
  const bool marked = g.dotMode == 1;
  if (marked && chart.lastPoint() >= 1)
    chart.picture.Circle(chart.point(1), kFirstMarkRadius, colour);
  // Set after the bars are drawn, so that it applies to the line and not to them.
  chart.picture.setDrawStyle(colour == kTrendRed ? platform::ui::DrawStyle::kDash
                                                 : platform::ui::DrawStyle::kSolid);
  for (int k = 2; k <= chart.lastPoint(); ++k) {
    chart.picture.Line(chart.point(k - 1), chart.point(k), colour);
    // The marks come on top of the line here, whereas recordLine draws them in its place.
    if (marked) chart.picture.Circle(chart.point(k), kMarkRadius, colour);
  }
}

void trendSearchMeans(const SearchTerms& terms) {
  const TrendRange range = trendRangeOfSheet();
  groupStats().trendRange = range;
  SheetState& sh = sheet();
  printHeader(u"検索選択群各項目平均値：", range);
  printResultLines(searchHeaderLines(terms));
  Chart chart;
  chart.axes();
  chart.g.pointCount = 1;
  // A search that ignores case shows its string in capitals, whatever way it was typed.
  const Text shown = terms.caseMatters ? terms.searched : platform::UCase(terms.searched);

  const RecordSearch search(terms);
  std::vector<platform::ExactMoments> values(
      static_cast<size_t>(std::max(0, range.lastItem - range.firstItem + 1)));
  TrendRecords records;
  for (long r = range.firstRecord; r <= range.lastRecord; ++r) {
    if (stoppedAt(r)) {
      sh.job = Job::kTrendSearchMeans;
      return;
    }
    const std::string_view record = records.get(r);
    if (!search.matches(record)) continue;
    // The cells go in without TrendColumn's test for a number, so the figures below are made with
    // 0 dropped.
    for (size_t k = 0; k < values.size(); ++k)
      values[k].add(platform::ExactNumber(cellOf(record, range.firstItem + static_cast<int>(k))));
  }
  sh.job = Job::kTrendSearchMeans;
  // The empty test has to come first, as front() needs an element. A range without items therefore
  // ends with the same message as a search without a match.
  if (values.empty() || values.front().n() == 0)
    return msgOK(u"該当記録ありません", u"該当記録無し");

  double lastN = 0;
  for (size_t k = 0; k < values.size(); ++k) {
    const ItemMeanFigures f = itemMeanFigures(values[k], 0);
    printOpen(searchMeansEntry(range.firstItem + static_cast<int>(k), f));
    chart.markItem(f, kBlack);
    lastN = f.N;
  }
  chart.meansLine(kMeansPenWidth, kBlack);
  chart.picture.Print(terms.allItems ? u"全項目[" + shown + u"]検索"
                                     : u"項目" + Str(terms.searchItem) + u"[" + shown + u"]検索");
  const double cw = static_cast<double>(sh.charWidthUnit);
  // Placed by hand one character right of the last point and one line below it, so that the count
  // does not run into the search text.
  chart.picture.setCurrentX(chart.x(chart.lastPoint()) + cw);
  chart.picture.setCurrentY(chart.point(chart.lastPoint()).y + static_cast<double>(sh.lineHeight));
  chart.picture.Print(countLabel(lastN));
  chart.endLine();
}

}  // namespace zob
