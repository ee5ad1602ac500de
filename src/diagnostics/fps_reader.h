#pragma once
// Samples the frame rate once a second of game time and, every ten samples, reports the rounded
// average to analytics in bands of 5 frames per second ("FPS (56-60)"). One instance lives for
// the whole run; a later one destroys its own object.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/core/run_static.h"

class FPSReader : public platform::Component {
 public:
  static inline platform::RunStatic<platform::Ref<FPSReader>> _Instance{};

  float deltaTime = 0;  // smoothed frame time, seconds
  float fps = 0;
  std::vector<float> FPSec;  // one rounded sample per second
  int32_t SecCount = 1;      // number of the next sample; 11: the window is full
  float TotFps = 0;
  int32_t AvgFPS = 0;

  void awake() override;
  void start() override;
  void update() override;

  // Sends the band of `average` to analytics and the log; below 1 only logs "Garbage Values".
  void GetRange(int average);

  // The band's event name, or empty for an average below 1.
  static std::string_view bandName(int average);

 private:
  platform::Routine sample();
};
