/*
 * Holds one node of a scene tree. Each object owns its components and children through unique_ptr,
 * while world, scene and parent are plain pointers that own nothing. Typed lookups walk
 * components_ with dynamic_cast, pass over components already marked destroyed, and go down
 * through children_ or up through parent_. The typed addComponent builds the component here and
 * hands it to attach with its TypeInfo. Templates that need the type registry are defined below
 * the class, after type_info.h is included.
 */
#pragma once
// A game object: name, tag, layer, active flag, parent and children, a transform and components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"

namespace platform {

class World;
class Scene;
struct TypeInfo;

class GameObject final : public Object {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;

  World& world() const { return *world_; }
  Scene* scene() const { return scene_; }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }

  // The object's own switch; activeInHierarchy_ is a stored result that also depends on the
  // parents. A new object starts with true here and false there, so searches that skip inactive
  // objects find nothing in it until that flag is set.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  // Moves this object under `parent` (null: a root of its scene).
  void setParent(GameObject* parent, bool worldPositionStays = true);
  // A descendant by relative path "a/b/c" (children's names), including inactive ones.
  GameObject* find(std::string_view relativePath) const;
  // "Canvas/Dialog/Start": the names from the scene root down to this object.
  std::string path() const;
  bool isChildOf(const GameObject& ancestor) const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  Component* getComponent(const TypeInfo& type) const;
  Component* getComponent(std::string_view typeName) const;
  template <class T>
  T* getComponent() const {
    // Returns the first match in list order. T may be a base class, since dynamic_cast accepts
    // derived components. A destroyed component can still be in the list, hence the second test.
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) out.push_back(t);
    return out;
  }
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    // An inactive object ends the search for its whole subtree, not just for itself. Otherwise its
    // own components come first, then each child's subtree in order.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (auto& ch : children_)
      if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* getComponentInParent() const {
    // Starts at this object, so its own component wins over a parent's. Active flags are not
    // looked at, unlike in the searches downwards.
    for (const GameObject* g = this; g; g = g->parent_)
      if (auto* t = g->getComponent<T>()) return t;
    return nullptr;
  }

  template <class T, class... A>
  T& addComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    // Taken before the move, which leaves c null; moving the unique_ptr does not change the
    // component's address.
    T& ref = *c;
    attach(std::move(c), typeOf<T>());
    return ref;
  }
  Component& addComponent(const TypeInfo& type);

 private:
  friend class World;
  friend class Scene;
  friend class SceneLoader;
  friend class Transform;
  friend class Component;
  template <class T>
  static const TypeInfo& typeOf();
  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    // Visits objects in the same order as getComponentInChildren, so the first item collected is
    // the one that method returns. One vector is passed down to avoid merging a list per level.
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) out.push_back(t);
    for (auto& ch : children_) ch->collectInChildren<T>(out, includeInactive);
  }
  void attach(std::unique_ptr<Component> c, const TypeInfo& type);
  void refreshActive(bool parentActive);  // recomputes activeInHierarchy and fires callbacks
  void setLiveRecursive(Scene* scene);

  // Has no default, unlike the other pointers here: the constructor must set it, as world()
  // dereferences it unchecked.
  World* world_;
  Scene* scene_ = nullptr;
  GameObject* parent_ = nullptr;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool live_ = false;  // part of a loaded scene: callbacks fire
  bool pendingDestroy_ = false;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  // Declared last, so children still held here are destroyed before this object's components and
  // transform.
  std::vector<std::unique_ptr<GameObject>> children_;
};

}  // namespace platform

#include "platform/core/type_info.h"

namespace platform {
template <class T>
const TypeInfo& GameObject::typeOf() {
  return TypeRegistry::instance().of<T>();
}
template <class T>
T* componentOf(GameObject* go) {
  // Needs a non-null go.
  return go->getComponent<T>();
}
template <class T>
T* Component::getComponent() const {
  // Searches the whole owner, so a component asking for its own type can get itself back.
  return owner_->getComponent<T>();
}
}  // namespace platform
