#include "stats_groups/frm_mdist.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/error.h"
#include "platform/number/exact_sums.h"
#include "platform/number/format.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "platform/ui/mdi.h"
#include "platform/ui/runtime.h"
#include "sheet/range_masks.h"
#include "sheet/sheet_state.h"
#include "speech/common_keys.h"
#include "speech/frm_ok.h"
#include "speech/speech_state.h"
#include "stats_groups/frm_bmp.h"
#include "stats_groups/mdi_form1.h"
#include "storage/storage_state.h"
#include "viewers/frm_help.h"

namespace zob {
namespace {

using platform::ui::Beep;

constexpr int kFewestGroupClasses = 2;
constexpr int kMostGroupClasses = kGroupSlots - 1;  // the class table's room
constexpr double kScaleStep = 0.2;
constexpr double kFlattestScale = 0.2;
constexpr double kNarrowest = 1;
constexpr double kWidest = 100;

constexpr ChartLook windowLook(double xFactor, bool unified) {
  return {.xFactor = xFactor, .windowLabels = true, .topLabelAlways = unified};
}

int classCount() {
  return static_cast<int>(groupStats().groupSummary[4]);
}

// What the chart of group g shows besides its classes, with the run's figures of the group: the
// mean and SD from their exact values, where the run left them.
GroupChart chartOf(int g) {
  const GroupStatsState& gs = groupStats();
  return {.k = classCount(),
          .chartScale = gs.groupSummary[5],
          .N = gs.groupResult[2][g],
          .mean = gs.groupResult[1][g],
          .SD = gs.groupResult[3][g],
          .moments = &gs.groupMoments[g]};
}

// The values of group g over the run's range; nothing, after the message, when a group cell of
// the range is out of bounds.
std::optional<GroupValueList> valuesOfGroup(int g) {
  const auto& summary = groupStats().groupSummary;
  std::optional<GroupValueList> values =
      collectGroupValues(static_cast<int>(summary[6]), static_cast<long>(summary[7]),
                         static_cast<long>(summary[8]), static_cast<int>(summary[3]), g);
  if (!values) {
    Beep();
    msgOK(u"群分けデータが不正です", u"群分けﾃﾞｰﾀの不正");
  }
  return values;
}

}  // namespace

void nameGroup(FrmMDIST& window, int g) {
  window.setCaption(u"群" + platform::CStr(g) + u"の分布");
  window.Label1.setCaption(u"群" + platform::CStr(g));
}

int groupOfCaption(const platform::Text& caption) {
  const size_t at = caption.find(u'群');
  if (at == platform::Text::npos) return 0;
  return static_cast<int>(platform::Val(std::u16string_view(caption).substr(at + 1)));
}

FrmMDIST::FrmMDIST() : Form("frmMDIST") {
  setMDIParent(mdiForm1Object());
  mnuCASC.onClick = [] { mdiForm1().Arrange(platform::ui::vbCascade); };
  mnuHD.onClick = [] { mdiForm1().Arrange(platform::ui::vbTileHorizontal); };
  mnuVD.onClick = [] { mdiForm1().Arrange(platform::ui::vbTileVertical); };
  mnuICON.onClick = [] { mdiForm1().Arrange(platform::ui::vbArrangeIcons); };
  mnuNX.onClick = [this] { mnuNX_Click(); };
  mnuML.onClick = [this] { redraw(Change::kTaller); };
  mnuMD.onClick = [this] { redraw(Change::kFlatter); };
  mnuYS.onClick = [this] { redraw(Change::kNarrower); };
  mnuYK.onClick = [this] { redraw(Change::kWider); };
  mnuDUP.onClick = [this] { redraw(Change::kMoreClasses); };
  mnuDDN.onClick = [this] { redraw(Change::kFewerClasses); };
  mnuBSAVE.onClick = [this] { mnuBSAVE_Click(); };
  mnuP.onClick = [this] { mnuP_Click(); };
  mnuKEKKA.onClick = [this] { mnuKEKKA_Click(); };
  mnuESC.onClick = [this] { mnuESC_Click(); };
}

// The picture leaves room for the chart's 613 x 10 twips across and its baseline at 80 % of
// the height, with 100 pixels of bars and the "100%" label above it.
void FrmMDIST::design() {
  Move(0, 0, 6600, 4500);
  setKeyPreview(true);
  Label1.Move(120, 60, 1200, 255);
  Picture1.Move(120, 360, 6300, 3300);
  Picture1.setAutoRedraw(true);  // the chart is what printing and saving take
  mnuWIND.setCaption(u"ｳｲﾝﾄﾞｳ");
  mnuCASC.setCaption(u"重ねて表示");
  mnuHD.setCaption(u"横割り表示");
  mnuVD.setCaption(u"縦割り表示");
  mnuICON.setCaption(u"アイコンの整列");
  mnuNX.setCaption(u"縮尺率統一");
  mnuML.setCaption(u"縦拡");
  mnuMD.setCaption(u"縦縮");
  mnuYS.setCaption(u"横縮");
  mnuYK.setCaption(u"横拡");
  mnuDV.setCaption(u"横分割数");
  mnuDUP.setCaption(u"増加");
  mnuDDN.setCaption(u"減少");
  mnuBSAVE.setCaption(u"ｸﾞﾗﾌ保存");
  mnuP.setCaption(u"印刷");
  mnuKEKKA.setCaption(u"KEKKA.TXT表示");
  mnuESC.setCaption(u"終了(&E)");
}

void FrmMDIST::Form_Load() {
  xFactor = 10;
}

void FrmMDIST::Form_KeyDown(int& keyCode, int& shift) {
  commonFormKeyDown(*this, keyCode, shift, u"", {});
}

void FrmMDIST::Form_KeyUp(int& keyCode, int& shift) {
  userClipboardKeyUp(keyCode, shift);
}

// Values first, then the class count, then the classes (whose limits the user may be asked for),
// then the factors: a group cell out of bounds leaves every setting as it was.
void FrmMDIST::redraw(Change change) {
  const int g = groupOfCaption(Caption());
  const bool classChange = change == Change::kMoreClasses || change == Change::kFewerClasses;
  if (classChange) {
    FrmMDIST* companion = companionWindows.at(g).get();
    if (companion && companion->isLoaded()) companion->Unload();
  }
  const std::optional<GroupValueList> values = valuesOfGroup(g);
  if (!values) return;
  if (classChange) changeClassCount(change);
  auto& summary = groupStats().groupSummary;
  const ChartClasses classes =
      makeClasses(summary[1], summary[2], *values, classCount(), LimitPrecision::kAsTyped);
  changeFactor(change);
  drawDistribution(g, classes);
}

void FrmMDIST::changeClassCount(Change change) {
  double& k = groupStats().groupSummary[4];
  if (change == Change::kMoreClasses) {
    k += 1;
    if (k > kMostGroupClasses) {
      Beep();
      k = kMostGroupClasses;
    }
  } else {
    k -= 1;
    if (k < kFewestGroupClasses) {
      Beep();
      k = kFewestGroupClasses;
    }
  }
}

// The vertical factor is shared by every window and grows with each class change too; the
// horizontal factor is this window's.
void FrmMDIST::changeFactor(Change change) {
  double& v = groupStats().groupSummary[5];
  switch (change) {
    case Change::kMoreClasses:
    case Change::kFewerClasses:
    case Change::kTaller:
      v += kScaleStep;
      break;
    case Change::kFlatter:
      v -= kScaleStep;
      if (v <= kFlattestScale) {
        Beep();
        v = kFlattestScale;
      }
      break;
    case Change::kWider:
      xFactor = std::min(xFactor + 1, kWidest);
      break;
    case Change::kNarrower:
      xFactor -= 1;
      if (xFactor < 2) xFactor = kNarrowest;
      break;
  }
}

void FrmMDIST::drawDistribution(int g, const ChartClasses& classes) {
  Picture1.Cls();
  drawGroupDistribution(Picture1, classes, chartOf(g), groupStats().groupResult[2][g],
                        windowLook(xFactor, false));
  nameGroup(*this, g);
}

// Into the window made for group g, over what it shows, drawn with this window's horizontal
// factor and in per cent of the values read now.
void FrmMDIST::drawUnifiedDistribution(int g, const ChartClasses& classes, double n) {
  FrmMDIST& target = companionOfGroup(g);
  drawGroupDistribution(target.Picture1, classes, chartOf(g), n, windowLook(xFactor, true));
  nameGroup(target, g);
}

FrmMDIST& FrmMDIST::companionOfGroup(int g) {
  std::unique_ptr<FrmMDIST>& window = companionWindows.at(g);
  if (!window) window = std::make_unique<FrmMDIST>();
  if (!window->Visible()) window->Show();
  return *window;
}

// Every window closes, this one too (its object stays while this handler runs), and a fresh set
// shows each group on the limits of the run, with the classes and vertical factor of now.
void FrmMDIST::mnuNX_Click() {
  GroupStatsState& gs = groupStats();
  const auto& summary = gs.groupSummary;
  const int k = classCount();
  gs.chartMax = std::nearbyint(summary[1]);
  gs.chartMin = std::nearbyint(summary[2]);
  mdiForm1().Unload();
  MDIForm1& frame = mdiForm1();
  frame.Show();
  const int item = static_cast<int>(summary[6]);
  frame.setCaption(u"項目" + platform::Str(item) + u":" +
                   platform::Left(storage().itemName[item], 20));
  for (int g = 1; g <= static_cast<int>(summary[0]); ++g) {
    const std::optional<GroupValueList> values = valuesOfGroup(g);
    if (!values) return;
    const ChartClasses classes =
        makeClasses(gs.chartMax, gs.chartMin, *values, k, LimitPrecision::kWhole);
    drawUnifiedDistribution(g, classes, static_cast<double>(values->values.size()));
  }
  frame.Arrange(platform::ui::vbTileHorizontal);
}

// The window goes on the page as it shows, chart included. The picture is not made the box's
// background for the printing and then emptied, as that empties the chart too: the window would
// be blank after printing and a later save would write a blank bitmap.
void FrmMDIST::mnuP_Click() {
  try {
    PrintForm();
  } catch (const platform::RuntimeError&) {
    Beep();
    msgOK(u"プリンタエラーです。プリンタをチェックしてください", u"プリンタエラー");
  }
}

// The dialog hands the name back; closed by its window frame it hands none, as its cancel button.
void FrmMDIST::mnuBSAVE_Click() {
  sheet().job = Job::kGroupDistribution;
  const std::optional<Text> name = askBitmapName();
  if (!name) return;
  try {
    platform::ui::SavePicture(Picture1.Image(), *name);
  } catch (const platform::RuntimeError&) {
    Beep();
    msgOK(u"ディスクエラーです", u"ﾃﾞｨｽｸｴﾗｰ");
  }
}

void FrmMDIST::mnuKEKKA_Click() {
  sheet().job = Job::kGroupDistribution;
  loadResultText(storage().otherPath);
}

void FrmMDIST::mnuESC_Click() {
  mdiForm1().Unload();
  endJob(0);
}

}  // namespace zob
