// Objects, handles, callbacks in loop order, finding, reflection and run statics.
#include <gtest/gtest.h>

#include "../../support/temp_assets.h"
#include "platform/core/run_static.h"
#include "platform/core/world.h"
#include "platform/core/world_options.h"
#include "test_components.h"

using namespace platform;
using coretest::Plain;
using coretest::Recorder;

namespace {

// Returns the entries and leaves the journal empty, so each check sees only what happened since
// the last take.
std::vector<std::string> takeJournal() { return std::exchange(Recorder::journal(), {}); }

}  // namespace

TEST(World, CallbacksRunInLoopOrderAndOnlyOncePerPhase) {
  World world;
  // The journal is static and may still hold entries from an earlier test.
  Recorder::journal().clear();
  GameObject& go = world.createObject("A");
  go.addComponent<Recorder>().label = "a";
  // awake and onEnable at once (label set after: they are recorded with the default label).
  EXPECT_EQ(takeJournal(), (std::vector<std::string>{"r:awake", "r:onEnable"}));

  world.time().setFixedDeltaTime(1.0 / 60.0);  // exactly one fixed step a frame
  world.frame();
  // start waits for the first frame and comes before that frame's fixed step. The later check
  // after reactivation has no start, since it runs once in a component's life.
  EXPECT_EQ(takeJournal(), (std::vector<std::string>{"a:start", "a:fixedUpdate", "a:update", "a:lateUpdate"}));

  go.setActive(false);
  EXPECT_EQ(takeJournal(), (std::vector<std::string>{"a:onDisable"}));
  world.frame();
  EXPECT_TRUE(takeJournal().empty());
  go.setActive(true);
  world.frame();
  EXPECT_EQ(takeJournal(), (std::vector<std::string>{"a:onEnable", "a:fixedUpdate", "a:update", "a:lateUpdate"}));

  world.destroy(go);
  EXPECT_TRUE(takeJournal().empty()) << "destroy waits for the end of the frame";
  world.frame();
  // The object may still get its updates in the frame that destroys it, so only the last two
  // entries are compared.
  auto j = takeJournal();
  ASSERT_GE(j.size(), 2u);
  EXPECT_EQ(j[j.size() - 2], "a:onDisable");
  EXPECT_EQ(j.back(), "a:onDestroy");
}

TEST(World, HandlesReadAsNoneOnceTheTargetIsDestroyed) {
  World world;
  GameObject& parent = world.createObject("Parent");
  GameObject& child = world.createObject("Child", &parent);
  Ref<GameObject> p(parent), c(child);
  Ref<Plain> comp(child.addComponent<Plain>());
  // Only the parent is destroyed; the child and the child's component must go with it. The handles
  // stay valid until the frame has ended.
  world.destroy(parent);
  EXPECT_TRUE(p && c && comp);
  world.frame();
  EXPECT_FALSE(p);
  EXPECT_FALSE(c);
  EXPECT_FALSE(comp);
  // Inactive objects are included, so a null result means the child is gone and not merely hidden.
  EXPECT_EQ(world.find("Child", true), nullptr);
}

TEST(World, DisabledComponentsAndInactiveParentsGetNoUpdates) {
  World world;
  Recorder::journal().clear();
  GameObject& parent = world.createObject("P");
  GameObject& child = world.createObject("C", &parent);
  auto& rec = child.addComponent<Recorder>();
  rec.label = "c";
  world.frame();
  // Drops the entries of the first frame, so that the next check holds onDisable alone.
  takeJournal();
  rec.setEnabled(false);
  world.frame();
  EXPECT_EQ(takeJournal(), (std::vector<std::string>{"c:onDisable"}));
  // The component is enabled again first, so that the inactive parent is the only thing left to
  // keep updates away.
  rec.setEnabled(true);
  parent.setActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
  // Discards what enabling and deactivating recorded; only the following frame is of interest.
  takeJournal();
  world.frame();
  EXPECT_TRUE(takeJournal().empty());
}

TEST(World, FindsByTagNamePathAndType) {
  World world;
  GameObject& cam = world.createObject("Main Camera");
  cam.setTag("MainCamera");
  GameObject& canvas = world.createObject("Canvas");
  GameObject& dialog = world.createObject("Dialog", &canvas);
  GameObject& start = world.createObject("Start", &dialog);
  start.addComponent<Plain>().value = 7;
  // Shares its tag and component type with visible objects. A lookup that forgot to skip inactive
  // objects would count two tags.
  GameObject& hidden = world.createObject("Hidden");
  hidden.setTag("MainCamera");
  hidden.addComponent<Plain>();
  hidden.setActive(false);

  EXPECT_EQ(world.findWithTag("MainCamera"), &cam);
  EXPECT_EQ(world.findAllWithTag("MainCamera").size(), 1u) << "tags find active objects only";
  EXPECT_EQ(world.find("Canvas/Dialog/Start"), &start);
  // A bare name matches an object at any depth; a name with slashes is followed as a path.
  EXPECT_EQ(world.find("Start"), &start);
  EXPECT_EQ(world.find("Hidden"), nullptr);
  EXPECT_EQ(world.find("Hidden", true), &hidden);
  EXPECT_EQ(world.findObjectOfType<Plain>()->value, 7);
  // With true the hidden object's Plain counts as well, which makes two.
  EXPECT_EQ(world.findObjectsOfType<Plain>(true).size(), 2u);
  EXPECT_EQ(world.findComponentByTypeName("Plain"), start.getComponent<Plain>());
  EXPECT_EQ(start.path(), "Canvas/Dialog/Start");
}

