// The level set-up of the shared level scene of the game, level by level, and the reset button.
#include <gtest/gtest.h>

#include "game/transport/carcontrol.h"
#include "platform/core/camera.h"
#include "platform/core/world_options.h"
#include "platform/packages/chase_camera.h"
#include "platform/packages/flight_view_switcher.h"
#include "platform/packages/minimap_controller.h"
#include "transport_fixture.h"

// Checks which objects, map target and camera values Carcontrol leaves in the game's scene "Final"
// for levels 1 to 5, what level 6 leaves alone, and how resetcar moves a car. openFinal stores the
// level in the preferences before the scene loads and replaces the fixture's world on each call,
// so references taken from an earlier level die with that world and objects are looked up again by
// path. The last two tests load small inline scenes through load() instead and look at the
// messages about missing parts.
class LevelSetUp : public TransportFixture {
 protected:
  // The game's shared level scene with "CurrentLevel" = level.
  game::Carcontrol& openFinal(int level) {
    platform::WorldOptions o;
    o.assetsDir = std::string(TRANSPORTER_SOURCE_DIR) + "/assets";
    // The new world is built before the assignment destroys the old one. log_ still points into
    // the old world until the next line moves it, so the two belong together.
    world_ = std::make_unique<platform::World>(o);
    log_ = &world_->log().capture();
    world_->prefs().setInt("CurrentLevel", level);
    // EXPECT rather than ASSERT, because a failing ASSERT returns without a value and this
    // function has to return a reference.
    EXPECT_TRUE(world_->loadSceneNow("Final"));
    world_->frame();
    return component<game::Carcontrol>("Main Camera");
  }
};

// Each row gets a world of its own, so no level inherits objects switched by the one before. The
// bus check after the loop reads the world of the last row, so level 5 has to stay last.
TEST_F(LevelSetUp, EachLevelShowsItsVehicleMarkerAndMapAndSetsTheCamera) {
  struct Case {
    int level;
    std::vector<const char*> hidden, shown;
    const char* map;  // panel and followed object
    const char* followed;
    // Kept apart from followed because level 3 chases Plane1 while its map still tracks Car2, a
    // vehicle that the same row expects to be hidden.
    const char* chased;
    float distance, height;
  };
  const Case cases[] = {
      {1,
       {"Scenery/City2"},
       {"Canvas/MobileControls/Reset", "Markers/Parking0", "Vehicles/Car0"},
       "Canvas/Minimap",
       "Vehicles/Car0",
       "Vehicles/Car0",
       33,
       15},
      {2,
       {"Scenery/City2", "Scenery/Col", "Scenery/DoorAnim", "Vehicles/Car0"},
       {"Scenery/Lvl2", "Scenery/Carlifter2", "Scenery/Level2", "Canvas/MobileControls/Reset", "Vehicles/DummyCar0",
        "Markers/Parking1", "Vehicles/Car1"},
       "Canvas/Minimap",
       "Vehicles/Car1",
       "Vehicles/Car1",
       33,
       15},
      {3,
       {"Canvas/MobileControls/Reset", "Vehicles/Car2", "Canvas/Minimap", "Canvas/MobileControls"},
       {"Canvas/PlaneMap", "Canvas/AircraftControls/PlaneCamera", "Markers/Parking5", "Canvas/AircraftControls",
        "Vehicles/Plane1"},
       "Canvas/PlaneMap",
       "Vehicles/Car2",
       "Vehicles/Plane1",
       60,
       20},
      {4,
       {"Scenery/City2", "Markers/Parking2"},
       {"Canvas/MobileControls/Reset", "Markers/Parking3", "Vehicles/Car3"},
       "Canvas/Minimap",
       "Vehicles/Car3",
       "Vehicles/Car3",
       40,
       22},
      {5,
       {"Scenery/City2", "Vehicles/Trailer"},
       {"Canvas/MobileControls/Reset", "Scenery/Lvl5", "Markers/Parking2", "Vehicles/Car3"},
       "Canvas/Minimap",
       "Vehicles/Car3",
       "Vehicles/Car3",
       40,
       22},
  };
  for (const Case& c : cases) {
    game::Carcontrol& levels = openFinal(c.level);
    // The aircraft controls must start out hidden; otherwise the level 3 row, which expects them
    // shown, would prove nothing about the set-up.
    EXPECT_FALSE(object("Canvas/AircraftControls").activeSelf());
    object("Canvas/MobileControls").setActive(true);  // as the intro's start button leaves them
    levels.onstartcarcontrol();
    levels.onupdatecarcontrol();
    EXPECT_TRUE(log().contains("CHla"));
    for (const char* path : c.hidden) EXPECT_FALSE(object(path).activeSelf()) << c.level << " " << path;
    for (const char* path : c.shown) EXPECT_TRUE(object(path).activeSelf()) << c.level << " " << path;
    // Addresses are compared, not names, so the map has to follow this very object.
    EXPECT_EQ(component<platform::MinimapController>(c.map).target.get(), &object(c.followed)) << c.level;
    auto& chase = component<platform::ChaseCamera>("Main Camera");
    EXPECT_EQ(chase.playerCar.get(), &object(c.chased)) << c.level;
    EXPECT_FLOAT_EQ(chase.distance, c.distance) << c.level;
    EXPECT_FLOAT_EQ(chase.height, c.height) << c.level;
    // Level 3 is the flying level: the chase camera is off and the flight view switcher on, with a
    // far plane of 4000 instead of 1000. Its chase distance of 60 and height of 20 are set all the
    // same, which is why the two checks above make no exception for it.
    EXPECT_EQ(chase.enabled(), c.level != 3) << c.level;
    EXPECT_EQ(component<platform::Camera>("Main Camera").farClipPlane, c.level == 3 ? 4000 : 1000) << c.level;
    EXPECT_EQ(component<platform::FlightViewSwitcher>("Main Camera").enabled(), c.level == 3) << c.level;
    EXPECT_EQ(log().contains("lvl2"), c.level == 2);
    EXPECT_EQ(object("Scenery/Doors/Door4").getComponent("Animator")->enabled(), c.level == 5);
  }
  // Level 5 uses the same Car3 as level 4 but moves it to its own starting marker. Height is not
  // compared, so the bus may stand above or below the marker.
  auto bus = object("Vehicles/Car3").transform().position();
  auto start = object("Markers/Buslvl5Start").transform().position();
  EXPECT_FLOAT_EQ(bus.x, start.x);
  EXPECT_FLOAT_EQ(bus.z, start.z);
}

