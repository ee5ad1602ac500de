#pragma once
// The game's look for UI elements that come without pictures of their own: buttons as rounded,
// raised plates coloured by what they do (GO and START green, BRAKE and EXIT red, RESET and the
// floors orange, ...), the pause, camera and reset buttons with icons, panels and HUD boxes as
// dark rounded glass, lock marks as padlocks, on-screen sticks as rings with a knob, and loading
// bars as bars.
#include <string_view>

#include <imgui.h>

namespace platform {

enum class ButtonRole { Go, Stop, Action, Neutral, Promo };
enum class ButtonIcon { None, Pause, Camera, Reset };

// What a caption does and which icon it carries ("II" is the pause button).
ButtonRole buttonRole(std::string_view caption);
ButtonIcon buttonIcon(std::string_view caption);
// A short caption for an on-screen control that has none, from its input or object name.
const char* controlCaption(std::string_view name);

// r: x0, y0, x1, y1 in screen pixels. alpha multiplies everything.
void paintButton(ImDrawList& list, ImVec4 r, ButtonRole role, float alpha, bool pressed);
// A plate in a colour of the scene's own (r, g, b in 0..1).
void paintButtonIn(ImDrawList& list, ImVec4 r, float red, float green, float blue, float alpha, bool pressed);
void paintIcon(ImDrawList& list, ImVec4 r, ButtonIcon icon, float alpha);
void paintPanel(ImDrawList& list, ImVec4 r, float alpha, bool hud);
void paintLock(ImDrawList& list, ImVec4 r, float alpha);
void paintStick(ImDrawList& list, ImVec4 r, float alpha);
void paintPad(ImDrawList& list, ImVec4 r, float alpha);
// fill: the colour of the filled part (r, g, b in 0..1).
void paintBar(ImDrawList& list, ImVec4 r, float fraction, float alpha, ImVec4 fill = {0.25f, 0.78f, 0.3f, 1});

}  // namespace platform
