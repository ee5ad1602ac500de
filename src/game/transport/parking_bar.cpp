/*
 * Keeps a whole step count and derives the image's fill from it: 50 steps show 0.25.
 */
#include "game/transport/parking_bar.h"

#include "game/common/story_steps.h"
#include "platform/ui/image.h"

namespace game {

void ParkingBar::show(bool shown) const {
  if (foreground) setShown(*foreground, shown);
  if (background) setShown(*background, shown);
}

void ParkingBar::reset() {
  steps_ = 0;
  apply();
}

bool ParkingBar::grow() {
  // Stopping at kFullSteps holds the fill at full, and further calls keep returning true.
  if (steps_ < kFullSteps) ++steps_;
  apply();
  return steps_ >= kFullSteps;
}

void ParkingBar::apply() const {
  if (!foreground) return;
  if (auto* image = componentOf<platform::Image>(*foreground)) image->fillAmount = fill();
}

}  // namespace game
