#pragma once
// The quad: a vehicle with swing-arm suspension followers. The lists are authoring data: the
// followers are collected from the children and their parameters copied back and forth.
#include <vector>

#include "game/wheels/angular_absorber.h"
#include "game/wheels/vehicle.h"

namespace game {

class QuadBike : public Vehicle {
 public:
  std::vector<AngularAbsorber::Parameters> angularAbsorbersParameters;
  std::vector<platform::Ref<AngularAbsorber>> angularAbsorbers;

  // Collects every child whose name contains "AngularAbsorber" but not "Joint", adding the
  // follower where missing.
  virtual void SetAbsorbers();
  // Copies changed parameter entries into the followers by index, and the followers' names back.
  virtual void UpdateAbsorbers();
};

}  // namespace game
