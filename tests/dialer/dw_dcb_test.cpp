// The line settings record: its defaults, what each property accepts and how it refuses, the
// flag bits, and the exchange of the record with a device (a pseudo-terminal).

#include "dialer/dw_dcb.h"

#include <gtest/gtest.h>
#include <termios.h>

#include <functional>
#include <vector>

#include "dialer/dw_comm.h"
#include "platform/host/session.h"
#include "platform/ui/devices.h"
#include "support/pseudo_terminal.h"

namespace zob {
namespace {

using platform::Text;

// The description of the ObjectError the operation raised ("" when it raised none); the error's
// number and source are checked on the way.
std::string refusal(const std::function<void()>& operation) {
  // The settings refused this way share one number, so the description is what tells them apart.
  // An empty result means that the value was accepted.
  try {
    operation();
  } catch (const platform::ObjectError& e) {
    EXPECT_EQ(e.number(), static_cast<int>(0x80047918u));
    EXPECT_EQ(e.source(), "dwDCB");
    return e.what();
  }
  return "";
}

TEST(DwDCB, StartsWithTheDefaults) {
  dwDCB d;
  EXPECT_EQ(d.BaudRate(), 2400);
  EXPECT_FALSE(d.fParity());
  EXPECT_TRUE(d.fOutxCtsFlow());
  EXPECT_TRUE(d.fOutxDsrFlow());
  EXPECT_EQ(d.fDtrControl(), 1);
  for (bool flag : {d.fDsrSensitivity(), d.fTXContinueOnXoff(), d.fOutX(), d.fInX(), d.fErrorChar(),
                    d.fNull(), d.fAbortOnError()}) {
    EXPECT_TRUE(flag);
  }
  EXPECT_EQ(d.fRtsControl(), 1);
  // Clear by default, but set once the record has been read from an open device, as the device
  // test below shows.
  EXPECT_EQ(d.fBits() & 1u, 0u) << "the unprocessed-transfer bit";
  EXPECT_EQ(d.XonLim(), 100);
  EXPECT_EQ(d.XoffLim(), 1948);
  EXPECT_EQ(d.ByteSize(), 8);
  EXPECT_EQ(d.Parity(), 0);
  EXPECT_EQ(d.StopBits(), 0);
  EXPECT_EQ(d.XonChar(), Text(1, 17));
  EXPECT_EQ(d.XoffChar(), Text(1, 19));
  EXPECT_EQ(d.ErrorChar(), u"~");
  EXPECT_EQ(d.EofChar(), Text(1, 26));
  // Compared as a byte, since 0xFF is not a character in standard Shift-JIS.
  EXPECT_EQ(platform::toBytes(d.EvtChar()), "\xFF");
}

// Baud rates are taken from a list, not a range: 230400 is refused although 128000 and 256000 are
// accepted. The other properties take an unbroken range, tested just outside its ends, save that
// StopBits, Parity and the two controls start at 0.
TEST(DwDCB, EachNumberPropertyTakesItsRangeAndRefusesTheRestKeepingItsValue) {
  struct Property {
    const char* name;
    std::function<void(int)> set;
    std::function<int(const dwDCB&)> get;
    std::vector<int> accepted;
    std::vector<int> refused;
    std::string description;
  };
  // All properties work on this one record: the setters capture it by reference, while the getters
  // receive it as an argument.
  dwDCB d;
  const std::vector<Property> cases = {
      {"BaudRate",
       [&](int v) { d.setBaudRate(v); },
       [](const dwDCB& x) { return static_cast<int>(x.BaudRate()); },
       {110, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 38400, 56000, 57600, 115200, 128000,
        256000},
       {14401, 0, 115201, -9600, 230400},
       "Invalid baud rate"},
      {"fDtrControl",
       [&](int v) { d.setFDtrControl(v); },
       [](const dwDCB& x) { return x.fDtrControl(); },
       {0, 1, 2},
       {3, -1},
       "Invalid fDtrControl setting"},
      {"fRtsControl",
       [&](int v) { d.setFRtsControl(v); },
       [](const dwDCB& x) { return x.fRtsControl(); },
       {0, 1, 2, 3},
       {4, -1},
       "Invalid fRtsControl setting"},
      {"ByteSize",
       [&](int v) { d.setByteSize(v); },
       [](const dwDCB& x) { return x.ByteSize(); },
       {4, 5, 6, 7, 8},
       {3, 9},
       "Invalid Byte size setting"},
      {"Parity",
       [&](int v) { d.setParity(v); },
       [](const dwDCB& x) { return x.Parity(); },
       {0, 1, 2, 3, 4},
       {5, -1},
       "Invalid Parity setting"},
      {"StopBits",
       [&](int v) { d.setStopBits(v); },
       [](const dwDCB& x) { return x.StopBits(); },
       {0, 1, 2, 3, 4},
       {5, -1},
       "Invalid Stop bits"},
  };
  for (const Property& p : cases) {
    for (int v : p.accepted) {
      EXPECT_EQ(refusal([&] { p.set(v); }), "") << p.name << " " << v;
      EXPECT_EQ(p.get(d), v) << p.name;
    }
    // The last accepted value is still stored, for example 256000 for BaudRate, and must survive
    // each refusal.
    const int kept = p.get(d);
    for (int v : p.refused) {
      EXPECT_EQ(refusal([&] { p.set(v); }), p.description) << p.name << " " << v;
      EXPECT_EQ(p.get(d), kept) << p.name << " keeps its value";
    }
  }
}

TEST(DwDCB, AFlagOrALineControlChangesOnlyItsOwnBits) {
  dwDCB d;
  d.setFParity(true);
  // Taken with fParity on and most other flags at their default of on, so a setter that cleared
  // more than mask 2 would show.
  const uint32_t before = d.fBits();
  d.setFParity(false);
  EXPECT_EQ(d.fBits(), before & ~2u) << "fParity False clears bit 1 only";

  // fOutX and fNull are left out on purpose: their bits 8 and 11 stay on as neighbours that the
  // control setters must not disturb.
  for (auto clear : {&dwDCB::setFOutxCtsFlow, &dwDCB::setFOutxDsrFlow, &dwDCB::setFDsrSensitivity,
                     &dwDCB::setFTXContinueOnXoff, &dwDCB::setFInX, &dwDCB::setFErrorChar,
                     &dwDCB::setFAbortOnError}) {
    (d.*clear)(false);
  }
  // Both controls default to 1, which keeps one bit on in each field; they must be 0 before the
  // exact comparison below.
  d.setFRtsControl(0);
  d.setFDtrControl(0);
  ASSERT_EQ(d.fBits(), (1u << 8) | (1u << 11)) << "fOutX and fNull left";
  // The DTR control fills bits 4 and 5, so 2 is stored as 2 << 4, which is bit 5 alone.
  d.setFDtrControl(2);
  EXPECT_EQ(d.fBits(), (1u << 8) | (1u << 11) | (1u << 5)) << "bit 4 at 0, bit 5 at 1";
  EXPECT_EQ(d.fDtrControl(), 2);
  EXPECT_TRUE(d.fOutX());
  EXPECT_TRUE(d.fNull());
  // The RTS control fills bits 12 and 13. Shifting by 12 without a mask also proves that nothing
  // above bit 13 is set.
  d.setFRtsControl(3);
  EXPECT_EQ(d.fBits() >> 12, 3u);
  EXPECT_EQ(d.fDtrControl(), 2);
}

TEST(DwDCB, CharactersAreStoredAsTheirSingleByteCodes) {
  dwDCB d;
  d.setXonChar(u"Q");
  EXPECT_EQ(platform::toBytes(d.XonChar()), std::string(1, 81));
  EXPECT_EQ(d.XonChar(), u"Q");
  // This character lies far above 255 in UTF-16 but is one byte, 0xB1, in Shift-JIS; what counts
  // is the encoded size.
  d.setXoffChar(u"ｱ");  // a half-width katakana takes one byte
  EXPECT_EQ(platform::toBytes(d.XoffChar()), "\xB1");
  d.setEofChar(u"Zed");
  EXPECT_EQ(d.EofChar(), u"Z") << "the first character";

  // Two different failures: an empty text has no first character, and a kanji needs two bytes
  // where one fits. Both arrive as RuntimeError, not as the ObjectError that refusal() checks.
  struct Case {
    Text value;
    int number;
  } refused[] = {{u"", platform::err::kBadCallOrArgument}, {u"漢", platform::err::kOverflow}};
  for (const Case& c : refused) {
    try {
      d.setXonChar(c.value);
      // Reached only when the setter did not throw.
      ADD_FAILURE() << "stored " << platform::toUtf8(c.value);
    } catch (const platform::RuntimeError& e) {
      EXPECT_EQ(e.number(), c.number);
    }
    EXPECT_EQ(d.XonChar(), u"Q") << "kept";
  }
}

// The record read from and sent to a pseudo-terminal standing in for the modem's line.
class DwDCBOnADevice : public ::testing::Test {
 protected:
  // Here the modem is COM1, the first entry; the other two ports have no device.
  void SetUp() override {
    session_.runtime().devices().mapSerialDevices({modem_.slavePath(), "", ""});
  }

