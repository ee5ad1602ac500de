// Every scene of the game from the main menu on loads and runs its first frames without a setup
// error, and every scene a button names is in the build. (The start-up scenes before the main
// menu are stand-ins of the game executable.)
#include <set>

#include <gtest/gtest.h>

#include "game_fixture.h"
#include "platform/core/event_binding.h"
#include "platform/ui/button.h"

class BuildScenes : public GameFixture {};

TEST_F(BuildScenes, EachLoadsCleanly) {
  open("MainMenu");
  const auto build = world().sceneManager().buildList();
  ASSERT_GE(build.size(), 38u);
  for (const auto& entry : build) {
    if (entry.index < 4) continue;
    open(entry.name);
    world().runFrames(3);
    for (const auto& line : log().lines()) {
      EXPECT_EQ(line.find("needs"), std::string::npos) << entry.name << ": " << line;
      EXPECT_EQ(line.find("not in the build"), std::string::npos) << entry.name << ": " << line;
    }
  }
}

TEST_F(BuildScenes, ButtonsNameOnlyScenesOfTheBuild) {
  open("MainMenu");
  const auto build = world().sceneManager().buildList();
  std::set<std::string> names;
  for (const auto& entry : build) names.insert(entry.name);
  // Operations whose text argument is a scene name.
  const std::set<std::string> sceneArgs = {"Open", "Btn_Next"};
  for (const auto& entry : build) {
    if (entry.index < 4) continue;
    open(entry.name);
    for (platform::Button* b : world().findObjectsOfType<platform::Button>(true)) {
      for (const auto& binding : b->onClick.bindings) {
        if (!sceneArgs.count(binding.method) || binding.args.empty()) continue;
        EXPECT_TRUE(names.count(binding.args[0].get<std::string>()))
            << entry.name << ": " << b->gameObject().path() << " opens " << binding.args[0];
      }
    }
  }
}
