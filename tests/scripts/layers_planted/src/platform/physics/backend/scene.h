/*
 * Passes the Bullet dynamics headers, with btRigidBody, on to every includer.
 */
#pragma once
#include <btBulletDynamicsCommon.h>
class btRigidBody;
