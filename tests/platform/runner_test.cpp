// The script runner: key scripts against a small form produce the expected speech (golden files
// beside the scripts) and exit status; an undeliverable line stops the run naming the line.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/host/script_runner.h"
#include "support/temp_folder.h"
#include "ui_test_forms.h"

namespace zob_test {
namespace {

namespace fs = std::filesystem;

const fs::path kScenarios = fs::path(ZOB_TEST_DIR) / "platform" / "runner_scenarios";

// Reads in binary so that line ends are compared byte for byte. A file that cannot be opened reads
// as empty text.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

// Enter greets the name typed; F2 asks a question; F3 starts a 3-second timer that speaks;
// F4 runs a job of three steps that yields at each; F5 polls until Command2 is clicked; the
// mouse, the menu and Shift held down speak too; closing the window says goodbye.
class FrmGreet : public RecordingForm {
 public:
  TextBox Text1{this, "Text1"};
  CommandButton Command1{this, "Command1"};
  CommandButton Command2{this, "Command2"};
  TimerControl Timer1{this, "Timer1"};
  Label Label1{this, "Label1"};
  Menu mnuHELLO{this, "mnuHELLO"};
  FormSlot<FrmAsk> frmAsk;

  FrmGreet() : RecordingForm("FrmGreet") {
    // The form speaks by putting text on the clipboard, and the tests compare the speech that
    // results. The line break and the sign after the name are part of what the golden file must
    // match.
    Command1.onClick = [this] { Clipboard::SetText(u"Hello, " + Text1.Text() + u"\r\n\\o/"); };
    Command2.onClick = [this] { answered_ = true; };
    Timer1.onTimer = [] { Clipboard::SetText(u"tick"); };
    Label1.onDblClick = [] { Clipboard::SetText(u"double click"); };
    Command1.onMouseUp = [](int button) {
      Clipboard::SetText(u"mouse up " + fromUtf8(std::to_string(button)));
    };
    mnuHELLO.onClick = [] { Clipboard::SetText(u"menu"); };
  }
  void Form_KeyDown(int& keyCode, int&) override {
    // Function keys have consecutive codes, so kF1 + 1 is F2, and the offsets 2 to 4 below are F3
    // to F5.
    if (keyCode == key::kF1 + 1) {
      frmAsk().Label1.setCaption(u"Save?");
      // Show with vbModal returns only when the dialog has closed, so the answer read on the next
      // line is the user's. The script lines that answer the dialog are therefore delivered while
      // this handler is still running.
      frmAsk().Show(vbModal);
      Clipboard::SetText(frmAsk.object().answer == 1 ? u"saved" : u"not saved");
    }
    if (keyCode == key::kF1 + 2) Timer1.setEnabled(true);
    if (keyCode == key::kF1 + 3) runJob();
    if (keyCode == key::kF1 + 4) pollForAnswer();
    if (keyCode == key::kShift) Clipboard::SetText(u"shift down");
  }
  void Form_KeyUp(int& keyCode, int& shift) override {
    // Speaks the shift state passed with the release as well, so a golden file pins its value.
    if (keyCode == key::kShift) Clipboard::SetText(u"shift up " + fromUtf8(std::to_string(shift)));
  }
  void Form_QueryUnload(int&, int) override { Clipboard::SetText(u"bye"); }

 protected:
  void design() override {
    // With the preview on, the form sees each key before the control that has the focus. Without
    // it the function keys would go to the control alone and Form_KeyDown would not run.
    setKeyPreview(true);
    // Makes Enter click Command1 from the text box, which is how a script gets its greeting.
    Command1.setDefault(true);
    // The interval is in milliseconds. The timer stays off until F3, so scripts that never press
    // it hear no tick.
    Timer1.setInterval(3000);
    Timer1.setEnabled(false);
  }

 private:
  void runJob() {
    for (char16_t step = u'1'; step <= u'3'; ++step) {
      // The Text has to be built first: adding a char16_t to the bare literal would move a pointer
      // instead of appending the digit.
      Clipboard::SetText(Text(u"step ") + step);
      // Yields after every step, so events can be handled while the job is only partly done.
      DoEvents();
    }
    Clipboard::SetText(u"job done");
  }
  void pollForAnswer() {
    // Cleared at the start, so that a click on Command2 from before this poll does not end it at
    // once. The loop has no other way out: the click must be delivered from inside
    // DoEventsForUser, whose handler sets the flag.
    answered_ = false;
    Clipboard::SetText(u"waiting");
    while (!answered_) DoEventsForUser();
    Clipboard::SetText(u"answered");
  }

