// Rules: each runtime holds one printer and one serial port for the whole program; the printer
// records finished documents page by page with fonts and positions, the serial port records
// what is sent, and each has the switch that makes it fail.

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/error.h"
#include "platform/host/session.h"
#include "platform/ui/devices.h"

namespace platform::ui {
namespace {

TEST(Devices, TheProgramsPrinterKeepsADocumentOfTwoPages) {
  host::Session s;
  printer().setFontName(u"ＭＳ 明朝");
  printer().setFontSize(12);
  printer().print(u"表題");
  printer().setFontSize(9.6);
  printer().setCurrentX(1000);
  printer().print(u"No.", PrintEnd::kSameLine);
  printer().print(u"1");
  printer().newPage();
  printer().setFontName(u"ＭＳ ゴシック");
  printer().print(u"二頁");
  EXPECT_TRUE(s.runtime().devices().printer().documents().empty());
  printer().endDoc();

  const std::vector<PrintedDocument>& docs = s.runtime().devices().printer().documents();
  ASSERT_EQ(docs.size(), 1u);
  ASSERT_EQ(docs[0].pages.size(), 2u);
  const Font mincho12{u"ＭＳ 明朝", 12}, mincho96{u"ＭＳ 明朝", 9.6},
      gothic96{u"ＭＳ ゴシック", 9.6};
  EXPECT_EQ(docs[0].pages[0].runs, (std::vector<TextRun>{{u"表題", {0, 0}, mincho12},
                                                         {u"No.", {1000, 240}, mincho96},
                                                         {u"1", {1288, 240}, mincho96}}));
  EXPECT_EQ(docs[0].pages[1].runs, (std::vector<TextRun>{{u"二頁", {0, 0}, gothic96}}));
}

TEST(Devices, AFailingPrinterRaisesAndRecordsNothing) {
  host::Session s;
  printer().setFailing(true);
  for (auto job : std::vector<std::function<void()>>{[] { printer().print(u"x"); },
                                                     [] { printer().newPage(); },
                                                     [] { printer().endDoc(); }}) {
    try {
      job();
      ADD_FAILURE() << "printed while failing";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), kPrinterError);
    }
  }
  EXPECT_EQ(printer().openDocument(), nullptr);
  printer().setFailing(false);
  printer().print(u"x");
  printer().endDoc();
  EXPECT_EQ(printer().documents().size(), 1u);
}

TEST(Devices, TheSerialPortRecordsByDefaultAndCanRefuseToOpen) {
  host::Session s;
  RecordingSerialPort* port = s.runtime().devices().recordingSerialPort();
  ASSERT_NE(port, nullptr);
  serialPort().open(2);
  serialPort().write("ATDT123\r");
  serialPort().close();
  using Action = RecordingSerialPort::Action;
  EXPECT_EQ(
      port->events(),
      (std::vector<RecordingSerialPort::Event>{
          {Action::kOpen, 2, {}}, {Action::kWrite, 2, "ATDT123\r"}, {Action::kClose, 2, {}}}));

  port->setOpenFails(true);
  try {
    serialPort().open(1);
    ADD_FAILURE() << "opened";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), kSerialInvalidPort);
  }
  EXPECT_FALSE(serialPort().isOpen());
}

TEST(Devices, EveryRuntimeStartsWithFreshDevicesAndNoneOutsideOne) {
  {
    host::Session s;
    printer().print(u"x");
    printer().endDoc();
    s.runtime().devices().setSerialPort(
        std::make_unique<DeviceSerialPort>(withSystemSerialDevices({})));
    EXPECT_EQ(s.runtime().devices().recordingSerialPort(), nullptr);
  }
  {
    host::Session s;
    EXPECT_TRUE(printer().documents().empty());
    EXPECT_NE(s.runtime().devices().recordingSerialPort(), nullptr);
  }
  EXPECT_THROW(printer(), std::logic_error);
}

}  // namespace
}  // namespace platform::ui
