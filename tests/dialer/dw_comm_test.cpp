// The serial port class against a pseudo-terminal standing in for the modem: the errors of a
// closed or missing device, the open's queue sizes and time-outs, chunked writes completed by
// polls, reads handed to the receiver, and line errors counted by a counter the test drives.

#include "dialer/dw_comm.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "platform/host/session.h"
#include "platform/ui/devices.h"
#include "support/pseudo_terminal.h"

namespace zob {
namespace {

using platform::Text;

// The literals exceed INT_MAX, so each is cast to the negative int with the same bits, which is
// the form ObjectError::number() is compared in.
constexpr int kOpenError = static_cast<int>(0x80047922u);
constexpr int kNotOpenError = static_cast<int>(0x80047923u);
constexpr int kModemStatusError = static_cast<int>(0x80047924u);

// The number of the ObjectError from "dwComm" that the operation raised; 0 when none.
int raised(const std::function<void()>& operation) {
  // Only ObjectError is caught, so an exception of an unrelated type leaves the helper and fails
  // the test. The source check is non-fatal: the number is still returned when the source differs.
  try {
    operation();
  } catch (const platform::ObjectError& e) {
    EXPECT_EQ(e.source(), "dwComm");
    return e.number();
  }
  return 0;
}

// Keeps what the port hands over, in order.
class Receiver : public CommReceiver {
 public:
  void CommInput(dwComm&, const Text& text) override { inputs.push_back(text); }
  void CommEvent(dwComm&, const Text& description) override { events.push_back(description); }

  std::vector<Text> inputs;
  std::vector<Text> events;
};

// COM2 stands for the slave of a pseudo-terminal, COM1 for a device that is not there; line
// errors are counted by `errors`, which the test sets.
class DwComm : public ::testing::Test {
 protected:
  // The list goes by port number: COM1 gets the missing path, COM2 the slave, COM3 an empty name.
  // The counter captures this and reads errors at each call, so a test can change the counts while
  // a port is open.
  void SetUp() override {
    platform::ui::Devices& devices = session_.runtime().devices();
    devices.mapSerialDevices({"/dev/zob-no-such-device", modem_.slavePath(), ""});
    devices.setLineErrorCounter([this](int) { return errors; });
  }

