/*
 * Holds a colour as four plain floats and does its arithmetic component by component, with alpha
 * treated like the other three. Results may leave [0, 1], and callers that need the range must
 * clamp them. Everything works by value, so no operation changes its operands.
 */
#pragma once
// A linear RGBA colour with components in [0, 1] (not clamped by arithmetic).
#include "platform/math/mathf.h"
#include "platform/math/vector4.h"

namespace platform {

struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color cyan() { return {0, 1, 1, 1}; }
  static constexpr Color magenta() { return {1, 0, 1, 1}; }
  // The engine's yellow is slightly warm, as engine users know it.
  static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
  static constexpr Color grey() { return {0.5f, 0.5f, 0.5f, 1}; }
  static constexpr Color gray() { return grey(); }
  // Black with zero alpha, so a lerp from white to clear() darkens the colour as well as fading
  // it.
  static constexpr Color clear() { return {0, 0, 0, 0}; }

  // A t outside [0, 1] extrapolates: from 0 to 1 with t = 1.5 a component becomes 1.5.
  static constexpr Color lerpUnclamped(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  static Color lerp(Color x, Color y, float t) { return lerpUnclamped(x, y, mathf::clamp01(t)); }

  // Perceived brightness (Rec. 601 weights).
  constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  // Alpha is left out: clear() and black() both give 0.
  constexpr float maxColorComponent() const { return r > g ? (r > b ? r : b) : (g > b ? g : b); }
  constexpr Vector4 toVector4() const { return {r, g, b, a}; }
  static constexpr Color fromVector4(Vector4 v) { return {v.x, v.y, v.z, v.w}; }
  // From 8-bit components (0..255).
  static constexpr Color fromBytes(int r8, int g8, int b8, int a8 = 255) {
    // Divides by 255 rather than 256 so that 255 maps to exactly 1. Inputs are not range-checked.
    return {r8 / 255.0f, g8 / 255.0f, b8 / 255.0f, a8 / 255.0f};
  }
};

constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
// Tints one colour by another: grey() * red() is (0.5, 0, 0, 1).
constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
// Scales alpha too, so white() * 0.5f is half transparent as well as darker.
constexpr Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
constexpr Color operator*(float s, Color x) { return x * s; }
constexpr Color operator/(Color x, float s) { return {x.r / s, x.g / s, x.b / s, x.a / s}; }
// Exact comparison.
constexpr bool operator==(Color x, Color y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }
constexpr bool operator!=(Color x, Color y) { return !(x == y); }

}  // namespace platform
