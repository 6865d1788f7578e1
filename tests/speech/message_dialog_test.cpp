// The message dialog: spoken on activation, grown with its message, closed by Enter only; the
// runtime's and the table storage's failures reach the user through it.

#include "platform/error.h"
#include "speech/frm_ok.h"
#include "speech_test_fixture.h"
#include "storage/item_file.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

using MessageDialog = SpeechTest;

// msgOK returns only once the dialog is closed, so the flag set after it shows whether the handler
// is still held. Esc leaves it held; Enter releases it and unloads the form.
TEST_F(MessageDialog, SpeaksOnActivationAndClosesOnEnterOnly) {
  bool returned = false;
  s().call([&] {
    msgOK(u"保存しました", u"完了");
    returned = true;
  });
  EXPECT_EQ(s().runtime().modalForm(), &frmOK());
  EXPECT_EQ(frmOK().Caption(), u"完了");
  EXPECT_EQ(lastSaid(), u"保存しました。OKならCRを叩いてください。。｡.");
  s().key("Esc");
  EXPECT_FALSE(returned);
  s().key("Enter");
  EXPECT_TRUE(returned);
  EXPECT_FALSE(frmOKSlot().isLoaded());
}

// The wait happens inside msgOK, before call() comes back. Space closes the dialog too.
TEST_F(MessageDialog, WaitsThePacingIntervalBeforeItSpeaks) {
  double before = platform::Timer();
  s().call([] { msgOK(u"一", u""); });
  EXPECT_GE(platform::Timer() - before, 0.2);
  s().key("Space");
  EXPECT_EQ(s().runtime().modalForm(), nullptr);
}

// Form height follows the label: a label 600 high gives a form of 1605 + 600 = 2205, with the
// button 400 below the label's end.
TEST_F(MessageDialog, GrowsWithTheMessageAndKeepsTheButtonBelowIt) {
  s().call([] { msgOK(u"一", u""); });
  // Copied before Enter closes the dialog, to compare with the long message's label.
  int oneLine = frmOK().Label1.Height();
  s().key("Enter");
  s().call([] { msgOK(Text(200, u'長'), u""); });
  FrmOK& f = frmOK();
  int labelEnd = f.Label1.Top() + f.Label1.Height();
  EXPECT_GT(f.Label1.Height(), oneLine);
  EXPECT_EQ(f.Height(), 1605 + f.Label1.Height());
  EXPECT_EQ(f.Command1.Top(), labelEnd + 400);
  s().key("Enter");
}

// Ctrl+Shift+A puts the caption before message and prompt; Shift+PageDown says the message and the
// button. The waits keep pacing from silencing either.
TEST_F(MessageDialog, RepeatsItselfOnItsKeys) {
  s().call([] { msgOK(u"保存しました", u"完了"); });
  s().wait(1);
  s().key("Ctrl+Shift+A");
  EXPECT_EQ(lastSaid(), u"完了。保存しました。okならCRを叩いてください。。｡.");
  s().wait(1);
  s().key("Shift+PageDown");
  EXPECT_EQ(lastSaid(), u"保存しました､OKコマンドﾎﾞﾀﾝ。｡.");
  s().key("Enter");
}

// Enter must still close the dialog; the whole journal stays empty, activation included.
TEST_F(MessageDialog, IsSilentWhenSpeechIsOff) {
  speech().speechMode = 0;
  s().call([] { msgOK(u"保存しました", u"完了"); });
  s().wait(1);
  s().key("Ctrl+Shift+A");
  s().key("Enter");
  EXPECT_TRUE(session->journal().empty());
}

TEST_F(MessageDialog, TellsTheFailuresOfHandlersAndOfTheTableStorage) {
  s().call([] { reportFailuresByMessage(); });
  // The dialog shows its own wording for error 53, not the text thrown with it.
  form.Command1.onClick = [] { throw platform::RuntimeError(53, "File not found"); };
  s().click(form.Command1);
  EXPECT_EQ(frmOK().Caption(), u"実行時エラー");
  EXPECT_EQ(frmOK().Label1.Caption(), u"ファイルが見つかりません");
  EXPECT_EQ(session->host().beepCount(), 1);
  s().key("Enter");

  storage().recordLength = 256;
  double before = platform::Timer();
  s().call([] { readItemFile(storage(), u"\\nowhere\\none.txt", u"C"); });
  EXPECT_GE(platform::Timer() - before, 0.4);  // the failure's wait, then the dialog's own
  EXPECT_EQ(frmOK().Caption(), u"項目挿入不可能");
  EXPECT_EQ(session->host().beepCount(), 2);
  s().key("Enter");
  // With the reporter cleared, the handler's exception below still reaches the dialog, under a
  // general sentence instead of its own text.
  setFailureReporter({});

  form.Command1.onClick = [] { throw std::logic_error("not a runtime error"); };
  s().click(form.Command1);
  EXPECT_EQ(frmOK().Label1.Caption(), u"予期しないエラーが起きました");
  s().key("Enter");
}

}  // namespace
}  // namespace zob