  bool answered_ = false;
};

// One row of the golden tests. The name is both the test's name and the stem of its .keys and
// .speech files; error is the whole text expected on the error stream, empty for a run that
// succeeds.
struct Scenario {
  const char* name;
  bool trace;
  int status;
  std::string error;
};

// GoogleTest finds this by its name and argument types and uses it to show the parameter; without
// it a failure would print the struct's raw bytes.
void PrintTo(const Scenario& c, std::ostream* os) {
  *os << c.name;
}

class Runner : public ::testing::TestWithParam<Scenario> {};

// Plays the script against a fresh form, with speech and errors caught in strings. Status, errors
// and speech are compared separately, so the speech made before an undeliverable line is checked
// too.
TEST_P(Runner, SpeaksAsTheGoldenFileSays) {
  const Scenario& scenario = GetParam();
  FrmGreet form;
  host::RunnerOptions options;
  options.trace = scenario.trace;
  std::ifstream script(kScenarios / (std::string(scenario.name) + ".keys"));
  // Stops here if the script is missing, since an unopened stream would look like an empty script.
  ASSERT_TRUE(script) << scenario.name;
  std::ostringstream speech, errors;
  int status = host::runScript(
      options, [&] { form.Show(); }, script, speech, errors);
  EXPECT_EQ(status, scenario.status);
  EXPECT_EQ(errors.str(), scenario.error);
  EXPECT_EQ(speech.str(), readFile(kScenarios / (std::string(scenario.name) + ".speech")));
}

// To add a scenario, put its two files in the scenario folder and a row here. The name becomes
// part of the test's name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Scenarios, Runner,
    ::testing::Values(
        Scenario{"greet", false, 0, ""}, Scenario{"modal", false, 0, ""},
        Scenario{"timer", false, 0, ""}, Scenario{"trace", true, 0, ""},
        Scenario{"job_runs_to_its_end", false, 0, ""},
        Scenario{"poll_takes_the_next_line", false, 0, ""},
        Scenario{"typed_blanks_kept", false, 0, ""},
        Scenario{"mouse_menu_and_held_keys", false, 0, ""},
        Scenario{"undeliverable", false, 1,
                 "line 4: click FrmGreet.Command9: no control named FrmGreet.Command9\n"},
        Scenario{"modal_in_the_way", false, 1,
                 "line 2: click FrmGreet.Command1: the modal dialog FrmAsk is in the way\n"},
        Scenario{"unknown_key", false, 1, "line 1: key Ctrl+Hyper+A: no key named Ctrl+Hyper+A\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The clock moves only by finite seconds: a wait or key interval that is infinite, not a number,
// negative or past the last date stops the run at its line, before anything else happens.
TEST(RunnerClock, RefusesSecondsThatAreNoTime) {
  struct Case {
    const char* script;
    // Seconds the clock moves for a key. It matters only in the last row, where the key itself
    // asks for the impossible step; 1e300 is finite, so it is refused for passing the last date.
    double keyInterval;
    const char* error;
  };
  const Case cases[] = {
      {"wait inf", 1, "line 2: wait inf: not a finite number of seconds, 0 or more: inf\n"},
      {"wait nan", 1, "line 2: wait nan: not a finite number of seconds, 0 or more: nan\n"},
      {"wait -1", 1, "line 2: wait -1: not a finite number of seconds, 0 or more: -1\n"},
      {"wait 1e300", 1, "line 2: wait 1e300: the clock cannot move past 9999-12-31 23:59:59\n"},
      {"key Enter", 1e300, "line 2: key Enter: the clock cannot move past 9999-12-31 23:59:59\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    FrmGreet form;
    host::RunnerOptions options;
    options.keyInterval = c.keyInterval;
    std::istringstream script(std::string("# a bad time\n") + c.script + "\nkey Enter\n");
    std::ostringstream speech, errors;
    EXPECT_EQ(host::runScript(
                  options, [&] { form.Show(); }, script, speech, errors),
              1);
    EXPECT_EQ(errors.str(), c.error);
    EXPECT_EQ(speech.str(), "");
  }
}

TEST(CommandLine, ReadsEveryOption) {
  host::RunnerOptions options;
  // parseCommandLine answers an empty string on success and a message otherwise, and fills the
  // options as it goes.
  EXPECT_EQ(
      host::parseCommandLine(
          {"--headless", "--keys", "-", "--speech-log", "out.txt", "--clock", "2025-01-02 03:04:05",
           "--key-interval", "0.5", "--drive", "d=/tmp/d", "--trace", "--clipboard", "メモ 1",
           "--serial", "com3=/dev/pts/7", "--serial", "COM1=/tmp/modem", "TABLE.DAT"},
          options),
      "");
  EXPECT_TRUE(options.headless);
  EXPECT_TRUE(options.trace);
  EXPECT_EQ(options.keysFile, "-");
  EXPECT_EQ(options.speechLog, "out.txt");
  EXPECT_EQ(options.clockStart.year, 2025);
  EXPECT_EQ(options.clockStart.second, 5);
  EXPECT_EQ(options.keyInterval, 0.5);
  ASSERT_EQ(options.drives.size(), 1u);
  // The drive letter was given in lower case and is stored as a capital.
  EXPECT_EQ(options.drives[0].letter, 'D');
  EXPECT_EQ(options.drives[0].hostFolder, "/tmp/d");
  EXPECT_EQ(options.clipboard, "メモ 1");
  // COMn goes to place n - 1 whatever the order or case of the options: com3 fills the last place,
  // COM1 the first, and COM2, not given, stays empty.
  EXPECT_EQ(options.serialDevices, (std::array<std::string, 3>{"/tmp/modem", "", "/dev/pts/7"}));
  // The one argument that belongs to no option is the table; a second one is refused, as the test
  // below shows.
  EXPECT_EQ(options.table, "TABLE.DAT");
}

TEST(CommandLine, RefusesMalformedOptions) {
  for (std::vector<std::string> args :
       std::vector<std::vector<std::string>>{{"--clock", "2025-13-02"},
                                             {"--key-interval", "-1"},
                                             {"--key-interval", "inf"},
                                             {"--key-interval", "nan"},
                                             {"--clipboard"},
                                             {"--drive", "DD"},
                                             {"--serial", "COM4=/dev/ttyS3"},
                                             {"--serial", "COM0=/dev/ttyS0"},
                                             {"--serial", "COM1="},
                                             {"--serial", "LPT1=/dev/lp0"},
                                             {"--serial"},
                                             {"--keys"},
                                             {"--bogus"},
                                             {"A.DAT", "B.DAT"}}) {
    host::RunnerOptions options;
    // Only the presence of a message is checked, not its wording. The options are new for each
    // row, so a table or device from one row cannot affect the next.
    EXPECT_NE(host::parseCommandLine(args, options), "") << args[0];
  }
}

TEST(Executable, RunsAScriptAndStopsAtAnUndeliverableLine) {
  zob_test::TempFolder folder("zob_runner");
  const fs::path& dir = folder.path();
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // program reads it.
  std::ofstream(dir / "empty.keys") << "# nothing to do\n";
  std::ofstream(dir / "click.keys") << "\nclick FrmNone.Command1\n";
  std::string binary = ZOB_BINARY;
  // Runs the program inside the temporary folder, where the script is found by its bare name and
  // the output and errors land in the files out and err.
  auto run = [&](const std::string& keys) {
    std::string command =
        "cd " + dir.string() + " && " + binary + " --headless --keys " + keys + " > out 2> err";
    // std::system returns a wait status, from which the macro takes the program's exit code.
    return WEXITSTATUS(std::system(command.c_str()));
  };
  EXPECT_EQ(run("empty.keys"), 0);
  EXPECT_EQ(run("click.keys"), 1);
  EXPECT_EQ(readFile(dir / "err"), "line 2: click FrmNone.Command1: no form named FrmNone\n");
}

// Status 2 is what the run command falls back on: it then runs the demo without windows.
TEST(Executable, WithoutADisplayItCanOpenItAnswersTwoInsteadOfAborting) {
  zob_test::TempFolder folder("zob_runner");
  std::string binary = ZOB_BINARY;
  struct Case {
    // Goes into the env command as it stands: either an option that removes DISPLAY or an
    // assignment that names a display that cannot be opened.
    const char* display;
    const char* message;
  };
  const Case cases[] = {
      {"-u DISPLAY", "zobperna: no display is available"},
      {"DISPLAY=:65500", "zobperna: the display cannot be opened"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.display);
    // WAYLAND_DISPLAY and QT_QPA_PLATFORM are removed too, since either could let Qt start without
    // the X display under test.
    std::string command = "cd " + folder.path().string() +
                          " && env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + c.display + " " +
                          binary + " > out 2> err";
    EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 2);
    // Searches for the message rather than comparing the whole file, as other lines may be written
    // to the error stream as well.
    EXPECT_NE(readFile(folder.path() / "err").find(c.message), std::string::npos);
  }
}

// Asking for the usage opens no window, so it is answered without a display too.
TEST(Executable, HelpPrintsTheUsageAndSucceeds) {
  zob_test::TempFolder folder("zob_runner");
  std::string binary = ZOB_BINARY;
  for (const char* option : {"--help", "-h"}) {
    SCOPED_TRACE(option);
    std::string command = "cd " + folder.path().string() +
                          " && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + binary +
                          " " + option + " > out 2> err";
    EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 0);
    const std::string usage = readFile(folder.path() / "out");
    // Position 0 means the output begins with the usage; searching backwards from 0 can match
    // nowhere else.
    EXPECT_EQ(usage.rfind("usage: zobperna", 0), 0u);
    // The first line is the windowed form, which takes the modem's devices as the script runs do.
    EXPECT_NE(usage.substr(0, usage.find('\n')).find("[--serial COMn=DEVICE]..."),
              std::string::npos)
        << usage;
    EXPECT_EQ(readFile(folder.path() / "err"), "");
  }
}

}  // namespace
}  // namespace zob_test
