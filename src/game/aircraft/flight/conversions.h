#pragma once
// Unit factors of the aircraft's displays. The model itself works in SI units.
namespace game {

struct Conversions {
  static constexpr float MetersPerSecondToKnots = 1.94f;
  static constexpr float MetersToFeet = 3.28f;
  // The engine's airspeed lookup and sound pitch use the exact factor.
  static constexpr float EngineMetersPerSecondToKnots = 1.9438444f;
};

}  // namespace game
