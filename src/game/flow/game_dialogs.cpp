/*
 * Moves a level between play, pause and its closing dialogs by switching panels, the time scale
 * and two shared flags, TimeController::isGamePaused and startmission::again. The closing dialogs
 * set both flags, hide the play controls and normally ask for an ad through ShowAdd(); diaCalled
 * lets only the first of Dia_Success() and Dia_Failed() run in full. Dia_Paused() stores which
 * controls were on, and Btn_Resume() brings them back. Progress lives in the prefs, where
 * Dia_Success() opens levels and Btn_Next() moves CurrentLevel on.
 */
#include "game/flow/game_dialogs.h"

#include <cstdio>

#include "ads/mediation/ad_calling_helper.h"
#include "ads/mediation/ad_load_warning.h"
#include "ads/mediation/ads_manager_main_menu.h"
#include "game/common/scene_contract.h"
#include "game/common/scene_objects.h"
#include "game/common/vehicle_body.h"
#include "game/flow/startmission.h"
#include "game/flow/time_controller.h"
#include "game/transport/carcontrol.h"
#include "game/transport/smooth_follow.h"
#include "platform/audio/audio_source.h"
#include "platform/core/camera.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/packages/chase_camera.h"

namespace game {

using MxtAdSdk::AdCallingHelper;
using MxtAdSdk::AdLoadWarning;
using MxtAdSdk::AdType;

void GameDialogs::awake() {
  instance = this;
  // The contract only logs what is unset. Its result is not read here, so the level still runs and
  // setShown() skips the gaps.
  SceneContract(*this)
      .require("success", static_cast<bool>(success))
      .require("failed", static_cast<bool>(failed))
      .require("timesup", static_cast<bool>(timesup))
      .require("paused", static_cast<bool>(paused))
      .require("mobilecontrols", static_cast<bool>(mobilecontrols))
      .require("btn_Paused", static_cast<bool>(btn_Paused))
      .require("timebg", static_cast<bool>(timebg));
}

void GameDialogs::onDestroy() {
  if (*instance == this) instance = nullptr;
}

void GameDialogs::start() {
  rateUspanel2 = false;
  world().time().setTimeScale(1);
  isGameOver = false;
  // Must be false when a level begins, or neither Dia_Success() nor Dia_Failed() would open its
  // dialog.
  diaCalled = false;
  NitroControler = true;
  levelStart = false;
  IndexZoom = 0;
  zooming = false;
  noOfbullets = maxBullets;
  noOfmissiles = maxMissiles;
  if (auto* camera = getComponent<platform::Camera>()) fovTemp = camera->fieldOfView;
}

void GameDialogs::update() {
  // The clock stands still while the time scale is 0, so a pause that stops time does not count
  // towards the recorded time.
  if (world().time().timeScale() != 0) {
    mtime += static_cast<float>(world().time().deltaTime());
    const int seconds = static_cast<int>(mtime);
    // The text is rebuilt only when the whole second changes or the label is still empty: from
    // 12.0 to just under 13.0 it keeps showing 12.
    if (seconds != timeGame || (finalTime && finalTime->text.empty())) {
      timeGame = seconds;
      if (finalTime) {
        char text[48];
        std::snprintf(text, sizeof text, "Time recorded: %d Sec", timeGame);
        finalTime->text = text;
      }
    }
  }
  // The pause and closing dialogs set startmission::again, which keeps Escape from opening a pause
  // on top of them; Btn_Resume() clears it.
  if (world().system<platform::Input>().getKeyDown(platform::KeyCode::Escape) && !*startmission::again) {
    TimeController::isGamePaused = true;
    setShown(btn_Paused, false);
    Dia_Paused(true);
    // Dia_Paused() does not touch the time scale, so time is stopped here.
    world().time().setTimeScale(0);
    startmission::again = true;
  }
}

void GameDialogs::fixedUpdate() {
  platform::GameObject* panel = rateUspanel.get();
  if (!panel || !rateUspanel2) return;
  log("fixedd updateeee22");
  platform::Transform& t = panel->transform();
  // Slides the panel to its local origin at 700 units per second, which is 14 units for a step of
  // 0.02 s. A panel below y = 0 stays put, and so does one whose rating is already stored.
  if (t.localPosition().y >= 0 && world().prefs().getInt("RateUsPanelCheck") == 0) {
    const float step = 700.0f * static_cast<float>(world().time().fixedDeltaTime());
    t.setLocalPosition(platform::Vector3::moveTowards(t.localPosition(), platform::Vector3::zero(), step));
  }
}

void GameDialogs::click() { playOnOwnSource(buttonSound); }

void GameDialogs::playOnOwnSource(const platform::AudioClipRef& clip) {
  if (!clip) return;
  if (auto* source = getComponent<platform::AudioSource>()) source->playOneShot(clip);
}

// Swaps the two camera scripts: true enables SmoothFollow and disables ChaseCamera, false does the
// reverse, so that the two do not steer the camera together.
void GameDialogs::followCameraOn(bool on) {
  platform::GameObject* camera = world().findWithTag("MainCamera");
  if (!camera) return;
  if (auto* follow = camera->getComponent<SmoothFollow>()) follow->setEnabled(on);
  if (auto* chase = camera->getComponent<platform::ChaseCamera>()) chase->setEnabled(!on);
}

void GameDialogs::playFailOnMainCamera() {
  if (auto* source = componentOnTagged<platform::AudioSource>(world(), "MainCamera")) {
    // Replaces the clip held by the camera's source, and nothing in this class puts the earlier
    // one back.
    source->clip = lvlfail;
    source->play();
  }
}

// The vehicle is the one in playerCar of the main camera's ChaseCamera; without that component the
// call does nothing.
void GameDialogs::freezeVehicle(bool frozen) {
  if (auto* chase = componentOnTagged<platform::ChaseCamera>(world(), "MainCamera"))
    setVehicleKinematic(chase->playerCar.get(), frozen);
}

void GameDialogs::ShowUI() {
  setShown(mobilecontrols, true);
  setShown(btn_Paused, true);
  setShown(timebg, true);
}

void GameDialogs::ClearUI() {
  setShown(mobilecontrols, false);
  setShown(btn_Paused, false);
  setShown(timebg, false);
}

// Unlike Dia_Failed() and Dia_TimesUp(), this leaves the time scale as it is.
void GameDialogs::Dia_Success() {
  platform::Prefs& prefs = world().prefs();
  if (diaCalled) return;
  startmission::again = true;
  diaCalled = true;
  isGameOver = true;
  ClearUI();
  setShown(PlaneCanvas, false);
  TimeController::isGamePaused = true;
  setShown(success, true);
  playOnOwnSource(lvlComplete);
  currentLevel = prefs.getInt("CurrentLevel");

  // Levels 2 and 5 ask for a rating as long as RateUsPanelCheck is 0. Setting rateUspanel2 starts
  // the slide in fixedUpdate(), so the panel is shown first.
  if (rateUspanel && (currentLevel == 5 || currentLevel == 2)) {
    const int rated = prefs.getInt("RateUsPanelCheck");
    if (rated == 0) {
      setShown(rateUspanel, true);
      rateUspanel2 = true;
    } else if (rated == 1) {
      setShown(rateUspanel, false);
    }
  }

  const int level = prefs.getInt("CurrentLevel");
  if (level >= 1 && level <= 10) {
    // Only winning the highest open level moves progress on: with LevelOpen at 3, winning level 3
    // opens 4, while winning level 2 again changes nothing. From 5 upwards LevelOpen is held at 5
    // and Tank1 is set to 2.
    const int open = prefs.getInt("LevelOpen");
    if (open >= 5) {
      prefs.setInt("LevelOpen", 5);
      prefs.setInt("Tank1", 2);
    } else if (level == open) {
      prefs.setInt("LevelOpen", open + 1);
      prefs.save();
    }
  }

  setShown(timebg, false);
  setShown(btn_Paused, false);
  // Decides whether the ad follows at once. A stored rating, another level or a scene without a
  // rate panel all fall through to ShowAdd().
  if (prefs.getInt("RateUsPanelCheck") != 0) {
    log("else condition");
  } else if ((currentLevel == 2 || currentLevel == 5) && rateUspanel) {
    return;  // the rate panel is up and stands in for the interstitial
  } else {
    log("level 2");
  }
  setShown(success, true);
  ShowAdd();
}

void GameDialogs::Dia_Failed() {
  // The camera switch comes before the diaCalled test, so it happens even when a closing dialog
  // has already run; the rest happens once.
  followCameraOn(true);
  if (diaCalled) return;
  diaCalled = true;
  isGameOver = true;
  TimeController::isGamePaused = true;
  playOnOwnSource(lvlfail);
  setShown(timebg, false);
  ClearUI();
  setShown(failed, true);
  playFailOnMainCamera();
  ShowAdd();
  startmission::again = true;
  setShown(btn_Paused, false);
  setShown(timebg, false);
  world().time().setTimeScale(0);
}

void GameDialogs::Dia_TimesUp() {
  followCameraOn(true);
  // Ends waiting routines of this component. A pending TimeNormilization() would otherwise set the
  // time scale back to 1 and show the controls over this dialog.
  stopAllRoutines();
  startmission::again = true;
  playOnOwnSource(lvlfail);
  TimeController::isGamePaused = true;
  world().time().setTimeScale(0);
  setShown(timesup, true);
  playFailOnMainCamera();
  setShown(timebg, false);
  setShown(btn_Paused, false);
  ClearUI();
  ShowAdd();
}

// Plays no sound and does not stop time, unlike Dia_TimesUp().
void GameDialogs::Dia_GameOver() {
  followCameraOn(true);
  startmission::again = true;
  TimeController::isGamePaused = true;
  setShown(gameover, true);
  ShowAdd();
  ClearUI();
}

void GameDialogs::ShowAdd() {
  AdLoadWarning::CallAdWarning(world(), AdType::GP);
  setShown(btn_Paused, false);
}

void GameDialogs::takePausedControls() {
  // A second Dia_Paused(true) within the same pause finds the controls already hidden; this test
  // keeps the first record from being overwritten with that state.
  if (pausedControls_.taken) return;
  auto* chase = componentOnTagged<platform::ChaseCamera>(world(), "MainCamera");
  pausedControls_ = {true, mobilecontrols && mobilecontrols->activeSelf(), PlaneCanvas && PlaneCanvas->activeSelf(),
                     chase && chase->enabled()};
}

void GameDialogs::restorePausedControls() {
  // ShowUI() brings back the pause button and the timer; the stored values then overrule it for
  // the controls. If flight was on and driving off, mobilecontrols goes off again and PlaneCanvas
  // comes on.
  ShowUI();
  auto* chase = componentOnTagged<platform::ChaseCamera>(world(), "MainCamera");
  // With no record, the state left by ShowUI() stands and the vehicle camera is switched on.
  if (!pausedControls_.taken) {
    if (chase) chase->setEnabled(true);
    return;
  }
  setShown(mobilecontrols, pausedControls_.driving);
  setShown(PlaneCanvas, pausedControls_.flight);
  if (chase) chase->setEnabled(pausedControls_.vehicleCamera);
  // Clears `taken`, so the next pause makes a new record.
  pausedControls_ = {};
}

// Both values of `a` freeze the vehicle, set the pause flags and hide the controls. `a` decides
// only whether the controls are recorded, the panel is shown and an ad is asked for. The record
// must be taken first, because the calls after it hide what it reads.
void GameDialogs::Dia_Paused(bool a) {
  if (a) takePausedControls();
  freezeVehicle(true);
  TimeController::isGamePaused = true;
  setShown(PlaneCanvas, false);
  startmission::again = true;
  setShown(timebg, false);
  setShown(paused, a);
  ClearUI();
  if (a) AdLoadWarning::CallAdWarning(world(), AdType::SELECTION);
}

void GameDialogs::Dia_lift_message() { setShown(liftmessage, true); }
void GameDialogs::lift_message_Button() { setShown(liftmessage, false); }

void GameDialogs::Btn_Next(std::string sceneName) {
  click();
  platform::Prefs& prefs = world().prefs();
  // c is the level being left, and the choices below test it, not the raised number. Leaving level
  // 3 stores 4 and loads sceneName; 5 leads to LevelSelection, and 15 to Final with the count back
  // at 1.
  const int c = prefs.getInt("CurrentLevel");
  prefs.setInt("CurrentLevel", c + 1);
  prefs.save();
  auto& scenes = world().sceneManager();
  if (c == 15) {
    scenes.loadScene("Final");
    prefs.setInt("CurrentLevel", 1);
    // Saved too: the store must never keep the 16 written above.
    prefs.save();
  } else if (c == 5) {
    scenes.loadScene("LevelSelection");
  } else {
    scenes.loadScene(sceneName);
  }
  if (auto* levels = componentOnTagged<Carcontrol>(world(), "MainCamera")) levels->onupdatecarcontrol();
  AdCallingHelper::HideBigBanner(world());
}

void GameDialogs::Btn_Restart() {
  click();
  AdCallingHelper::HideBigBanner(world());
  // Dia_Failed() and Dia_TimesUp() leave the time scale at 0, so it is set back before the scene
  // is loaded again.
  world().time().setTimeScale(1);
  if (platform::Scene* s = gameObject().scene()) world().sceneManager().loadScene(s->buildIndex());
}

void GameDialogs::Btn_Main() {
  click();
  world().sceneManager().loadScene(4);
  AdCallingHelper::HideBigBanner(world());
}

void GameDialogs::Btn_Resume() {
  click();
  // Closing the panel also sets the pause flags, freezes the vehicle and hides the controls once
  // more. It therefore has to come before the lines that undo these.
  Dia_Paused(false);
  setShown(btn_Paused, true);
  TimeController::isGamePaused = false;
  startmission::again = false;
  // Mended: the controls come back as they were when the pause began (ShowUI alone brought the
  // driving controls and the vehicle camera back on a plane level and left the flight controls hidden).
  restorePausedControls();
  freezeVehicle(false);
  world().time().setTimeScale(1);
  MxtAdSdk::AdsManagerMainMenu::request_smart_banner(world());
  AdCallingHelper::HideBigBanner(world());
}

void GameDialogs::rateuslink() {
  click();
  // The stored 1 keeps Dia_Success() from putting the panel up on later wins; on those it goes
  // straight on to the ad.
  world().prefs().setInt("RateUsPanelCheck", 1);
  setShown(rateUspanel, false);
  setShown(success, true);
  rateUspanel2 = false;
}

// Stores no rating, so while RateUsPanelCheck is 0 the panel comes up again at the next win of
// level 2 or 5.
void GameDialogs::later() {
  click();
  setShown(success, true);
  setShown(rateUspanel, false);
  rateUspanel2 = false;
}

// Returns to play from the GetMoreNitros or DiagetHealth panel: both are hidden, time runs again
// and the camera goes back to ChaseCamera.
void GameDialogs::GameResume() {
  click();
  setShown(GetMoreNitros, false);
  setShown(btn_Paused, true);
  setShown(DiagetHealth, false);
  setShown(timebg, true);
  ShowUI();
  world().time().setTimeScale(1);
  setShown(zoomSprite, true);
  followCameraOn(false);
}

void GameDialogs::Nitrocross() {
  click();
  setShown(GetMoreNitros, false);
  // start() sets this to true again for the next level.
  NitroControler = false;
  GameResume();
}

// Closing DiagetHealth this way fails the level. If diaCalled is already set, only the camera
// switch in Dia_Failed() takes effect.
void GameDialogs::cross() {
  click();
  setShown(DiagetHealth, false);
  Dia_Failed();
}

// Marks the level as started and swaps the direction panel for the mission dialog.
void GameDialogs::PlayGame() {
  levelStart = true;
  setShown(DirectionPanal, false);
  setShown(DialogMission, true);
}

void GameDialogs::congsOK() {
  congs = true;
  setShown(congratulations, false);
}

platform::Routine GameDialogs::TimeNormilization(float delay) {
  log("Corotuine called");
  world().time().setTimeScale(1);
  co_await platform::seconds(delay);
  log("Corotuine Ended");
  // Set again after the wait, so a change made to the time scale in the meantime is overruled
  // before the camera and controls come on.
  world().time().setTimeScale(1);
  if (auto* camera = getComponent<platform::Camera>()) camera->setEnabled(true);
  ShowUI();
}

}  // namespace game

