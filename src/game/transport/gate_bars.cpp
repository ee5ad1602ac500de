/*
 * Compares each gate's own active flag with the one remembered in shown_ and plays the paired
 * bar's clip on a change, so the code that toggles gates need not know about bars. The first pass,
 * from start, ignores the remembered flags.
 */
#include "game/transport/gate_bars.h"

#include "platform/anim/animation.h"
#include "platform/core/type_registry.h"

namespace game {

namespace {

// Plays `clip` on the bar; `snap` puts it at the clip's end pose at once.
void move(platform::GameObject* bar, const char* clip, bool snap) {
  auto* anim = bar ? bar->getComponent<platform::Animation>() : nullptr;
  if (!anim || !anim->play(clip)) return;
  if (platform::AnimationState* state = anim->state(clip); state && snap) state->time = state->length;
}

}  // namespace

void GateBars::start() { follow(true); }

void GateBars::update() { follow(false); }

void GateBars::follow(bool snap) {
  shown_.resize(gates.size(), 0);
  for (size_t i = 0; i < gates.size() && i < bars.size(); ++i) {
    platform::GameObject* gate = gates[i].get();
    if (!gate) continue;
    const char shown = gate->activeSelf() ? 1 : 0;
    if (!snap && shown == shown_[i]) continue;
    // Stored before the clip is tried, so a bar that is missing or cannot play is not tried again
    // each frame.
    shown_[i] = shown;
    move(bars[i].get(), shown ? "close" : "open", snap);
  }
}

}  // namespace game

using game::GateBars;
REGISTER_COMPONENT(GateBars, platform::Component) { t.field("gates", &GateBars::gates).field("bars", &GateBars::bars); }