  // Polls until the receiver has taken an input or a second has passed: the line hands the
  // answer over a moment after the modem wrote it.
  void pollForInput(dwComm& port, const Receiver& receiver) {
    // 200 rounds of 5 ms make the second. The sleep is skipped once an input has come, and a
    // receiver that already holds one is not polled at all, so callers need an empty receiver.
    for (int i = 0; i < 200 && receiver.inputs.empty(); ++i) {
      port.Poll();
      if (receiver.inputs.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  // Members are destroyed in reverse order: session_ goes first, while the pseudo-terminal and the
  // counts that its devices' counter reads still exist. The optional starts engaged with zero
  // counts, which lets tests write errors->frame directly.
  std::optional<platform::serial::LineErrorCounts> errors = platform::serial::LineErrorCounts{};
  zob_test::PseudoTerminal modem_;
  platform::host::Session session_;
};

// One port that is never opened serves all the cases. The time-out calls and CloseComm are checked
// apart because they do not raise.
TEST_F(DwComm, EveryOperationOnTheDeviceRaisesTheNotOpenErrorWhileClosed) {
  dwComm port;
  struct Case {
    const char* what;
    std::function<void()> operation;
  } cases[] = {{"GetCommState", [&] { port.GetCommState(); }},
               {"SetCommState", [&] { port.SetCommState(); }},
               {"CTS_ON", [&] { port.CTS_ON(); }},
               {"DSR_ON", [&] { port.DSR_ON(); }},
               {"RING_ON", [&] { port.RING_ON(); }},
               {"RLSD_ON", [&] { port.RLSD_ON(); }},
               {"CommOutput", [&] { port.CommOutput(u"ATH\r"); }},
               {"PollRead", [&] { port.PollRead(); }},
               {"Poll", [&] { port.Poll(); }}};
  for (const Case& c : cases) EXPECT_EQ(raised(c.operation), kNotOpenError) << c.what;

  // 7 is a value the open would not set (it sets 1), so finding it again shows that
  // GetCommTimeouts left the property alone. SetCommTimeouts reports the closed device by
  // returning 0, against -1 on success.
  port.setReadIntervalTimeout(7);
  EXPECT_EQ(raised([&] { port.GetCommTimeouts(); }), 0);
  EXPECT_EQ(port.ReadIntervalTimeout(), 7u) << "nothing read from a closed device";
  EXPECT_EQ(port.SetCommTimeouts(), 0);
  EXPECT_EQ(port.CloseComm(), 0);
  EXPECT_EQ(port.hCommDev(), 0);
}

// Four ways to have no device: COM1 is mapped to a path that does not exist, COM3 to an empty
// name, COM9 lies beyond the three mapped ports, and /dev/null exists but is not a port name. The
// handle must stay 0 after each.
TEST_F(DwComm, ANameWithoutADeviceThereRaisesTheOpenError) {
  for (const Text& name : {Text(u"COM1"), Text(u"COM3"), Text(u"COM9"), Text(u"/dev/null")}) {
    dwComm port;
    EXPECT_EQ(raised([&] { port.OpenComm(name, nullptr); }), kOpenError) << platform::toUtf8(name);
    EXPECT_EQ(port.hCommDev(), 0);
  }
}

// The queue sizes count only as a pair. With 4096 for input and no output size, the 4096 is
// dropped and both defaults, 8192 and 1024, apply.
TEST_F(DwComm, OpeningSetsTheQueuesTheTimeOutsAndTheLineSettings) {
  struct Case {
    std::optional<long> in, out;
    long wantIn, wantOut;
  } cases[] = {{std::nullopt, std::nullopt, 8192, 1024},
               {4096, 512, 4096, 512},
               {4096, std::nullopt, 8192, 1024},
               {std::nullopt, 512, 8192, 1024}};
  for (const Case& c : cases) {
    // Declared inside the loop so that its destructor closes the device before the next case opens
    // the same slave.
    dwComm port;
    EXPECT_EQ(port.OpenComm(u"COM2", nullptr, c.in, c.out), 0);
    EXPECT_NE(port.hCommDev(), 0);
    EXPECT_EQ(port.DeviceName(), u"COM2");
    EXPECT_EQ(port.device()->inputQueueSize(), c.wantIn);
    EXPECT_EQ(port.device()->outputQueueSize(), c.wantOut);
    EXPECT_EQ(port.ReadIntervalTimeout(), 1u);
    EXPECT_EQ(port.ReadTotalTimeoutMultiplier(), 0u);
    EXPECT_EQ(port.ReadTotalTimeoutConstant(), 10u);
    EXPECT_EQ(port.WriteTotalTimeoutMultiplier(), 1u);
    EXPECT_EQ(port.WriteTotalTimeoutConstant(), 1u);
    EXPECT_EQ(port.DCB.BaudRate(), 9600) << "the device's settings replaced the defaults";
  }
}

// The setter changes only the property; GetCommTimeouts overwrites it with the device's value. The
// first 500 is therefore lost to the open's 1 and must be set again before SetCommTimeouts sends
// it. The later 0 is never sent, so reading back gives 500.
TEST_F(DwComm, TimeOutsAreKeptAndGoToTheDeviceOnlyWhenSet) {
  dwComm port;
  port.OpenComm(u"COM2", nullptr);
  port.setWriteTotalTimeoutConstant(500);
  port.GetCommTimeouts();
  EXPECT_EQ(port.WriteTotalTimeoutConstant(), 1u) << "the device still has the open's";
  port.setWriteTotalTimeoutConstant(500);
  EXPECT_EQ(port.SetCommTimeouts(), -1);
  port.setWriteTotalTimeoutConstant(0);
  port.GetCommTimeouts();
  EXPECT_EQ(port.WriteTotalTimeoutConstant(), 500u);
}

// 3000 bytes split into 1024 + 1024 + 952. CommOutput writes the first chunk at once; each Poll
// completes the pending write and starts the next. The 4 bytes of the command queued meanwhile
// join the last chunk, making 956.
TEST_F(DwComm, LongOutputGoesOutIn1024ByteChunksOnePerCompletedWrite) {
  dwComm port;
  port.OpenComm(u"COM2", nullptr);
  std::string sent;
  // Repeating digits make a lost or swapped chunk visible in the final comparison: 1024 is no
  // multiple of 10, so the second chunk starts with 4, not 0.
  for (int i = 0; i < 3000; ++i) sent += static_cast<char>('0' + i % 10);
  EXPECT_EQ(port.CommOutput(platform::toText(sent)), -1);
  std::string received = modem_.read();
  EXPECT_EQ(received.size(), 1024u);
  EXPECT_EQ(port.CommOutput(u"ATH\r"), -1) << "a pending write only queues";
  EXPECT_EQ(modem_.read(), "");
  port.Poll();
  std::string second = modem_.read();
  EXPECT_EQ(second.size(), 1024u);
  port.Poll();
  std::string third = modem_.read();
  EXPECT_EQ(third.size(), 952u + 4u) << "the last chunk holds the queued command too";
  port.Poll();
  EXPECT_EQ(modem_.read(), "");
  EXPECT_EQ(received + second + third, sent + "ATH\r");
}

TEST_F(DwComm, OutputIsSentByteForByteInShiftJisZeroBytesIncluded) {
  dwComm port;
  port.OpenComm(u"COM2", nullptr);
  // The explicit length 5 is needed because the text would otherwise end at its zero character.
  // The kanji becomes two bytes, so 6 bytes are expected.
  port.CommOutput(Text(u"AT\0Z漢", 5));
  EXPECT_EQ(modem_.read(), std::string("AT\0Z\x8A\xBF", 6));
  // Completes the first write, so the empty output below meets an idle port rather than one that
  // only queues.
  port.Poll();
  EXPECT_EQ(port.CommOutput(u""), -1) << "nothing left to write";
  EXPECT_EQ(modem_.read(), "");
}

TEST_F(DwComm, WhatArrivesGoesToTheReceiverCutAtAZeroByte) {
  struct Case {
    const char* what;
    std::string answer;
    std::vector<Text> inputs;
  } cases[] = {{"the modem's answer", "OK\r\n", {u"OK\r\n"}},
               {"a zero byte", std::string("OK\0junk", 7), {u"OK"}},
               {"two kanji in four bytes", "\x8A\xBF\x8E\x9A", {u"漢字"}}};
  for (const Case& c : cases) {
    // A new receiver for each case: pollForInput would return at once on one still holding the
    // previous answer.
    auto receiver = std::make_shared<Receiver>();
    dwComm port;
    port.OpenComm(u"COM2", receiver);
    modem_.answer(c.answer);
    pollForInput(port, *receiver);
    EXPECT_EQ(receiver->inputs, c.inputs) << c.what;
    // A further poll must bring nothing: neither the same text again nor, in the zero byte case,
    // the "junk" behind the cut.
    port.Poll();
    EXPECT_EQ(receiver->inputs.size(), c.inputs.size()) << c.what << ": said once";
  }
}

TEST_F(DwComm, LineErrorsAreToldOncePerKindInTheOrderOfTheirBits) {
  auto receiver = std::make_shared<Receiver>();
  dwComm port;
  port.OpenComm(u"COM2", receiver);
  port.Poll();  // the wait for line errors starts
  EXPECT_TRUE(receiver->events.empty());
  // Frame is set first and counts two errors, yet overrun is told first and frame once: the order
  // is fixed by kind, and the size of the increase does not matter.
  errors->frame = 2;
  errors->overrun = 1;
  port.Poll();
  EXPECT_EQ(receiver->events, (std::vector<Text>{u"Receive Overrun Error", u"Frame Error"}));
  port.Poll();
  port.Poll();
  EXPECT_EQ(receiver->events.size(), 2u) << "told once";

  // The overrun and frame counts stay at 1 and 2 and are not told again; only counts that have
  // risen since the last poll give an event.
  receiver->events.clear();
  errors->bufferOverrun = 1;
  errors->parity = 1;
  errors->brk = 1;
  port.Poll();
  EXPECT_EQ(receiver->events, (std::vector<Text>{u"Receive Queue Full Error",
                                                 u"Receive Parity Error", u"Break Detected"}));
}

TEST_F(DwComm, ADeviceWithoutModemLinesRaisesTheModemStatusError) {
  dwComm port;
  // The port is open here, so the failure must carry its own number and not the not-open error.
  port.OpenComm(u"COM2", nullptr);  // a pseudo-terminal has no modem lines
  EXPECT_EQ(raised([&] { port.CTS_ON(); }), kModemStatusError);
  EXPECT_EQ(raised([&] { port.RLSD_ON(); }), kModemStatusError);
}

TEST_F(DwComm, ClosingLetsGoOfTheReceiverAndTheDevice) {
  auto receiver = std::make_shared<Receiver>();
  {
    dwComm port;
    port.OpenComm(u"COM2", receiver);
    // One reference is the test's, the other the port's. CloseComm must drop the port's at once,
    // not wait for the destructor, and the same object can then be opened again.
    EXPECT_EQ(receiver.use_count(), 2);
    port.CloseComm();
    EXPECT_EQ(receiver.use_count(), 1);
    port.OpenComm(u"COM2", receiver);
    EXPECT_EQ(receiver.use_count(), 2);
  }
  EXPECT_EQ(receiver.use_count(), 1) << "a port object that goes closes its device";

  dwComm port;
  port.OpenComm(u"COM2", nullptr);
  // The write is still pending when the port closes, since no Poll has completed it. The later
  // Poll must raise the error rather than touch the closed device.
  port.CommOutput(u"ATDT123;\r");
  port.CloseComm();
  EXPECT_EQ(raised([&] { port.Poll(); }), kNotOpenError)
      << "the write completes and finds the port closed";
}

}  // namespace
}  // namespace zob
