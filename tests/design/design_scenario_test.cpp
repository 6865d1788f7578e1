// The design form as the user meets it, from key scripts: each scenario folder of
// tests/scenarios holds the tables it starts with, the script ("keys") and what must come out:
// the speech and, for each "<file>.expected", the file's bytes. The program is started as the
// command line starts it, and the form opened as its opener opens it.

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "../storage/storage_test_fixture.h"
#include "design/frm_design.h"
#include "platform/host/script_runner.h"
#include "sheet/form1.h"
#include "sheet/sheet_state.h"
#include "shell/start_up.h"
#include "support/scenario_runs.h"

namespace zob {
namespace {

namespace fs = std::filesystem;

bool isOutcome(const fs::path& file) {
  return file.filename() == "keys" || file.filename() == "speech" ||
         file.extension() == ".expected";
}

class DesignScenario : public StorageTest {
 protected:
  void run(const std::string& name, const Text& table, const std::function<void()>& open) {
    SCOPED_TRACE(name);
    const fs::path source = zob_test::scenarioSource(name);
    for (const fs::directory_entry& file : fs::directory_iterator(source))
      if (!isOutcome(file.path())) fs::copy(file.path(), host(file.path().filename().string()));
    std::ifstream script(source / "keys");
    std::ostringstream speech, errors;
    platform::host::RunnerOptions options;
    options.headless = true;
    int status = platform::host::runScript(
        options,
        [&] {
          startSystem(table);
          open();
        },
        script, speech, errors);
    EXPECT_EQ(status, 0) << errors.str();
    EXPECT_EQ(speech.str(), zob_test::hostFile(source / "speech"));
    for (const fs::directory_entry& file : fs::directory_iterator(source)) {
      if (file.path().extension() == ".expected") {
        EXPECT_EQ(readHost(file.path().stem().string()), zob_test::hostFile(file.path()))
            << file.path().stem();
      }
    }
  }
};

// A new table is opened by the script itself, from the start screen.
void fromTheStartScreen() {}

// The item design command on the open table.
void openRedesign() {
  sheet().job = Job::kRedesign;
  FrmDESIGN& design = designWindowFor(DesignPurpose::kRedesign);
  design.Command3.setEnabled(false);
  design.Show();
}

TEST_F(DesignScenario, ANewTableFromTheDefaultsTakesTypedInput) {
  run("design_new_table", u"", fromTheStartScreen);
}

TEST_F(DesignScenario, RefusalsAreSpokenAndTheFieldAtFaultGetsTheFocusBack) {
  run("design_refusals", u"", fromTheStartScreen);
}

TEST_F(DesignScenario, ARedesignWithRowsInsertedAndDeletedKeepsEveryTextWithItsItem) {
  run("design_redesign_rows", u"t.txt", openRedesign);
}

}  // namespace
}  // namespace zob
