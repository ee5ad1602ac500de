#pragma once
// The motorbike: a quad's swing arm plus sliding fork followers.
#include <vector>

#include "game/wheels/lineral_absorber.h"
#include "game/wheels/quad_bike.h"

namespace game {

class MotoBike : public QuadBike {
 public:
  std::vector<LineralAbsorber::Parameters> lineralAbsorbersParameters;
  std::vector<platform::Ref<LineralAbsorber>> lineralAbsorbers;

  void SetAbsorbers() override;
  void UpdateAbsorbers() override;
};

}  // namespace game
