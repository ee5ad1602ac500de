#pragma once
// Marks a wing built as the mirror image of its twin (negative scale x); no behaviour.
#include "platform/core/component.h"

namespace game {

class MirrorWing : public platform::Component {};

}  // namespace game
