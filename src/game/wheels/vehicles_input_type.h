#pragma once
// The kinds of player input a vehicle reacts to; also what the controller reports while driving.
namespace game {

enum class VehiclesInputType {
  Gas = 1,
  BackGas = 2,
  FrontBrake = 3,
  BackBrake = 4,
  LeftSteering = 5,
  RightSteering = 6,
  ForceAccelerate = 7,
};

}  // namespace game