  // Declared before the session so that it is destroyed after it, once the session's devices are
  // gone.
  zob_test::PseudoTerminal modem_;
  platform::host::Session session_;
};

TEST_F(DwDCBOnADevice, AClosedPortGivesFalseAndLeavesEveryField) {
  dwComm closed;
  dwDCB d;
  // 19200 differs from both the default 2400 and the terminal's 9600, so a reset or a stray read
  // would be noticed. Through the record a closed port gives false, whereas the port's own
  // GetCommState raises an error.
  d.setBaudRate(19200);
  const uint32_t bits = d.fBits();
  EXPECT_FALSE(d.GetCommState(closed));
  EXPECT_FALSE(d.SetCommState(closed));
  EXPECT_EQ(d.BaudRate(), 19200);
  EXPECT_EQ(d.fBits(), bits);
}

TEST_F(DwDCBOnADevice, TheOpenPortsSettingsComeInAndGoOut) {
  dwComm port;
  port.OpenComm(u"COM1", nullptr);
  // A reference, not a copy. The values differ from a new record's: 9600 replaces 2400, and the
  // CTS and fOutX flags, on by default, are now off.
  const dwDCB& d = port.DCB;  // filled by the open
  EXPECT_EQ(d.BaudRate(), 9600);
  EXPECT_EQ(d.ByteSize(), 8);
  EXPECT_EQ(d.Parity(), 0);
  EXPECT_EQ(d.StopBits(), 0);
  EXPECT_FALSE(d.fOutxCtsFlow());
  EXPECT_FALSE(d.fOutX());
  EXPECT_EQ(d.fBits() & 1u, 1u);
  EXPECT_TRUE(d.fOutxDsrFlow()) << "kept: the line has no such setting";

  // These setters change only the record; the line keeps its settings until SetCommState, which
  // returns -1 on success.
  port.DCB.setBaudRate(19200);
  port.DCB.setStopBits(2);
  port.DCB.setXoffChar(u"S");
  port.DCB.setFOutX(true);
  EXPECT_EQ(port.SetCommState(), -1);
  // Read from the terminal itself, so the check does not depend on the code under test. StopBits 2
  // appears as CSTOPB, fOutX as IXON and the Xoff character as VSTOP.
  termios line = modem_.settings();
  EXPECT_EQ(cfgetospeed(&line), B19200);
  EXPECT_EQ(line.c_cflag & CSTOPB, static_cast<tcflag_t>(CSTOPB));
  EXPECT_EQ(line.c_iflag & IXON, static_cast<tcflag_t>(IXON));
  EXPECT_EQ(line.c_cc[VSTOP], 'S');

  // Starts from the defaults, 2400 baud and 0 for StopBits, so the values below can only have come
  // from the device.
  dwDCB fresh;
  EXPECT_TRUE(fresh.GetCommState(port));
  EXPECT_EQ(fresh.BaudRate(), 19200);
  EXPECT_EQ(fresh.StopBits(), 2);
  EXPECT_TRUE(fresh.fOutX());
  EXPECT_EQ(fresh.XoffChar(), u"S");
}

TEST_F(DwDCBOnADevice, SettingsThatPassTheChecksMayStillBeRefusedByTheDevice) {
  dwComm port;
  port.OpenComm(u"COM1", nullptr);
  struct Case {
    const char* what;
    std::function<void(dwDCB&)> set;
  } cases[] = {{"StopBits 3", [](dwDCB& d) { d.setStopBits(3); }},
               {"StopBits 4", [](dwDCB& d) { d.setStopBits(4); }},
               {"1.5 stop bits beside 8 data bits", [](dwDCB& d) { d.setStopBits(1); }},
               {"4 data bits", [](dwDCB& d) { d.setByteSize(4); }},
               {"14400 baud", [](dwDCB& d) { d.setBaudRate(14400); }},
               // a pseudo-terminal keeps 8 data bits and no parity whatever it is told
               {"7 data bits", [](dwDCB& d) { d.setByteSize(7); }},
               {"even parity", [](dwDCB& d) { d.setParity(2); }}};
  for (const Case& c : cases) {
    // A refused value stays in the record, so the copy is put back after each case; otherwise
    // StopBits 3 would make every later case fail for the wrong reason.
    dwDCB saved = port.DCB;
    c.set(port.DCB);
    // Refusal by the device is a return of 0, not an exception. The last two cases show that a
    // setting the line silently ignores also counts as refused.
    EXPECT_EQ(port.SetCommState(), 0) << c.what;
    termios line = modem_.settings();
    EXPECT_EQ(cfgetospeed(&line), B9600) << c.what << ": no speed of its own";
    port.DCB = saved;
  }
  // With the saved record back the same call succeeds, so the zeros came from the changed settings
  // and the port is still usable.
  EXPECT_EQ(port.SetCommState(), -1);
}

}  // namespace
}  // namespace zob