using game::GameDialogs;
REGISTER_COMPONENT(GameDialogs, platform::Component) {
  // Look-ups by name, such as fieldEntry(), use these strings. A changed string breaks whatever
  // refers to the old one, even though the code still builds.
  t.field("success", &GameDialogs::success)
      .field("failed", &GameDialogs::failed)
      .field("timesup", &GameDialogs::timesup)
      .field("gameover", &GameDialogs::gameover)
      .field("paused", &GameDialogs::paused)
      .field("rateUspanel", &GameDialogs::rateUspanel)
      .field("liftmessage", &GameDialogs::liftmessage)
      .field("mobilecontrols", &GameDialogs::mobilecontrols)
      .field("btn_Paused", &GameDialogs::btn_Paused)
      .field("timebg", &GameDialogs::timebg)
      .field("PlaneCanvas", &GameDialogs::PlaneCanvas)
      .field("GetMoreNitros", &GameDialogs::GetMoreNitros)
      .field("DiagetHealth", &GameDialogs::DiagetHealth)
      .field("DirectionPanal", &GameDialogs::DirectionPanal)
      .field("DialogMission", &GameDialogs::DialogMission)
      .field("zoomSprite", &GameDialogs::zoomSprite)
      .field("congratulations", &GameDialogs::congratulations)
      .field("highlighted_Area", &GameDialogs::highlighted_Area)
      .field("finalTime", &GameDialogs::finalTime)
      .field("lvlComplete", &GameDialogs::lvlComplete)
      .field("lvlfail", &GameDialogs::lvlfail)
      .field("buttonSound", &GameDialogs::buttonSound)
      .field("maxBullets", &GameDialogs::maxBullets)
      .field("maxMissiles", &GameDialogs::maxMissiles)
      .field("diaCalled", &GameDialogs::diaCalled)
      .field("rateUspanel2", &GameDialogs::rateUspanel2)
      .field("currentLevel", &GameDialogs::currentLevel)
      .field("mtime", &GameDialogs::mtime)
      .field("timeGame", &GameDialogs::timeGame)
      .field("levelStart", &GameDialogs::levelStart)
      .field("congs", &GameDialogs::congs)
      .field("fovTemp", &GameDialogs::fovTemp)
      .field("IndexZoom", &GameDialogs::IndexZoom)
      .operation("ShowUI", &GameDialogs::ShowUI)
      .operation("ClearUI", &GameDialogs::ClearUI)
      .operation("Dia_Success", &GameDialogs::Dia_Success)
      .operation("Dia_Failed", &GameDialogs::Dia_Failed)
      .operation("Dia_TimesUp", &GameDialogs::Dia_TimesUp)
      .operation("Dia_GameOver", &GameDialogs::Dia_GameOver)
      .operation("Dia_Paused", &GameDialogs::Dia_Paused)
      .operation("Dia_lift_message", &GameDialogs::Dia_lift_message)
      .operation("lift_message_Button", &GameDialogs::lift_message_Button)
      .operation("Btn_Next", &GameDialogs::Btn_Next)
      .operation("Btn_Restart", &GameDialogs::Btn_Restart)
      .operation("Btn_Main", &GameDialogs::Btn_Main)
      .operation("Btn_Resume", &GameDialogs::Btn_Resume)
      .operation("rateuslink", &GameDialogs::rateuslink)
      .operation("later", &GameDialogs::later)
      .operation("GameResume", &GameDialogs::GameResume)
      .operation("cross", &GameDialogs::cross)
      .operation("Nitrocross", &GameDialogs::Nitrocross)
      .operation("PlayGame", &GameDialogs::PlayGame)
      .operation("congsOK", &GameDialogs::congsOK)
      .operation("ShowAdd", &GameDialogs::ShowAdd)
      .routine("TimeNormilization", &GameDialogs::TimeNormilization);
}
