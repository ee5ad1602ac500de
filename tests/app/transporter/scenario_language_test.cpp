// The scenario language as the game program offers it: the table --scenario-help prints, and
// the messages of steps that cannot be done.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../support/program_run.h"
#include "../../support/temp_folder.h"

namespace {

// Runs the built game as a separate process and judges it only by exit status and printed text.
// One test reads the help table; the other writes a small scenario file for each bad `set` step,
// runs it headless and looks for the failure message. Each run gets a temporary folder of its own,
// so no data carries over from one run to the next. This constant leads the scenarios to the
// sample assets in the source tree.
const std::string kSource = TRANSPORTER_SOURCE_DIR;

TEST(ScenarioLanguage, HelpListsEverySetupKeyStepAndExpectation) {
  testsupport::TempFolder folder("scenario-help");
  testsupport::ProgramRun run = testsupport::runProgram(TRANSPORTER_PATH, {"--scenario-help"}, folder.path());
  ASSERT_EQ(run.status, 0) << run.err;
  // The quotes and colon are part of the search, so a key counts only as a table entry of its own:
  // "set" cannot be found inside "settings", nor "expect_log" inside "expect_log_count".
  for (const char* setupKey : {"assets", "settings", "prefs", "config", "scene"})
    EXPECT_NE(run.out.find("  \"" + std::string(setupKey) + "\": "), std::string::npos) << setupKey;
  for (const char* step : {"frames",
                           "seconds",
                           "fixed_steps",
                           "load",
                           "click",
                           "call",
                           "set",
                           "pref",
                           "key",
                           "axis",
                           "button",
                           "touch",
                           "place",
                           "until",
                           "expect_log",
                           "expect_no_log",
                           "expect_log_count",
                           "expect_pref",
                           "expect_scene",
                           "expect_active",
                           "expect_field",
                           "expect_text",
                           "expect_event"})
    EXPECT_NE(run.out.find("  {\"" + std::string(step) + "\": "), std::string::npos) << step;
}

// A step of `set` the run cannot do fails the scenario with the path and what was wrong.
TEST(ScenarioLanguage, SetNamesTheStepAndThePathItCouldNotSet) {
  struct Case {
    std::string field;
    std::string value;
    std::string message;
  };
  // Each row breaks at a different point of the path: the first name, a property of the object
  // behind a field, the value's type, a component's field, or an empty reference before the last
  // name.
  const std::vector<Case> cases = {
      {"nope", "1", "no field 'nope' on GameDialogs"},
      {"failed.nope", "1", "GameDialogs.failed.nope: the object has no property 'nope' to set"},
      {"failed.position", "\"up\"", "GameDialogs.failed.position: expected [x, y, z], got \"up\""},
      {"failed.active", "3", "GameDialogs.failed.active: expected true or false, got 3"},
      {"failed.Image.nope", "1", "no field 'nope' on Image"},
      {"success.active", "true", "GameDialogs.success.active: the reference before it is none"},
      {"walkSpeed", "1", "no field 'walkSpeed' on GameDialogs"},
  };
  // The program runs once per row, because a failed step ends the scenario with status 1.
  for (const Case& c : cases) {
    testsupport::TempFolder folder("scenario-set");
    const std::string file = folder.file("set.json");
    // Field goes inside quotes but value is pasted as raw JSON, which is why the text "up" brings
    // its own quotes in the table. The unnamed stream closes at the end of the statement, so the
    // file is complete before the program opens it.
    std::ofstream(file) << R"({"setup": {"assets": ")" << kSource
                        << R"(/assets/samples", "scene": "SampleFirstPerson"}, "steps": [{"frames": 1}, )"
                        << R"({"set": {"type": "GameDialogs", "field": ")" << c.field << R"(", "value": )" << c.value
                        << "}}]}";
    testsupport::ProgramRun run = testsupport::runProgram(
        TRANSPORTER_PATH, {"--headless", "--data", folder.file("data"), "--scenario", file}, folder.path());
    EXPECT_EQ(run.status, 1) << c.field;
    // Steps count from 0: the `frames` step is 0 and the `set` step after it is 1.
    EXPECT_NE(run.out.find("FAILED at step 1 "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("failed: " + c.message), std::string::npos) << c.field << ": " << run.out;
  }
}

}  // namespace
