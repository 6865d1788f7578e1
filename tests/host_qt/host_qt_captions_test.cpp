// The spoken dialogs in real windows show their whole message inside the label's box, with the
// longest messages their openers give them.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>

#include "files/sort_questions.h"
#include "qt_test_support.h"
#include "shell/program.h"
#include "speech/frm_repeat.h"
#include "speech/question_dialogs.h"
#include "speech/speech_state.h"
#include "speech/text_input_dialog.h"

namespace zob_test {
namespace {

// Opens three spoken dialogs in turn, checks that the caption fits its label, and closes each by
// its own button. A table entry holds functions rather than controls, so the label and the button
// are looked up only once the dialog is open. The check runs while the opening function is still
// waiting in its dialog, and the click at its end lets that function return.
struct Dialog {
  const char* name;
  std::function<void()> open;  // returns when the dialog closes
  std::function<platform::ui::Label&()> label;
  std::function<platform::ui::CommandButton&()> close;
};

TEST(QtCaptions, EveryDialogMessageFitsItsLabel) {
  const Dialog dialogs[] = {
      {"frmOKCAN, the whole-table sort", [] { zob::confirmRecordSort(false, 0, 0); },
       []() -> platform::ui::Label& { return zob::frmOKCAN().Label1; },
       []() -> platform::ui::CommandButton& { return zob::frmOKCAN().Command2; }},
      {"FrmRepeat",
       [] {
         // Set before Show, which does not return until the dialog is closed.
         zob::speech().handoverText = u"平均値は12.5です";
         zob::frmRepeat().Show(platform::ui::vbModal);
       },
       []() -> platform::ui::Label& { return zob::frmRepeat().Label1; },
       []() -> platform::ui::CommandButton& { return zob::frmRepeat().Command2; }},
      {"frmTin, the label sheet's width",
       [] {
         zob::askText(
             u"１ﾍﾟｰｼﾞの幅は?(ﾐﾘﾒｰﾄﾙで｡なお､A4用紙は210×297 A3は297×420 B5は182×257 "
             u"B4は257×364 15ｲﾝﾁ連続紙は355×279 10ｲﾝﾁは230×279です)",
             u"1ﾍﾟｰｼﾞ幅", u"210");
       },
       []() -> platform::ui::Label& { return zob::frmTin().Label1; },
       []() -> platform::ui::CommandButton& { return zob::frmTin().Command2; }},
  };
  for (const Dialog& dialog : dialogs) {
    SCOPED_TRACE(dialog.name);
    // Each dialog starts from a fresh program, so nothing set for one entry, such as the handover
    // text, carries over to the next.
    zob::startFreshProgram();
    QTemporaryDir start;
    WindowRun run(start.path().toStdString());
    run.run(dialog.open, {[&] {
              expectCaptionInside(run.host, dialog.label());
              clickWidget(run.host.widgetOf(dialog.close()));
            }});
  }
  // Leaves no state of the last dialog to tests that run later in the same process.
  zob::startFreshProgram();
}

}  // namespace
}  // namespace zob_test
