#pragma once
// The hub scene of the game: play, more apps, feedback, rate and exit, the Back key, and the
// configuration request made on each visit.
#include <vector>

#include "ads/config/mxt_network_handler_delegate.h"
#include "platform/audio/audio_source.h"
#include "platform/core/object.h"
#include "platform/core/run_static.h"

namespace game {

class MainMenu : public MxtAdSdk::MXTNetworkHandlerDelegate {
 public:
  using ObjectRef = platform::Ref<platform::GameObject>;
  ObjectRef dialogexit, play, moreapps, feedback, exitbt, privacy_policy, playerobj1, rateUspanel, truck;
  platform::Ref<platform::AudioSource> buttonSound;
  // The menu's further buttons (level pages, vehicle levels, watch video): hidden behind the
  // exit confirmation and shown again with the others.
  std::vector<ObjectRef> otherButtons;

  // The Back key was pressed once in this run.
  static inline platform::RunStatic<bool> ads{false};

  void awake() override;
  void start() override;
  void update() override;

  void Play();
  void MoreApps();
  void FeedBack();
  void rateuslink();
  void later();
  void Exit();
  void ButtonYes();
  void ButtonNo();

 private:
  // The exit confirmation over the menu; `hideShowcase` also hides the showcase vehicle.
  void openExitDialog(bool hideShowcase);
};

}  // namespace game