// Level 6 has no row in the table above. City2, which levels 1, 2, 4 and 5 hide, stays visible,
// and none of the four cars is switched on as a fallback. The "CHla" line still appears, so it
// does not tell whether a level was set up.
TEST_F(LevelSetUp, LaterLevelsLeaveTheSceneAsItIs) {
  game::Carcontrol& levels = openFinal(6);
  levels.onupdatecarcontrol();
  EXPECT_TRUE(log().contains("CHla"));
  EXPECT_TRUE(object("Scenery/City2").activeSelf());
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(object("Vehicles/Car" + std::to_string(i)).activeSelf());
}

TEST_F(LevelSetUp, ResetLiftsTheFirstActiveCarOfCarsZeroOneAndThree) {
  game::Carcontrol& levels = openFinal(1);
  // instance is static and outlives a single world, so it must point at the component of the scene
  // just loaded.
  EXPECT_EQ(*game::Carcontrol::instance, &levels);
  object("Vehicles/Car0").setActive(true);
  object("Vehicles/Car3").setActive(true);
  // const auto makes copies, so the later comparisons use the positions from before the reset.
  const auto before0 = object("Vehicles/Car0").transform().position();
  const auto before3 = object("Vehicles/Car3").transform().position();
  levels.resetcar();
  auto p0 = object("Vehicles/Car0").transform().position();
  EXPECT_FLOAT_EQ(p0.x, before0.x);
  EXPECT_FLOAT_EQ(p0.y, before0.y + 10);
  EXPECT_FLOAT_EQ(p0.z, before0.z - 5);
  // Car3 is active too but comes after Car0 in the order, so one call moves a single car.
  EXPECT_FLOAT_EQ(object("Vehicles/Car3").transform().position().y, before3.y);
  object("Vehicles/Car0").setActive(false);
  object("Vehicles/Car3").setActive(false);
  object("Vehicles/Car2").setActive(true);  // never considered
  const auto before2 = object("Vehicles/Car2").transform().position();
  levels.resetcar();
  EXPECT_FLOAT_EQ(object("Vehicles/Car2").transform().position().y, before2.y);
}

// carcount works as an index here: 1 asks for cars[1], while a list with one entry ends at
// cars[0]. The messages are expected straight after loading, without a frame being run.
TEST_F(LevelSetUp, ASceneWithoutTheStartingVehicleOrCamerasIsReportedAtLoad) {
  ASSERT_TRUE(load(R"([{"name": "Main Camera", "tag": "MainCamera", "components": [
      {"type": "Carcontrol", "carcount": 1, "cars": ["Car"]}]}, {"name": "Car"}])"));
  EXPECT_TRUE(logged("scene 'Level': object 'Main Camera': Carcontrol needs 'cars[1]', which the scene does not set"));
  EXPECT_TRUE(logged("Carcontrol needs 'a ChaseCamera on its object'"));
  EXPECT_TRUE(logged("Carcontrol needs 'a SmoothFollow on its object'"));
}

// Start_game looks for its partners on the object tagged "MainCamera", which carries just a
// SmoothFollow here. Each of the three missing components gets its own message, so the first gap
// does not hide the others.
TEST_F(LevelSetUp, AnIntroWhoseMainCameraLacksTheMissionComponentsIsReportedAtLoad) {
  ASSERT_TRUE(load(R"([{"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "SmoothFollow"}]},
      {"name": "Dialog", "active": false, "children": [{"name": "Text", "components": [{"type": "Text"}]}]},
      {"name": "Intro", "components": [{"type": "Start_game", "dialogmission": "Dialog", "statementtxt": "Dialog/Text"}]}])"));
  world().frame();
  EXPECT_TRUE(
      logged("scene 'Level': object 'Intro': Start_game needs a GameDialogs on the object tagged \"MainCamera\""));
  EXPECT_TRUE(logged("Start_game needs a TimeController on the object tagged \"MainCamera\""));
  EXPECT_TRUE(logged("Start_game needs a Carcontrol on the object tagged \"MainCamera\""));
  // The intro still opens its dialog.
  EXPECT_TRUE(object("Dialog").activeSelf());
}
