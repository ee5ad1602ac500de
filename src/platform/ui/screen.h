#pragma once
// The screen the game draws on: its size in pixels (settings "screen": {"width", "height"};
// 1280 x 720 by default, a landscape phone) and the sleep timeout the game asks for.
#include "platform/core/world_system.h"

namespace platform {

class Screen final : public WorldSystem {
 public:
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSetting = -2;

  explicit Screen(World& world);

  int width() const { return width_; }
  int height() const { return height_; }
  void setResolution(int width, int height);  // the window, when it is resized

  int sleepTimeout() const { return sleepTimeout_; }
  void setSleepTimeout(int timeout) { sleepTimeout_ = timeout; }

 private:
  int width_ = 1280;
  int height_ = 720;
  int sleepTimeout_ = kSystemSetting;
};

}  // namespace platform
