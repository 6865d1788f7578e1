#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/error.h"
#include "platform/ui/serial.h"
#include "support/temp_folder.h"

namespace platform::ui {
namespace {

using Action = RecordingSerialPort::Action;
using Event = RecordingSerialPort::Event;

int errorNumberOf(const std::function<void()>& operation) {
  try {
    operation();
  } catch (const RuntimeError& e) {
    return e.number();
  }
  return 0;
}

TEST(RecordingSerialPort, KeepsOpensClosesAndWritesInOrder) {
  RecordingSerialPort port;
  port.open(2);
  EXPECT_TRUE(port.isOpen());
  EXPECT_EQ(port.port(), 2);
  port.write("ATDT03-1234-5678;\r");
  port.close();
  port.close();  // closing a closed port does nothing
  port.open(1);
  port.write("ATH\r");

  EXPECT_EQ(port.events(), (std::vector<Event>{{Action::kOpen, 2, ""},
                                               {Action::kWrite, 2, "ATDT03-1234-5678;\r"},
                                               {Action::kClose, 2, ""},
                                               {Action::kOpen, 1, ""},
                                               {Action::kWrite, 1, "ATH\r"}}));
}

TEST(RecordingSerialPort, FailuresRaiseTheirNumbersAndRecordNothing) {
  RecordingSerialPort port;
  port.setOpenFails(true);
  EXPECT_EQ(errorNumberOf([&] { port.open(1); }), kSerialInvalidPort) << "missing port";
  EXPECT_FALSE(port.isOpen());
  port.setOpenFails(false);
  struct Case {
    const char* what;
    std::function<void()> operation;
    int number;
  } cases[] = {{"port 0", [&] { port.open(0); }, kSerialInvalidPort},
               {"port 4", [&] { port.open(4); }, kSerialInvalidPort},
               {"output while closed", [&] { port.write("ATH\r"); }, kSerialNotOpen}};
  for (const Case& c : cases) EXPECT_EQ(errorNumberOf(c.operation), c.number) << c.what;
  EXPECT_TRUE(port.events().empty());

  port.open(3);
  EXPECT_EQ(errorNumberOf([&] { port.open(3); }), kSerialAlreadyOpen);
  EXPECT_EQ(port.events().size(), 1u);
}

class DeviceSerialPortTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = folder_.path(); }

  std::string slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  zob_test::TempFolder folder_{"zob_serial"};
  std::filesystem::path dir_;
};

TEST_F(DeviceSerialPortTest, WritesTheBytesToTheDeviceMappedToThePort) {
  std::filesystem::path com2 = dir_ / "com2";
  std::ofstream(com2).close();
  DeviceSerialPort port({(dir_ / "com1").string(), com2.string(), (dir_ / "com3").string()});
  port.open(2);
  port.write("ATDP\x82\xA0;\r");
  port.write("ATH\r");
  port.close();
  EXPECT_EQ(slurp(com2), "ATDP\x82\xA0;\rATH\r");
}

TEST_F(DeviceSerialPortTest, MissingOrUnusableDevicesAreRefused) {
  DeviceSerialPort port({(dir_ / "none").string(), dir_.string(), "/dev/null"});
  EXPECT_EQ(errorNumberOf([&] { port.open(1); }), kSerialInvalidPort);
  EXPECT_EQ(errorNumberOf([&] { port.open(2); }), kSerialUnavailable) << "a folder";
  EXPECT_FALSE(port.isOpen());
  port.open(3);
  EXPECT_TRUE(port.isOpen());
}

}  // namespace
}  // namespace platform::ui