TEST(World, ReflectionReachesFieldsOperationsAndRoutinesByName) {
  World world;
  GameObject& go = world.createObject("A");
  auto& rec = go.addComponent<Recorder>();
  const TypeInfo& type = rec.typeInfo();
  EXPECT_EQ(type.name, "Recorder");
  // 1.5 is exact in binary, so the float field compares equal to the double literal.
  EXPECT_EQ(type.findField("speed")->read(rec), 1.5);
  EXPECT_TRUE(world.callOperation(rec, "Add", {5}));
  EXPECT_EQ(rec.counter, 5);
  EXPECT_FALSE(world.callOperation(rec, "Missing"));
  // Starts the routine by its registered name. It waits 0.5 s and adds one, so 0.6 s later the
  // counter is 5 + 1 = 6.
  EXPECT_NE(rec.startRoutine("Wait", {0.5}), 0u);
  world.runSeconds(0.6);
  EXPECT_EQ(rec.counter, 6);
  EXPECT_TRUE(TypeRegistry::instance().find("Recorder")->isA(*TypeRegistry::instance().find("Component")));
}

namespace {
// The 3 is the value each new world begins with, whatever an earlier world left behind.
RunStatic<int> runCounter{3};
}

TEST(World, RunStaticsStartOverWithEveryWorld) {
  {
    // The inner block ends this world before the second is built, so the two never overlap.
    World first;
    runCounter = 10;
    EXPECT_EQ(*runCounter, 10);
  }
  World second;
  EXPECT_EQ(*runCounter, 3);
}

TEST(World, FixedStepsFollowScaledTime) {
  World world;  // 60 frames per second, fixed step 0.02 s
  int steps = 0;
  struct Counter : Component {
    // Must be set before the first frame, because fixedUpdate writes through it unchecked.
    int* n = nullptr;
    void fixedUpdate() override { ++*n; }
  };
  world.createObject("C").addComponent<Counter>().n = &steps;
  world.runSeconds(1.0);
  // 1 s / 0.02 s = 50 steps.
  EXPECT_EQ(steps, 50);
  world.time().setTimeScale(0);
  world.runSeconds(1.0);
  EXPECT_EQ(steps, 50) << "time scale 0 stops fixed steps";
  world.time().setTimeScale(0.5);
  world.runSeconds(1.0);
  // 1 s at half speed is 0.5 s of scaled time, 25 more steps: 50 + 25 = 75.
  EXPECT_EQ(steps, 75);
}

// What goes wrong while the world is being built (here a damaged preferences file) reaches the
// sinks the game adds afterwards: the console and the log file.
TEST(World, LinesWrittenBeforeTheFirstSinkReachEverySinkAddedLater) {
  testsupport::TempAssets data("world-early-log", {});
  // The explicit length is needed: 7 letters, the zero byte and 0xff make 9, while a plain C
  // string would end at the zero byte.
  data.write("prefs.txt", std::string("garbage\0\xff", 9));
  WorldOptions o;
  o.readBuildList = false;
  o.dataDir = data.dir().string();
  World world(o);
  const std::string damaged = "Prefs: " + o.dataDir + "/prefs.txt is damaged";
  auto seenIn = [&](const LogCapture& c) {
    int n = 0;
    // rfind from position 0 tests whether the line starts with the text, so whatever follows "is
    // damaged" is left open. The comparison adds 0 or 1.
    for (const std::string& line : c.lines()) n += line.rfind(damaged, 0) == 0;
    return n;
  };
  LogCapture& first = world.log().capture();
  // The log takes ownership of the sink; the cast gets back the concrete type, known because it
  // was created in this very call.
  auto& second = static_cast<LogCapture&>(world.log().addSink(std::make_unique<LogCapture>()));
  EXPECT_EQ(seenIn(first), 1);
  EXPECT_EQ(seenIn(second), 1);
  world.log().info("later");
  EXPECT_EQ(first.lines().back(), "later");
  // Equal counts show that the second sink received the earlier lines as well, and that neither
  // got extra copies.
  EXPECT_EQ(second.lines().size(), first.lines().size());
}
