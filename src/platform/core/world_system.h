#pragma once
// A subsystem of the World (input, physics, web, UI, services...). Systems are created on first
// use through World::system<T>() and get the player loop's hooks in the order of their priority.
namespace platform {

class World;

class WorldSystem {
 public:
  explicit WorldSystem(World& world) : world_(world) {}
  virtual ~WorldSystem() = default;
  WorldSystem(const WorldSystem&) = delete;
  WorldSystem& operator=(const WorldSystem&) = delete;

  // Lower runs first in every hook.
  virtual int priority() const { return 0; }

  virtual void beginFrame() {}          // 1. input for this frame
  virtual void fixedStep(double dt) {}  // 2. after fixedUpdate: physics step, callbacks
  virtual void afterUpdate() {}         // 4. before routines resume (web results arrive)
  virtual void beforeGui() {}           // 7. before onGUI
  virtual void afterGui() {}            // 7. after onGUI (rendering)
  virtual void endFrame() {}            // 9. after destroys and scene changes
  virtual void sceneUnloaded() {}       // a scene's objects were destroyed

  World& world() const { return world_; }

 private:
  World& world_;
};

}  // namespace platform
