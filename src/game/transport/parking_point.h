#pragma once
// A parking point of the car-loading sequence (on a lift, or a car's place on the transporter):
// the live car tagged "Player" driving in reports the arrival to the CarController of the main
// camera once, and the point goes away until the sequence shows it again.
#include "platform/core/component.h"

namespace game {

class ParkingPoint : public platform::Component {
 public:
  void onTriggerEnter(platform::Collider& other) override;
};

}  // namespace game
