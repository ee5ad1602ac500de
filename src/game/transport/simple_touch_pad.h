#pragma once
// A screen area that follows one finger: the drag direction from where the finger went down,
// smoothed by at most `smoothing` per query. A second finger on the pad is ignored.
#include "platform/core/component.h"
#include "platform/math/vector2.h"
#include "platform/ui/pointer_handler.h"

namespace game {

class SimpleTouchPad : public platform::Component, public platform::PointerHandler {
 public:
  float smoothing = 0.1f;
  platform::Vector2 origin{}, direction{}, smoothDirection{};
  bool touched = false;
  int pointerId = 0;

  void awake() override;
  void onPointerDown(const platform::PointerEventData& event) override;
  void onDrag(const platform::PointerEventData& event) override;
  void onPointerUp(const platform::PointerEventData& event) override;

  platform::Vector2 GetDirection();
};

}  // namespace game
