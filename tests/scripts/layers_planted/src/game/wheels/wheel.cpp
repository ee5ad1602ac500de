#include <btBulletDynamicsCommon.h>
#include "platform/physics/backend/internal/holder.h"
#include "game/flow/dialogs.h"
#include "game/transport/carcontrol.h"
