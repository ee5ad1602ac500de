/*
 * Keeps the object tree, its components and their active state in step. Each attached object is
 * owned by its parent's child list or, for a root, by its scene, and setParent moves that
 * ownership. An object is active in the hierarchy when its own flag and its parent's state are
 * both true; refreshActive carries changes down the tree and tells the World about the components
 * affected. Those calls can run code that alters the tree, so links and lists are updated before
 * they are made.
 */
#include "platform/core/game_object.h"

#include <algorithm>

#include "platform/core/scene.h"
#include "platform/core/scene_error.h"
#include "platform/core/world.h"

namespace platform {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
  // Children first, then components: a component's destructor may still look at its object.
  children_.clear();
  components_.clear();
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // A root counts as having an active parent. An object that is not live yet only records the
  // flag.
  if (live_ && !pendingDestroy_) refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::refreshActive(bool parentActive) {
  bool now = parentActive && activeSelf_;
  // Nothing below can change either, since children depend only on this result, so the whole
  // subtree is skipped.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Index loops: callbacks may add components or children.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (c.destroyed()) continue;
    if (now) {
      world_->componentBecameActive(c);
    } else {
      if (c.active_) world_->componentBecameInactive(c, true);
      else world_->routines().stopAll(&c);
    }
    if (activeInHierarchy_ != now) return;  // a callback changed it again; that call finished the job
  }
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->refreshActive(activeInHierarchy_);
}

// Only marks the subtree and makes no callbacks; activation is left to refreshActive, which
// setParent calls afterwards.
void GameObject::setLiveRecursive(Scene* scene) {
  live_ = true;
  scene_ = scene;
  for (auto& ch : children_) ch->setLiveRecursive(scene);
}

static std::unique_ptr<GameObject> takeFrom(std::vector<std::unique_ptr<GameObject>>& v, GameObject* g) {
  auto it = std::find_if(v.begin(), v.end(), [g](auto& p) { return p.get() == g; });
  if (it == v.end()) return nullptr;
  auto owned = std::move(*it);
  v.erase(it);
  return owned;
}

void GameObject::setParent(GameObject* parent, bool worldPositionStays) {
  // Putting an object under itself or its own descendant would make a cycle, and the walks up
  // parent_ would never end.
  if (parent == parent_ || parent == this || (parent && parent->isChildOf(*this))) return;
  // World values are taken before parent_ changes, so they still describe the old place.
  Vector3 pos = transform_.position();
  Quaternion rot = transform_.rotation();
  Vector3 scale = transform_.lossyScale();

  std::unique_ptr<GameObject> self;
  if (parent_) self = takeFrom(parent_->children_, this);
  else if (scene_) self = takeFrom(scene_->roots_, this);
  if (!self) return;  // a detached tree being built: its owner decides

  parent_ = parent;
  world_->hierarchyChanged();
  // Without a parent the object stays in its present scene and becomes a root there.
  Scene* scene = parent ? parent->scene_ : scene_;
  if (parent) parent->children_.push_back(std::move(self));
  else if (scene) scene->roots_.push_back(std::move(self));
  if (scene != scene_) setLiveRecursive(scene);

  if (worldPositionStays) {
    transform_.setPosition(pos);
    transform_.setRotation(rot);
    // Local scale is world scale divided by the parent's: 6 under a parent of 2 gives 3. An axis
    // where the parent is 0 keeps the world value, avoiding a division by zero.
    Vector3 ps = parent ? parent->transform_.lossyScale() : Vector3::one();
    transform_.setLocalScale({ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y,
                              ps.z != 0 ? scale.z / ps.z : scale.z});
  }
  if (live_) refreshActive(parent ? parent->activeInHierarchy_ : true);
}

GameObject* GameObject::find(std::string_view relativePath) const { return findByPath(children_, relativePath); }

std::string GameObject::path() const {
  std::string p = name_;
  for (GameObject* g = parent_; g; g = g->parent_) p = g->name_ + "/" + p;
  return p;
}

bool GameObject::isChildOf(const GameObject& ancestor) const {
  // Starts at the parent, so an object is not a child of itself; setParent tests that case
  // separately.
  for (GameObject* g = parent_; g; g = g->parent_)
    if (g == &ancestor) return true;
  return false;
}

Component* GameObject::getComponent(const TypeInfo& type) const {
  for (auto& c : components_)
    if (!c->destroyed() && c->typeInfo().isA(type)) return c.get();
  return nullptr;
}

Component* GameObject::getComponent(std::string_view typeName) const {
  const TypeInfo* t = TypeRegistry::instance().find(typeName);
  return t ? getComponent(*t) : nullptr;
}

Component& GameObject::addComponent(const TypeInfo& type) {
  if (!type.create) throw SceneError("component type '" + type.name + "' cannot be created");
  auto c = type.create();
  // Moving the unique_ptr does not move the component, so this reference stays good.
  Component& ref = *c;
  attach(std::move(c), type);
  return ref;
}

void GameObject::attach(std::unique_ptr<Component> c, const TypeInfo& type) {
  // Owner and type are set before activation, since getComponent reads the type and callbacks may
  // use both.
  c->owner_ = this;
  c->type_ = &type;
  components_.push_back(std::move(c));
  world_->hierarchyChanged();
  Component& added = *components_.back();
  if (live_ && activeInHierarchy_ && !pendingDestroy_) world_->componentBecameActive(added);
}

}  // namespace platform
