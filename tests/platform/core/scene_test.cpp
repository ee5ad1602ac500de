// Scene files, the build list, loads and unloads at the end of the frame, prefabs, and the errors
// of broken files.
#include <gtest/gtest.h>

#include "platform/core/prefab.h"
#include "platform/core/scene_error.h"
#include "platform/core/world.h"
#include "scene_fixture.h"
#include "test_components.h"

using namespace platform;
using coretest::Plain;
using coretest::Recorder;

namespace {

// The camera refers to Canvas/Play, which stands later in the file, so references can only be
// resolved once all objects exist. Play is inactive, which makes lookups of it need the flag that
// includes inactive objects. The onClick binding points back at the camera's own Recorder and
// carries the argument 4.
const char* kMenu = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 1, -10],
   "components": [{"type": "Recorder", "label": "menu", "speed": 2, "flag": true, "offset": [1, 2, 3],
                   "target": "Canvas/Play", "items": ["Canvas", "Canvas/Play"],
                   "onClick": [{"target": "Main Camera", "component": "Recorder", "method": "Add", "args": [4]}]}]},
  {"name": "Canvas", "children": [{"name": "Play", "active": false, "components": [{"type": "Plain", "value": 3}]}]}
]})";

// A second scene with one object, so that replacing the menu is visible by name.
const char* kLevel = R"({"objects": [{"name": "Level", "components": [{"type": "Plain", "value": 9}]}]})";

}  // namespace

TEST_F(SceneFixture, LoadsFieldsReferencesAndBindings) {
  write("scenes/Menu.scene.json", kMenu);
  buildList({"Menu"});
  World world(options());
  ASSERT_TRUE(world.loadSceneNow("Menu"));
  auto* rec = world.findObjectOfType<Recorder>();
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(rec->label, "menu");
  EXPECT_FLOAT_EQ(rec->speed, 2);
  EXPECT_TRUE(rec->flag);
  EXPECT_EQ(rec->offset, (Vector3{1, 2, 3}));
  // The true lets find return inactive objects; without it Play would not be found and the
  // comparison would fail.
  EXPECT_EQ(rec->target.get(), world.find("Canvas/Play", true));
  ASSERT_EQ(rec->items.size(), 2u);
  EXPECT_EQ(rec->items[0]->name(), "Canvas");
  EXPECT_EQ(rec->gameObject().transform().position(), (Vector3{0, 1, -10}));
  EXPECT_FALSE(rec->target->activeInHierarchy());
  // Runs the binding from the file, Add with 4, on a counter that starts at 0.
  rec->onClick.invoke(world);
  EXPECT_EQ(rec->counter, 4);
  EXPECT_EQ(world.activeScene()->name(), "Menu");
  EXPECT_EQ(world.activeScene()->buildIndex(), 0);
}

TEST_F(SceneFixture, LoadsByNameAndIndexAtTheEndOfTheFrameSingleAndAdditive) {
  write("scenes/Menu.scene.json", kMenu);
  write("scenes/Level.scene.json", kLevel);
  buildList({"Menu", "Level"});
  World world(options());
  ASSERT_TRUE(world.loadSceneNow(0));
  GameObject& keeper = world.createObject("Keeper");
  world.dontDestroyOnLoad(keeper);
  // A checked handle, not a pointer: it turns false when the camera is destroyed and can still be
  // tested after the scene is gone.
  Ref<GameObject> camera(world.find("Main Camera"));

  // Without a mode the load replaces the current scene: Menu goes, and only the object marked with
  // dontDestroyOnLoad stays.
  world.sceneManager().loadScene("Level");
  EXPECT_TRUE(camera) << "the request waits for the end of the frame";
  world.frame();
  EXPECT_FALSE(camera);
  EXPECT_EQ(world.activeScene()->name(), "Level");
  EXPECT_NE(world.find("Keeper"), nullptr) << "kept objects survive scene changes";

  // An additive load keeps Level loaded and active, so the count is two while the active scene
  // does not change.
  world.sceneManager().loadScene(0, LoadMode::Additive);
  world.frame();
  EXPECT_EQ(world.loadedScenes().size(), 2u);
  EXPECT_EQ(world.activeScene()->name(), "Level");
  // The argument is the build index, here Menu, and not a position among the loaded scenes.
  world.sceneManager().unloadScene(0);
  world.frame();
  EXPECT_EQ(world.loadedScenes().size(), 1u);

  auto& log = world.log().capture();
  // A request for an unknown name is only reported; the scene already loaded stays in place.
  world.sceneManager().loadScene("Nowhere");
  world.frame();
  EXPECT_TRUE(log.contains("Scene 'Nowhere' is not in the build list"));
  EXPECT_EQ(world.activeScene()->name(), "Level");
  // A string of digits is taken as a build index. This one exceeds 2147483647, the largest 32-bit
  // int, while "1" below loads Level.
  EXPECT_FALSE(world.loadSceneNow("99999999999")) << "an index too large for an int is no scene, not a crash";
  EXPECT_TRUE(world.loadSceneNow("1"));
}

