#pragma once
// The mission dialogs of a level scene: success, failed, times up, game over and pause panels,
// the in-mission rate panel, the lift message, the buttons that leave a finished mission, and
// the one place where the game raises its unlock progress.
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/core/run_static.h"
#include "platform/ui/text.h"

namespace game {

class GameDialogs : public platform::Component {
 public:
  using ObjectRef = platform::Ref<platform::GameObject>;
  ObjectRef success, failed, timesup, gameover, paused, rateUspanel, liftmessage, mobilecontrols, btn_Paused, timebg,
      PlaneCanvas, GetMoreNitros, DiagetHealth, DirectionPanal, DialogMission, zoomSprite, congratulations,
      highlighted_Area;
  platform::Ref<platform::Text> finalTime;
  platform::AudioClipRef lvlComplete, lvlfail, buttonSound;
  int maxBullets = 0;
  int maxMissiles = 0;

  // State.
  bool diaCalled = false;
  bool rateUspanel2 = false;
  int currentLevel = 0;
  float mtime = 0;
  int timeGame = 0;
  bool levelStart = false;
  bool congs = false;
  float fovTemp = 0;
  int IndexZoom = 0;

  static inline platform::RunStatic<GameDialogs*> instance{nullptr};
  static inline platform::RunStatic<bool> isGameOver{false};
  static inline platform::RunStatic<bool> NitroControler{true};
  static inline platform::RunStatic<bool> zooming{false};
  static inline platform::RunStatic<int> noOfbullets{0};
  static inline platform::RunStatic<int> noOfmissiles{0};

  void awake() override;
  void start() override;
  void update() override;
  void fixedUpdate() override;
  void onDestroy() override;

  void ShowUI();
  void ClearUI();
  void Dia_Success();
  void Dia_Failed();
  void Dia_TimesUp();
  void Dia_GameOver();
  void Dia_Paused(bool a);
  void Dia_lift_message();
  void lift_message_Button();
  void Btn_Next(std::string sceneName);
  void Btn_Restart();
  void Btn_Main();
  void Btn_Resume();
  void rateuslink();
  void later();
  void GameResume();
  void cross();
  void Nitrocross();
  void PlayGame();
  void congsOK();
  void ShowAdd();
  platform::Routine TimeNormilization(float delay);

 private:
  // What the player had on screen when the pause began, which resuming brings back (the flight
  // controls of a plane level rather than the driving controls).
  struct PausedControls {
    bool taken = false;
    bool driving = false;
    bool flight = false;
    bool vehicleCamera = false;
  };
  PausedControls pausedControls_;
  void takePausedControls();
  void restorePausedControls();

  void click();
  void playOnOwnSource(const platform::AudioClipRef& clip);
  // On the object tagged "MainCamera": follow camera on and vehicle camera off, or the reverse.
  void followCameraOn(bool on);
  // The fail sound on the main camera's own source.
  void playFailOnMainCamera();
  void freezeVehicle(bool frozen);
};

}  // namespace game
