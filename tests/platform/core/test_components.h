/*
 * Gives the core tests a component that logs its lifecycle callbacks and has fields of many kinds
 * to load and reflect on, and a second one that holds just an integer.
 */
#pragma once
// Small components the core tests drive.
#include <string>
#include <vector>

#include "platform/core/event_binding.h"
#include "platform/core/world.h"

namespace coretest {

// Records its callbacks as "name:callback" into a shared journal.
class Recorder : public platform::Component {
 public:
  // Shared by all instances, so the order of callbacks across objects can be read from one list.
  static std::vector<std::string>& journal();
  std::string label = "r";
  int counter = 0;
  float speed = 1.5f;
  bool flag = false;
  platform::Vector3 offset;
  platform::Ref<platform::GameObject> target;
  std::vector<platform::Ref<platform::GameObject>> items;
  platform::BoundEvent onClick;

  void awake() override { note("awake"); }
  void onEnable() override { note("onEnable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void lateUpdate() override { note("lateUpdate"); }
  void fixedUpdate() override { note("fixedUpdate"); }
  void onDisable() override { note("onDisable"); }
  void onDestroy() override { note("onDestroy"); }

  void Bump() { ++counter; }
  void Add(int n) { counter += n; }
  platform::Routine Wait(float s);

 private:
  // Reads label at the time of the call: a label set after addComponent misses awake and onEnable.
  void note(const char* what) { journal().push_back(label + ":" + what); }
};

class Plain : public platform::Component {
 public:
  int value = 0;
};

}  // namespace coretest