TEST_F(SceneFixture, PrefabInstancesAreClonesWithTheirOwnReferences) {
  // The target path Wheel is relative to the prefab's root, so each copy must resolve it to its
  // own child and not to that of another copy.
  write("prefabs/Car.prefab.json", R"({"name": "Car", "children": [{"name": "Wheel"}],
    "components": [{"type": "Recorder", "target": "Wheel"}]})");
  write("scenes/S.scene.json", R"({"objects": [{"prefab": "Car", "name": "Car1", "position": [5, 0, 0]}]})");
  buildList({"S"});
  World world(options());
  ASSERT_TRUE(world.loadSceneNow("S"));
  GameObject* car1 = world.find("Car1");
  ASSERT_NE(car1, nullptr);
  EXPECT_EQ(car1->getComponent<Recorder>()->target.get(), world.find("Car1/Wheel"));
  // Car1 is already in the world, so a reference shared between instances would show up here as
  // the wrong Wheel. The clone takes its name from the prefab plus "(Clone)", whereas the scene
  // entry set its own name.
  GameObject& clone = world.instantiate(PrefabRef{"Car"}, Vector3{1, 2, 3}, Quaternion::identity());
  EXPECT_EQ(clone.name(), "Car(Clone)");
  EXPECT_EQ(clone.transform().position(), (Vector3{1, 2, 3}));
  EXPECT_EQ(clone.getComponent<Recorder>()->target.get(), clone.find("Wheel"));
}

TEST_F(SceneFixture, AnInstanceSetsFieldsOfThePrefabsOwnComponentsAndAddsOthers) {
  write("prefabs/Car.prefab.json", R"({"name": "Car", "children": [{"name": "Wheel"}],
    "components": [{"type": "Recorder", "label": "prefab", "counter": 3}]})");
  // The Recorder entry meets a component the prefab already has and is merged into it field by
  // field; Plain has no counterpart and is added. The target path is written from the scene's root
  // here, not from the prefab's.
  write("scenes/S.scene.json", R"({"objects": [{"name": "Other"}, {"prefab": "Car", "name": "Car1",
    "components": [{"type": "Recorder", "label": "scene", "target": "Car1/Wheel"}, {"type": "Plain"}]}]})");
  buildList({"S"});
  World world(options());
  ASSERT_TRUE(world.loadSceneNow("S"));
  GameObject* car1 = world.find("Car1");
  ASSERT_EQ(car1->getComponents<Recorder>().size(), 1u) << "one Recorder, with the scene's values";
  Recorder* r = car1->getComponent<Recorder>();
  EXPECT_EQ(r->label, "scene");
  EXPECT_EQ(r->counter, 3) << "what the scene leaves out keeps the prefab's value";
  EXPECT_EQ(r->target.get(), world.find("Car1/Wheel"));
  EXPECT_NE(car1->getComponent<Plain>(), nullptr);
}

// One row of the table: the scene file's text, and the complete log line expected for it, compared
// for equality.
struct BrokenScene {
  const char* text;
  const char* message;
};

// Takes the temporary folder from SceneFixture, set up afresh for each row, and the row itself
// from the parameter interface.
class BrokenScenes : public SceneFixture, public ::testing::WithParamInterface<BrokenScene> {};

TEST_P(BrokenScenes, FailWithOneMessageNamingFileObjectAndField) {
  write("scenes/Bad.scene.json", GetParam().text);
  buildList({"Bad"});
  World world(options());
  auto& log = world.log().capture();
  EXPECT_FALSE(world.loadSceneNow("Bad"));
  // Exactly one line: a load failure must not be reported a second time by an outer layer. ASSERT
  // guards the index below.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0], GetParam().message);
  EXPECT_EQ(world.activeScene(), nullptr) << "nothing of a broken file reaches the world";
}

INSTANTIATE_TEST_SUITE_P(
    Table, BrokenScenes,
    ::testing::Values(
        BrokenScene{"{\"objects\": [\n  {\"name\": \"A\",}\n]}",
                    "scenes/Bad.scene.json:2:16: syntax error while parsing object key - unexpected '}'; "
                    "expected string literal"},
        BrokenScene{R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
                    "scenes/Bad.scene.json: object 'A': unknown component type 'Nope'"},
        BrokenScene{
            R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Plain", "valu": 1}]}]}]})",
            "scenes/Bad.scene.json: object 'A/B': field 'Plain.valu': unknown field"},
        BrokenScene{R"({"objects": [{"name": "A", "components": [{"type": "Plain", "value": "3"}]}]})",
                    "scenes/Bad.scene.json: object 'A': field 'Plain.value': expected an integer, got a string"},
        BrokenScene{R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "target": "Canvas/Gone"}]}]})",
                    "scenes/Bad.scene.json: object 'A': field 'Recorder.target': no object 'Canvas/Gone'"},
        BrokenScene{
            R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "onClick": [{"target": "A", "component": "Recorder", "method": "Plya"}]}]}]})",
            "scenes/Bad.scene.json: object 'A': field 'Recorder.onClick': binding 0: unknown operation 'Plya' on "
            "Recorder"},
        BrokenScene{R"({"objects": [{"name": "A", "colour": 1}]})",
                    "scenes/Bad.scene.json: object 'A': field 'colour': unknown key 'colour'"}));
