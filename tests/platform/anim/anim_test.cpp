/*
 * Drives the Animation, Animator and WalkCycle components through real scenes, frame by frame, and
 * checks the times, states and poses they reach. A test hands its objects as JSON to the fixture's
 * load(), which writes them into a scene file, builds a fresh world around it and loads it. The
 * test then finds the components by object name, sets them going and runs frames, which count as
 * 1/60 s each in the arithmetic here. What the engine reports is read back through the captured
 * log. The helper components and the behaviour are registered by type name, because the scene JSON
 * refers to them by that name.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "../../support/temp_assets.h"
#include "platform/anim/animation.h"
#include "platform/anim/animator.h"
#include "platform/anim/walk_cycle.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/core/world_options.h"

namespace platform {

// Clears the interaction flags when its state is left, as the game's state utilities do.
class ClearFlagsOnExit : public StateMachineBehaviour {
 public:
  // Runs inside the animator's transition, so a flag set while the state was active already reads
  // false when the frame that left it is over. The name is copied into a string so that the record
  // does not depend on the state info passed in.
  void onStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override {
    animator.setBool("interact", false);
    exits.push_back(std::string(state.name));
  }
  // Names of the states left, oldest first. Only states that list this behaviour add to it.
  std::vector<std::string> exits;
};
REGISTER_STATE_BEHAVIOUR(ClearFlagsOnExit);

// Places the right hand and the left knee hint in each IK pass.
class HandOnBar : public Component {
 public:
  // Counts the IK passes, so a test can tell how many frames really ran one.
  int passes = 0;
  // Every goal, hint and weight is set again in each pass. The animator is looked up on the same
  // object, so this component must sit beside one.
  void onAnimatorIK(int layer) override {
    auto* a = getComponent<Animator>();
    a->setIKPositionWeight(AvatarIKGoal::RightHand, 1);
    a->setIKRotationWeight(AvatarIKGoal::RightHand, 2);  // clamped to 1
    a->setIKPosition(AvatarIKGoal::RightHand, {0.3f, 1.1f, 0.5f});
    a->setIKRotation(AvatarIKGoal::RightHand, Quaternion::euler({0, 90, 0}));
    a->setIKHintPosition(AvatarIKHint::LeftKnee, {-0.2f, 0.5f, 0.3f});
    a->setIKHintPositionWeight(AvatarIKHint::LeftKnee, 1);
    a->setLookAtWeight(0.5f);
    a->setLookAtPosition({0, 1, 20});
    ++passes;
  }
};
// The empty body registers no fields: a scene can only name this component, not configure it.
REGISTER_COMPONENT(HandOnBar, Component) {}

namespace {

// Holds one world at a time, built from the scene JSON a test supplies.
class AnimTest : public ::testing::Test {
 protected:
  void TearDown() override { world_.reset(); }
  // Returns whether the scene loaded; on failure the reason is in log_. The temporary stream
  // closes at the end of its statement, so the file is complete before the world reads it. Each
  // call replaces the world, so pointers to objects, components and the log from an earlier call
  // are dead afterwards.
  bool load(const std::string& objects) {
    std::ofstream(dir_ / "scenes/a.scene.json") << "{\"objects\": " << objects << "}";
    WorldOptions o;
    o.assetsDir = dir_.string();
    o.readBuildList = false;
    world_ = std::make_unique<World>(o);
    log_ = &world_->log().capture();
    world_->sceneManager().setBuildList({{0, "a", "scenes/a.scene.json"}});
    return world_->loadSceneNow("a");
  }
  World& world() { return *world_; }

  testsupport::TempAssets assets_{"anim-test"};
  // Refers into assets_, so it has to stay declared after it.
  const std::filesystem::path& dir_ = assets_.dir();
  std::unique_ptr<World> world_;
  // Borrowed from the current world's log and null until load() has run.
  LogCapture* log_ = nullptr;
};

// Each clip lasts 1 s and runs for 90 frames, 1.5 s. Once has ended and rewound to 0, Loop samples
// 1.5 - 1 = 0.5, PingPong is on its way back at 2 - 1.5 = 0.5, and ClampForever holds the end at
// 1.0 while its normalized time runs on.
TEST_F(AnimTest, ClipWrapModesAfterOneAndAHalfLengths) {
  ASSERT_TRUE(load(R"([{"name": "Door", "components": [{"type": "Animation", "clips": [
      {"name": "once", "length": 1}, {"name": "loop", "length": 1, "wrapMode": "Loop"},
      {"name": "pingpong", "length": 1, "wrapMode": "PingPong"},
      {"name": "clamp", "length": 1, "wrapMode": "ClampForever"}]}]}])"))
      << log_->lines().back();
  auto* anim = world().find("Door")->getComponent<Animation>();
  struct Case {
    const char* clip;
    bool playing;
    float normalizedTime;
    float sampleTime;
  } cases[] = {
      {"once", false, 0, 0},
      {"loop", true, 1.5f, 0.5f},
      {"pingpong", true, 1.5f, 0.5f},
      {"clamp", true, 1.5f, 1.0f},
  };
  // All cases share one component, so the stop() at the end of a round is what lets the next round
  // start from nothing playing.
  for (auto& c : cases) {
    ASSERT_TRUE(anim->play(c.clip));
    world().runFrames(90);
    AnimationState* s = anim->state(c.clip);
    EXPECT_EQ(s->enabled, c.playing) << c.clip;
    EXPECT_NEAR(s->normalizedTime(), c.normalizedTime, 1e-3) << c.clip;
    EXPECT_NEAR(s->sampleTime(), c.sampleTime, 1e-3) << c.clip;
    anim->stop();
    EXPECT_EQ(s->time, 0.0f) << "stopping rewinds";
  }
}

TEST_F(AnimTest, PlayKeepsASetTimeAndReversesFromTheEnd) {
  ASSERT_TRUE(load(R"([{"name": "Trailer", "components": [{"type": "Animation", "clips": [
      {"name": "Take 001", "length": 20}, {"name": "gear", "length": 2}]}]}])"));
  auto* anim = world().find("Trailer")->getComponent<Animation>();

  // Posed at frame 420 of a 24 fps clip, then stopped on the next frame.
  ASSERT_TRUE(anim->play("Take 001"));
  (*anim)["Take 001"]->time = 420 * 0.041666668f;
  (*anim)["Take 001"]->speed = 1;
  // 420 * 0.041666668 is 17.5 s, and 17.5 / 20 is 0.875. The time was set after play(), so it
  // holds without a frame having run.
  EXPECT_NEAR(anim->state("Take 001")->normalizedTime(), 0.875f, 1e-5);
  world().frame();
  EXPECT_NEAR(anim->state("Take 001")->time, 17.5f + 1 / 60.0f, 1e-4);
  anim->stop();
  EXPECT_FALSE(anim->isPlaying());

  // Played backwards from its end while holding its poses: the time leaves [0, 1] below 0.
  AnimationState* gear = anim->state("gear");
  // Without this mode the clip would not be kept playing once its time has passed an end, which
  // the check after the second run depends on.
  gear->wrapMode = WrapMode::ClampForever;
  gear->speed = -1;
  // For a clip of 2 s this puts the time at 2 s, the end from which speed -1 counts down.
  gear->setNormalizedTime(1);
  anim->play("gear");
  // 60 frames take 1 s off the 2 s, which leaves 1 / 2 = 0.5.
  world().runFrames(60);
  EXPECT_NEAR(gear->normalizedTime(), 0.5f, 1e-3);
  // One frame more than the remaining second: 1 - 61/60 is -1/60 s, just below zero.
  world().runFrames(61);
  EXPECT_LT(gear->normalizedTime(), 0.0f);
  EXPECT_TRUE(anim->isPlaying("gear"));

  // Playing one clip stops the others; an unknown clip is reported.
  anim->play("Take 001");
  EXPECT_FALSE(anim->isPlaying("gear"));
  EXPECT_FALSE(anim->play("open"));
  EXPECT_TRUE(log_->contains("Animation 'open' not found on Trailer"));
}

// The controller shared by the state, play and IK tests. The animator starts disabled, so each
// test chooses when it begins. Opening leaves by time alone, Walk leaves when speed drops below
// 0.1, and Done can be reached from any state by the trigger. FrontBack has no transition leading
// to it and is entered only through play().
const char* kDoorAnimator = R"([{"name": "Figure", "components": [
  {"type": "Animator", "enabled": false, "controller": {
    "parameters": [{"name": "open", "type": "bool"}, {"name": "speed", "type": "float"},
                   {"name": "interact", "type": "bool"}, {"name": "end", "type": "trigger"}],
    "defaultState": "Closed",
    "states": [{"name": "Closed", "length": 1, "loop": true},
               {"name": "Opening", "length": 2},
               {"name": "Walk", "length": 1, "loop": true, "behaviours": ["ClearFlagsOnExit"]},
               {"name": "FrontBack", "length": 1},
               {"name": "Done", "length": 1}],
    "transitions": [{"from": "Closed", "to": "Opening", "conditions": [{"parameter": "open", "mode": "if"}]},
                    {"from": "Opening", "to": "Walk", "exitTime": 1},
                    {"from": "Walk", "to": "Closed", "conditions": [{"parameter": "speed", "mode": "less", "threshold": 0.1}]},
                    {"from": "Any", "to": "Done", "conditions": [{"parameter": "end", "mode": "if"}]}]}},
  {"type": "HandOnBar"}]}])";

TEST_F(AnimTest, AnimatorStartsWhenEnabledAndFollowsItsParameters) {
  ASSERT_TRUE(load(kDoorAnimator)) << log_->lines().back();
  auto* animator = world().find("Figure")->getComponent<Animator>();
  world().runFrames(5);
  EXPECT_EQ(animator->currentStateInfo().normalizedTime, 0.0f) << "a disabled animator stands still";

  // Enabling enters the default state at once: the next check passes before any frame has run.
  animator->setEnabled(true);
  EXPECT_TRUE(animator->currentStateInfo().isName("Closed"));
  world().runFrames(3);
  EXPECT_TRUE(animator->currentStateInfo().isName("Closed"));
  animator->setBool("open", true);
  world().frame();
  EXPECT_TRUE(animator->currentStateInfo().isName("Opening"));
  // Opening lasts 2 s, then hands over to Walk by exit time.
  world().runFrames(119);
  // Opening's 2 s are 120 frames. The checks stand one frame to either side, at 119 and 121, so
  // rounding in the summed time cannot tip them.
  EXPECT_TRUE(animator->currentStateInfo().isName("Opening"));
  world().runFrames(2);
  EXPECT_TRUE(animator->currentStateInfo().isName("Walk"));

  // Leaving Walk runs its behaviour's onStateExit.
  animator->setFloat("speed", 1);
  animator->setBool("interact", true);
  // With speed at 1 the "less than 0.1" condition fails, so Walk survives this frame and the flag
  // stays set until the real exit below.
  world().frame();
  EXPECT_TRUE(animator->currentStateInfo().isName("Walk"));
  animator->setFloat("speed", 0);
  world().frame();
  EXPECT_TRUE(animator->currentStateInfo().isName("Closed"));
  EXPECT_FALSE(animator->getBool("interact"));
  auto* behaviour = animator->getBehaviour<ClearFlagsOnExit>();
  ASSERT_NE(behaviour, nullptr);
  // Closed and Opening were left too, but only Walk carries the behaviour, so it recorded one
  // name.
  EXPECT_EQ(behaviour->exits, std::vector<std::string>{"Walk"});

  // A trigger is used up by the transition that takes it; any-state transitions come first.
  animator->setTrigger("end");
  // "open" is still true, so Closed could also move to Opening in this frame. Reaching Done shows
  // that the any-state transition is tried first.
  world().frame();
  EXPECT_TRUE(animator->currentStateInfo().isName("Done"));
  EXPECT_FALSE(animator->getBool("end"));

  // Unknown parameters are reported once.
  animator->setBool("ataca", false);
  animator->setBool("ataca", false);
  EXPECT_EQ(log_->count("Animator: parameter 'ataca' does not exist on Figure"), 1);
}

TEST_F(AnimTest, PlayAtANormalisedTimeAndExitBehaviours) {
  ASSERT_TRUE(load(kDoorAnimator));
  auto* animator = world().find("Figure")->getComponent<Animator>();
  animator->setEnabled(true);
  // play() takes the state, the layer and a normalized time, and acts at once: the checks here run
  // without a single frame.
  animator->play("Walk", 0, 0.25f);
  EXPECT_TRUE(animator->currentStateInfo().isName("Walk"));
  EXPECT_FLOAT_EQ(animator->currentStateInfo().normalizedTime, 0.25f);
  animator->play("Walk", 0, 0.75f);  // the same state only moves
  EXPECT_FLOAT_EQ(animator->currentStateInfo().normalizedTime, 0.75f);
  auto* behaviour = animator->getBehaviour<ClearFlagsOnExit>();
  // Moving within Walk is not leaving it, so no exit has been recorded.
  EXPECT_TRUE(behaviour->exits.empty());

  // Added from code rather than named in the scene, so it needs no registration. It counts through
  // a pointer because the animator takes ownership of the object itself.
  class Recorder : public StateMachineBehaviour {
   public:
    explicit Recorder(int* exits) : exits_(exits) {}
    void onStateExit(Animator&, const AnimatorStateInfo&, int) override { ++*exits_; }
    int* exits_;
  };
  int frontBackExits = 0;
  animator->addBehaviour("FrontBack", std::make_unique<Recorder>(&frontBackExits));
  animator->play("FrontBack", 0, 0.5f);
  // Leaving Walk through play() runs the exit behaviour just as a transition does.
  EXPECT_EQ(behaviour->exits.size(), 1u);
  EXPECT_FLOAT_EQ(animator->currentStateInfo().normalizedTime, 0.5f);
  animator->play("Closed");
  EXPECT_EQ(frontBackExits, 1);
  EXPECT_EQ(animator->currentStateInfo().normalizedTime, 0.0f) << "no time given: from the start";

  // An unknown state name changes nothing: the animator stays in Closed and logs the name and the
  // object.
  animator->play("LeftTurn", 0, 0.5f);
  EXPECT_TRUE(animator->currentStateInfo().isName("Closed"));
  EXPECT_TRUE(log_->contains("Animator: no state 'LeftTurn' on Figure"));
}

TEST_F(AnimTest, IKPassRecordsGoalsHintsAndLookAt) {
  ASSERT_TRUE(load(kDoorAnimator));
  auto* animator = world().find("Figure")->getComponent<Animator>();
  auto* hand = world().find("Figure")->getComponent<HandOnBar>();
  world().frame();
  EXPECT_EQ(hand->passes, 0) << "no IK pass while the animator is disabled";
  animator->setEnabled(true);
  world().runFrames(2);
  // One pass per frame while the animator is enabled.
  EXPECT_EQ(hand->passes, 2);
  EXPECT_EQ(animator->getIKPosition(AvatarIKGoal::RightHand), (Vector3{0.3f, 1.1f, 0.5f}));
  EXPECT_EQ(animator->getIKPositionWeight(AvatarIKGoal::RightHand), 1.0f);
  // The component asked for 2; the stored weight is limited to 1.
  EXPECT_EQ(animator->getIKRotationWeight(AvatarIKGoal::RightHand), 1.0f);
  EXPECT_NEAR(animator->getIKRotation(AvatarIKGoal::RightHand).y, Quaternion::euler({0, 90, 0}).y, 1e-6);
  // A goal nobody has set keeps weight 0.
  EXPECT_EQ(animator->getIKPositionWeight(AvatarIKGoal::LeftFoot), 0.0f);
  EXPECT_EQ(animator->getIKHintPosition(AvatarIKHint::LeftKnee), (Vector3{-0.2f, 0.5f, 0.3f}));
  EXPECT_EQ(animator->getIKHintPositionWeight(AvatarIKHint::LeftKnee), 1.0f);
  EXPECT_EQ(animator->lookAtWeight(), 0.5f);
  EXPECT_EQ(animator->lookAtPosition(), (Vector3{0, 1, 20}));
}

// The door turns through its Animator's state, the ramp through an Animation clip; both kinds of
// key drive the object's local transform. The door's keys give no position and the ramp is not to
// play by itself, so the test can also see what must stay untouched.
TEST_F(AnimTest, KeysMoveTheObjectThroughTheirPosesAndTheLastPoseStays) {
  // A door leaf swinging open in its animator's state, and a ramp lowered by a clip played once.
  ASSERT_TRUE(load(R"([{"name": "Door", "position": [5, 0, 0], "components": [{"type": "Animator", "controller":
      {"states": [{"name": "Open", "length": 2, "keys": [{"time": 0, "rotation": [0, 0, 0]},
                                                         {"time": 2, "rotation": [0, 90, 0]}]}]}}]},
      {"name": "Ramp", "components": [{"type": "Animation", "playAutomatically": false, "clips": [
      {"name": "lower", "length": 1, "keys": [{"time": 0, "position": [0, 1, 0], "rotation": [0, 0, 0]},
                                              {"time": 1, "position": [0, 0, -2], "rotation": [-30, 0, 0]}]}]}]}])"))
      << log_->lines().back();
  Transform& door = world().find("Door")->transform();
  Transform& ramp = world().find("Ramp")->transform();
  world().runSeconds(1);
  // 1 s into a 2 s turn from 0 to 90 degrees is 45.
  EXPECT_NEAR(door.localEulerAngles().y, 45, 0.5);
  EXPECT_NEAR(door.localPosition().x, 5, 1e-5) << "a channel no key gives stays";
  world().runSeconds(2);
  // 3 s have now passed, one more than the state lasts, and the last key's pose still holds.
  EXPECT_NEAR(door.localEulerAngles().y, 90, 0.01);
  EXPECT_NEAR(ramp.localPosition().z, 0, 1e-5) << "not played yet";
  ASSERT_TRUE(world().find("Ramp")->getComponent<Animation>()->play("lower"));
  world().runSeconds(0.5);
  // Half of the 1 s clip: y goes from 1 to 0 and stands at 0.5, z goes from 0 to -2 and stands at
  // -1. The tolerances allow for a frame or so of movement.
  EXPECT_NEAR(ramp.localPosition().y, 0.5, 0.03);
  EXPECT_NEAR(ramp.localPosition().z, -1, 0.06);
  world().runSeconds(1);
  EXPECT_FALSE(world().find("Ramp")->getComponent<Animation>()->isPlaying());
  // The clip has ended, yet the object keeps the last key's position and does not return to where
  // it began.
  EXPECT_NEAR(ramp.localPosition().z, -2, 1e-4);
  // Euler angles read back in the range from 0 to 360, so -30 comes out as 330.
  EXPECT_NEAR(ramp.localEulerAngles().x, 330, 0.05);
}

// Each controller holds one mistake, and loading must fail with a message that gives the scene
// file, the object, the field and the fault, so that someone editing the scene can find it.
TEST_F(AnimTest, ControllerErrorsNameObjectAndField) {
  struct Case {
    const char* controller;
    const char* message;
  } cases[] = {
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})",
       "transition 0: no state 'B'"},
      {R"({"states": [{"name": "A"}], "transitions": [{"to": "A", "conditions": [{"parameter": "open", "mode": "if"}]}]})",
       "transition 0: no parameter 'open'"},
      {R"({"parameters": [{"name": "s", "type": "float"}], "states": [{"name": "A"}],
          "transitions": [{"to": "A", "conditions": [{"parameter": "s", "mode": "if"}]}]})",
       "mode 'if' does not suit parameter 's'"},
      {R"({"states": [{"name": "A", "behaviours": ["Nope"]}]})", "unknown behaviour \"Nope\""},
      {R"({"parameters": [{"name": "p", "type": "string"}], "states": [{"name": "A"}]})",
       "parameter 'p': type: expected float, int, bool or trigger"},
      {R"({"states": [{"name": "A", "keys": [{"time": 1}, {"time": 0.5}]}]})", "keys: times must not go back"},
      {R"({"states": [{"name": "A", "keys": [{"time": 0, "rotation": [0, 90]}]}]})",
       "keys: rotation: expected [x, y, z]"},
  };
  for (auto& c : cases) {
    // Wraps the case's controller in a one-object scene; the object name Rider is what the message
    // has to repeat.
    EXPECT_FALSE(load(std::string(R"([{"name": "Rider", "components": [{"type": "Animator", "controller": )") +
                      c.controller + "}]}]"));
    // The failure is expected as the last line logged. The reference lasts only until the next
    // load() replaces the world.
    const std::string& error = log_->lines().back();
    EXPECT_NE(error.find("scenes/a.scene.json"), std::string::npos) << error;
    EXPECT_NE(error.find("Rider"), std::string::npos) << error;
    EXPECT_NE(error.find("Animator.controller"), std::string::npos) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace platform

namespace platform {

// Sets the bar's speed in its own awake, before the animator further down the scene has woken.
class SetsBarSpeedOnAwake : public Component {
 public:
  // Filled from the scene by object name: "bar": "Bar" finds the Animator on that object.
  Ref<Animator> bar;
  void awake() override { bar->setFloat("Barspeed", 0.5f); }
};
REGISTER_COMPONENT(SetsBarSpeedOnAwake, Component) { t.field("bar", &SetsBarSpeedOnAwake::bar); }

namespace {

// Loader stands before Bar in the scene, so its awake sets the parameter first. The animator's own
// start must then not put the default of 0.2 back over it.
TEST_F(AnimTest, AParameterSetBeforeTheAnimatorWakesIsKept) {
  ASSERT_TRUE(load(R"([
    {"name": "Loader", "components": [{"type": "SetsBarSpeedOnAwake", "bar": "Bar"}]},
    {"name": "Bar", "components": [{"type": "Animator", "controller": {
      "parameters": [{"name": "Barspeed", "type": "float", "default": 0.2}],
      "states": [{"name": "Fill", "length": 5, "speedParameter": "Barspeed"}]}}]}])"))
      << log_->lines().back();
  auto* bar = world().find("Bar")->getComponent<Animator>();
  EXPECT_FLOAT_EQ(bar->getFloat("Barspeed"), 0.5f);
  world().runSeconds(2);
  // 2 s at speed 0.5 cover 1 s of a 5 s state, which is 0.2. With the default speed the result
  // would be 0.08, well outside the tolerance.
  EXPECT_NEAR(bar->currentStateInfo().normalizedTime, 0.2f, 0.01f);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// A figure walked by hand at a given ground speed; its limbs swing while it walks.
TEST_F(AnimTest, WalkingFiguresSwingTheirLimbsAndStandStillWhenStopped) {
  ASSERT_TRUE(load(R"([{"name": "Figure", "components": [{"type": "WalkCycle"}], "children": [
      {"name": "Body"}, {"name": "LeftLeg", "position": [-0.12, 0.9, 0]}, {"name": "RightLeg"},
      {"name": "LeftArm"}, {"name": "RightArm"}]}])"))
      << log_->lines().back();
  Transform& figure = world().find("Figure")->transform();
  auto* walk = figure.gameObject().getComponent<WalkCycle>();
  // Turns an angle of 0 to 360 into a signed one, so that 350 becomes -10 and opposite swings can
  // be compared by sign.
  auto pitch = [&](const char* limb) {
    float x = figure.find(limb)->localEulerAngles().x;
    return x > 180 ? x - 360 : x;
  };
  // Walks for a second at `speed` along x and z, noting the widest swing of each limb.
  auto walkFor = [&](float speed) {
    // Keeps the signed angle with the largest magnitude seen for each limb.
    float widest[4] = {0, 0, 0, 0};
    const char* limbs[] = {"LeftLeg", "RightLeg", "LeftArm", "RightArm"};
    for (int f = 0; f < 60; ++f) {
      // The direction (0.6, 0, 0.8) has length 1, so moving speed / 60 per frame gives exactly
      // that ground speed. The component is told nothing else and has to work the speed out from
      // the movement.
      figure.setPosition(figure.position() + Vector3{0.6f, 0, 0.8f} * (speed / 60.0f));
      world().frame();
      for (int i = 0; i < 4; ++i) {
        if (std::abs(pitch(limbs[i])) > std::abs(widest[i])) widest[i] = pitch(limbs[i]);
      }
      EXPECT_NEAR(pitch("LeftLeg"), -pitch("RightLeg"), 0.01f) << "legs swing against each other";
      // A leg at 30 degrees puts the arm on its side at -24.
      EXPECT_NEAR(pitch("LeftArm"), -0.8f * pitch("LeftLeg"), 0.01f) << "an arm swings against its leg";
    }
    return std::abs(widest[0]);
  };
  struct Case {
    float speed;
    float widestAtLeast, widestAtMost;
  } cases[] = {
      {0, 0, 0.01f},      // standing
      {0.7f, 10, 17},     // a slow walk swings half as far
      {1.4f, 25, 32.1f},  // walking pace: the full swing
      {4.0f, 25, 32.1f},  // running swings no further
  };
  // The figure carries its swing from one case to the next, so standing must come first: after a
  // walk it needs time to ease back and would break the 0.01 limit.
  for (const Case& c : cases) {
    float widest = walkFor(c.speed);
    EXPECT_GE(widest, c.widestAtLeast) << "speed " << c.speed;
    EXPECT_LE(widest, c.widestAtMost) << "speed " << c.speed;
  }
  Vector3 hip = figure.find("LeftLeg")->localPosition();
  EXPECT_NEAR(hip.y, 0.9f, 1e-5) << "limbs turn about their joint and stay there";

  // Stopped, it eases back to standing straight within a second.
  walkFor(0);
  // The 60 frames of walkFor(0) are the second it is given to settle.
  EXPECT_NEAR(pitch("LeftLeg"), 0, 0.5f);
  EXPECT_NEAR(walk->swing(), 0, 0.5f);

  // Put somewhere else in one frame (a scene placing it): that is no walk.
  figure.setPosition(figure.position() + Vector3{40, 0, 0});
  world().frame();
  // 40 units in one frame would be 2400 per second; the jump must be ignored, not measured as
  // speed.
  EXPECT_NEAR(walk->speed, 0, 0.5f);

  // Paused, the pose is held.
  walkFor(1.4f);
  float held = pitch("LeftLeg");
  world().time().setTimeScale(0);
  world().runFrames(10);
  // Compared exactly, since with the time scale at 0 the ten frames must not move the limb at all.
  EXPECT_EQ(pitch("LeftLeg"), held);
}

}  // namespace
}  // namespace platform
