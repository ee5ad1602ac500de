// Prisoners boarding, character switches, warnings and the small scene utilities.
#include <gtest/gtest.h>

#include "../transport/mission_fixture.h"
#include "game/hazards/bullet.h"
#include "game/hazards/edge_climb_trigger_activate.h"
#include "game/hazards/enemy_attack.h"
#include "game/hazards/player_active.h"
#include "game/hazards/player_health.h"
#include "game/hazards/sitdown.h"
#include "game/hazards/sitdown1.h"
#include "game/hazards/under_attack.h"
#include "platform/audio/audio_source.h"
#include "platform/packages/minimap_controller.h"
#include "platform/ui/image.h"

using namespace platform;

namespace {

// Feeds visitors to trigger components and checks which objects end up shown, hidden or enabled.
// Some tests call onTriggerEnter directly with a collider from the helper, the warning test relies
// on a real overlap, and the health and bullet tests only advance time. Log lines are cleared
// before a step whenever the check is about that step alone.
class ScriptedTriggers : public missiontest::MissionFixture {
 protected:
  // Each call makes a new visitor with its own number in the name. It stands at x = 100, away from
  // the origin, so the direct callback and not an overlap is what fires.
  Collider& tagged(const std::string& tag) {
    return *mover("Visitor" + std::to_string(++visitors_), tag, {100, 0, 0}).getComponent<BoxCollider>();
  }
  int visitors_ = 0;
};

TEST_F(ScriptedTriggers, EachPrisonerIsReplacedByItsSeatedDummy) {
  GameObject& area = obj("LoadingArea");
  auto& sit = area.addComponent<game::Sitdown>();
  // Pointers to the fields let the loops address the pairs by index, so walkers, dummies and the
  // tags further down must keep the same order.
  Ref<GameObject>* walkers[] = {&sit.P1, &sit.P2, &sit.P3, &sit.P4, &sit.P5, &sit.P6};
  Ref<GameObject>* dummies[] = {&sit.Dummy1, &sit.Dummy2, &sit.Dummy3, &sit.Dummy4, &sit.Dummy5, &sit.Dummy6};
  for (int i = 0; i < 6; ++i) {
    *walkers[i] = &obj("P" + std::to_string(i + 1));
    *dummies[i] = &obj("Dummy" + std::to_string(i + 1), "Untagged", false);
  }
  live();
  EXPECT_TRUE(logs.contains("chel"));
  const char* tags[] = {"Prisoner", "Prisoner1", "Prisoner2", "Prisoner3", "Prisoner4", "Prisoner5"};
  for (int i = 0; i < 6; ++i) {
    logs.clear();
    sit.onTriggerEnter(tagged(tags[i]));
    // Checks all six pairs after each tag, not just the new one: after Prisoner2 (i = 2) dummies 0
    // to 2 are shown and walkers 3 to 5 are still there.
    for (int j = 0; j < 6; ++j) {
      EXPECT_EQ(shown(**dummies[j]), j <= i) << tags[i] << " dummy " << j;
      EXPECT_EQ(shown(**walkers[j]), j > i) << tags[i] << " walker " << j;
    }
    EXPECT_EQ(logs.contains("runs"), i == 0) << tags[i];
    EXPECT_EQ(logs.contains("Soldier5"), i == 4) << tags[i];
    EXPECT_TRUE(logs.contains("run"));
  }
  logs.clear();
  sit.onTriggerEnter(tagged("Player"));
  EXPECT_EQ(logs.lines().size(), 1u);
}

TEST_F(ScriptedTriggers, CharacterSwitchesByTag) {
  GameObject& ambushObj = obj("Ambush");
  auto& ambush = ambushObj.addComponent<game::EnemyAttack>();
  ambush.PlayerCanvas = &obj("PlayerCanvas", "Untagged", false);
  ambush.camera = &obj("CutCamera");
  GameObject& boardObj = obj("Board");
  auto& board = boardObj.addComponent<game::Sitdown1>();
  board.Player1 = &obj("Player1", "Untagged", false);
  board.GM_obj = &ambush;
  GameObject& switchObj = obj("Switch");
  auto& active = switchObj.addComponent<game::PlayerActive>();
  active.Player = {&obj("A", "Untagged", false), &obj("B", "Untagged", false)};
  live();

  // This tag does not match, so the board must stay; the matching one then hides the board itself
  // together with the camera.
  board.onTriggerEnter(tagged("Player2x"));
  EXPECT_TRUE(shown(boardObj));
  board.onTriggerEnter(tagged("Player1"));
  EXPECT_TRUE(logs.contains("runs"));
  EXPECT_TRUE(shown(*ambush.PlayerCanvas));
  EXPECT_TRUE(shown(*board.Player1));
  EXPECT_FALSE(shown(boardObj));
  EXPECT_FALSE(shown(*ambush.camera));

  // Player2 picks entry 1 of the list, entry 0 stays hidden, and the switch hides its own object.
  active.onTriggerEnter(tagged("Player2"));
  EXPECT_FALSE(shown(switchObj));
  EXPECT_FALSE(shown(*active.Player[0]));
  EXPECT_TRUE(shown(*active.Player[1]));
}

TEST_F(ScriptedTriggers, UnderAttackWarningLastsEighteenSecondsAndTheMapFollowsThePlayer) {
  GameObject& warnObj = at(obj("Warning"), {0, 0, 0});
  triggerBox(warnObj, {4, 4, 4});
  auto& warn = warnObj.addComponent<game::UnderAttack>();
  warn.Msg = &obj("Msg", "Untagged", false);
  warn.Damage_Img = &obj("Damage", "Untagged", false);
  GameObject& map = obj("Map");
  map.addComponent<MinimapController>();
  warn.Minimap = &map;
  warn.player = &obj("OnFoot");
  live();
  // The visitor appears inside the 4-unit trigger box, so one frame of physics is enough to raise
  // the warning.
  mover("Soldier", "fails", {0, 0, 0});
  world.runFrames(1);
  EXPECT_TRUE(shown(*warn.Msg));
  EXPECT_TRUE(shown(*warn.Damage_Img));
  EXPECT_EQ(map.getComponent<MinimapController>()->target.get(), warn.player.get());
  // 17.9 s and then 0.2 s more put one check on each side of the 18 s limit.
  seconds(17.9);
  EXPECT_TRUE(shown(*warn.Msg));
  seconds(0.2);
  EXPECT_FALSE(shown(*warn.Msg));
  EXPECT_FALSE(shown(*warn.Damage_Img));
}

TEST_F(ScriptedTriggers, HealthBarUsesAFixedScaleOfOneHundredAndDeathHappensOnce) {
  GameObject& playerObj = obj("Player");
  auto& source = playerObj.addComponent<AudioSource>();
  auto& health = playerObj.addComponent<game::PlayerHealth>();
  health.maxHealth = 200;
  health.deathSound = std::make_shared<AudioClip>();
  GameObject& bar = obj("Bar");
  auto& image = bar.addComponent<Image>();
  image.type = ImageType::Filled;
  health.healthProgress = &image;
  live();
  EXPECT_FLOAT_EQ(health.currentHealth, 200);
  EXPECT_TRUE(health.explode);
  // The bar divides by 100 and not by maxHealth: 200 gives 2 and is drawn full, 100 gives 1, and
  // 50 gives 0.5, where a division by 200 would draw a quarter.
  for (auto [hp, drawn] : {std::pair{200.0f, 1.0f}, {100.0f, 1.0f}, {50.0f, 0.5f}}) {
    health.currentHealth = hp;
    world.runFrames(1);
    EXPECT_FLOAT_EQ(image.drawnFraction(), drawn) << hp;
  }
  EXPECT_FALSE(health.playerDead);
  health.currentHealth = 0;
  // Three frames at zero health would play the sound three times if death were handled again in
  // each frame.
  world.runFrames(3);
  EXPECT_TRUE(health.playerDead);
  EXPECT_FALSE(health.explode);
  EXPECT_EQ(source.oneShotCount(), 1);
}

TEST_F(ScriptedTriggers, BulletsLiveTwoSecondsOfRealTimeEvenWhilePaused) {
  live();
  GameObject& flying = obj("Bullet");
  flying.addComponent<game::Bullet>();
  // Held through a Ref because it turns false once the object is destroyed, where a plain
  // reference would dangle. The bullet component is added later, so its two seconds start during
  // the pause.
  Ref<GameObject> paused(&obj("PausedBullet"));
  world.runFrames(1);
  EXPECT_GT(flying.transform().position().z, 0);
  seconds(2.1);
  world.runFrames(1);
  EXPECT_EQ(world.find("Bullet"), nullptr);

  paused->addComponent<game::Bullet>();
  world.time().setTimeScale(0);
  // With the time scale at 0 the bullet does not move, yet its lifetime runs on: alive after 1 s,
  // gone after 2.1 s.
  seconds(1);
  EXPECT_TRUE(paused);
  EXPECT_EQ(paused->transform().position().z, 0);
  seconds(1.1);
  world.runFrames(1);
  EXPECT_FALSE(paused);
}

TEST_F(ScriptedTriggers, ClimbTriggerIsSwitchedOnByAnyArrival) {
  GameObject& edge = obj("Edge");
  auto& activate = edge.addComponent<game::EdgeClimbTriggerActivate>();
  GameObject& climb = obj("Climb");
  auto& box = climb.addComponent<BoxCollider>();
  box.setEnabled(false);
  activate.triggerToActivate = &box;
  live();
  // The box starts disabled and the tag is an arbitrary one, so enabling it shows that the tag
  // plays no part.
  activate.onTriggerEnter(tagged("Anything"));
  EXPECT_TRUE(box.enabled());
}

}  // namespace
