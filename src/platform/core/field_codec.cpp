/*
 * Converts field values between scene JSON and C++ types, and builds the nodes used to walk
 * fields. A value of the wrong kind ends in LoadContext::fail, which throws a SceneError, so code
 * after a failed check never runs. References take two steps: the path is read first, and a
 * resolver queued with defer looks the object up later. Until those resolvers have run, the fields
 * they point at must stay at the same address.
 */
#include "platform/core/field_codec.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "platform/core/game_object.h"
#include "platform/core/reflect_node.h"
#include "platform/core/scene_error.h"

namespace platform {

using nlohmann::json;

// Empty parts are left out; with all three set the text reads like "menu.json: object
// 'Canvas/Play': field 'icon'".
std::string LoadContext::where() const {
  std::string w = file;
  if (!objectPath.empty()) w += ": object '" + objectPath + "'";
  if (!field.empty()) w += ": field '" + field + "'";
  return w;
}

void LoadContext::fail(std::string_view what) const { throw SceneError(where() + ": " + std::string(what)); }

// Takes a snapshot of the context, because objectPath and field move on as loading continues; a
// resolver that fails later still names the field it came from. The pending list is not copied,
// and the resolver gets a const context, so it cannot defer further work through it.
void LoadContext::defer(std::function<void(const LoadContext&)> resolve) {
  LoadContext at;
  at.world = world;
  at.file = file;
  at.objectPath = objectPath;
  at.field = field;
  at.findObject = findObject;
  deferred.push_back([resolve = std::move(resolve), at = std::move(at)] { resolve(at); });
}

const char* jsonTypeName(const json& j) {
  switch (j.type()) {
    case json::value_t::null: return "null";
    case json::value_t::boolean: return "a boolean";
    case json::value_t::string: return "a string";
    case json::value_t::array: return "a list";
    case json::value_t::object: return "an object";
    // Signed, unsigned and floating-point values share this wording.
    default: return "a number";
  }
}

bool readBool(const json& j, const LoadContext& ctx) {
  if (j.is_boolean()) return j.get<bool>();
  // Only the integers 0 and 1 pass; 1.0 is stored as a floating-point value and is refused.
  if (j.is_number_integer() && (j.get<int64_t>() == 0 || j.get<int64_t>() == 1)) return j.get<int64_t>() != 0;
  ctx.fail(std::string("expected true or false, got ") + jsonTypeName(j));
}

int64_t readInteger(const json& j, const LoadContext& ctx) {
  // The test is on how the JSON was written: 3 passes, 3.0 does not.
  if (!j.is_number_integer()) ctx.fail(std::string("expected an integer, got ") + jsonTypeName(j));
  return j.get<int64_t>();
}

double readNumber(const json& j, const LoadContext& ctx) {
  if (!j.is_number()) ctx.fail(std::string("expected a number, got ") + jsonTypeName(j));
  return j.get<double>();
}

size_t readListSize(const json& j, const LoadContext& ctx) {
  if (!j.is_array()) ctx.fail(std::string("expected a list, got ") + jsonTypeName(j));
  return j.size();
}

// The index is not checked, so callers must keep i below the count from readListSize.
const json& listEntry(const json& list, size_t i) { return list[i]; }

std::optional<std::string> readReferencePath(const json& j, const LoadContext& ctx) {
  if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) return std::nullopt;
  if (!j.is_string()) ctx.fail(std::string("expected an object path, got ") + jsonTypeName(j));
  return j.get<std::string>();
}

void writeBool(json& out, bool v) { out = v; }
void writeInteger(json& out, int64_t v) { out = v; }
void writeUnsigned(json& out, uint64_t v) { out = v; }
void writeNumber(json& out, double v) { out = v; }
void writeEmptyList(json& out) { out = json::array(); }
// A null value turns into a list on the first append. The returned reference holds only until the
// next append, so fill each entry before adding another.
json& appendListEntry(json& list) { return list.emplace_back(); }

json& valueNode(ReflectNode& out) {
  out.kind = ReflectNode::Kind::Value;
  return out.value;
}

void objectNode(ReflectNode& out, GameObject* go) {
  // A null object leaves the node as it was, with the kind it already had.
  if (!go) return;
  out.kind = ReflectNode::Kind::Object;
  out.object = go;
}

void componentNode(ReflectNode& out, Component* c) {
  if (!c) return;
  out.kind = ReflectNode::Kind::Component;
  out.component = c;
}

void emptyListNode(ReflectNode& out) { out.kind = ReflectNode::Kind::List; }

ReflectNode& appendListNode(ReflectNode& list) { return list.items.emplace_back(); }

void FieldCodec<std::string>::read(const json& j, std::string& out, const LoadContext& ctx) {
  if (!j.is_string()) ctx.fail(std::string("expected a string, got ") + jsonTypeName(j));
  out = j.get<std::string>();
}

void FieldCodec<std::string>::write(const std::string& v, json& out) { out = v; }

namespace {

// Needs exactly N numbers, with no padding or truncation. `what` describes the accepted forms and
// ends up in the error text.
template <size_t N>
std::array<float, N> numbers(const json& j, const LoadContext& ctx, const char* what) {
  std::array<float, N> out{};
  if (!j.is_array() || j.size() != N) ctx.fail(std::string("expected ") + what);
  for (size_t i = 0; i < N; ++i) {
    if (!j[i].is_number()) ctx.fail(std::string("expected ") + what);
    out[i] = j[i].get<float>();
  }
  return out;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

void FieldCodec<Vector2>::read(const json& j, Vector2& out, const LoadContext& ctx) {
  auto a = numbers<2>(j, ctx, "[x, y]");
  out = {a[0], a[1]};
}

void FieldCodec<Vector3>::read(const json& j, Vector3& out, const LoadContext& ctx) {
  auto a = numbers<3>(j, ctx, "[x, y, z]");
  out = {a[0], a[1], a[2]};
}

void FieldCodec<Vector4>::read(const json& j, Vector4& out, const LoadContext& ctx) {
  auto a = numbers<4>(j, ctx, "[x, y, z, w]");
  out = {a[0], a[1], a[2], a[3]};
}

void FieldCodec<Quaternion>::read(const json& j, Quaternion& out, const LoadContext& ctx) {
  // The length picks the form: four entries are a quaternion, normalized so that hand-typed values
  // still give a unit rotation. Everything else goes through the three-number branch, so a list of
  // two or five fails with a message naming both forms.
  if (j.is_array() && j.size() == 4) {
    auto a = numbers<4>(j, ctx, "[x, y, z, w]");
    out = Quaternion{a[0], a[1], a[2], a[3]}.normalized();
  } else {
    auto a = numbers<3>(j, ctx, "Euler angles [x, y, z] or a quaternion [x, y, z, w]");
    out = Quaternion::euler(a[0], a[1], a[2]);
  }
}

void FieldCodec<Vector2>::write(const Vector2& v, json& out) { out = {v.x, v.y}; }
void FieldCodec<Vector3>::write(const Vector3& v, json& out) { out = {v.x, v.y, v.z}; }
void FieldCodec<Vector4>::write(const Vector4& v, json& out) { out = {v.x, v.y, v.z, v.w}; }

void FieldCodec<Quaternion>::write(const Quaternion& q, json& out) {
  // Written as three angles, which read takes back through its Euler branch.
  Vector3 e = q.eulerAngles();
  out = {e.x, e.y, e.z};
}

void FieldCodec<Color>::read(const json& j, Color& out, const LoadContext& ctx) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
      // Alpha starts at 1, so "#rrggbb" is opaque.
      float c[4] = {0, 0, 0, 1};
      bool ok = true;
      // Each step reads the two digits after position i. For "#ff8000", i = 0 gives 255/255 = 1, i
      // = 2 gives 128/255, about 0.5, and i = 4 gives 0; the loop then stops as 7 < 7 is false.
      // Nine characters allow one more step, i = 6, which fills alpha.
      for (size_t i = 0; i + 1 < s.size(); i += 2) {
        int hi = hexDigit(s[i + 1]), lo = hexDigit(s[i + 2]);
        // A bad digit only clears the flag, so the error below can quote the whole string.
        if (hi < 0 || lo < 0) ok = false;
        else c[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
      }
      if (ok) {
        out = {c[0], c[1], c[2], c[3]};
        return;
      }
    }
    ctx.fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\", got \"" + s + "\"");
  }
  if (j.is_array() && j.size() == 3) {
    auto a = numbers<3>(j, ctx, "[r, g, b]");
    out = {a[0], a[1], a[2], 1};
    return;
  }
  // Also takes values that are no list at all, hence a message listing all the accepted forms.
  auto a = numbers<4>(j, ctx, "a colour [r, g, b], [r, g, b, a] or \"#rrggbb\"");
  out = {a[0], a[1], a[2], a[3]};
}

void FieldCodec<Color>::write(const Color& c, json& out) { out = {c.r, c.g, c.b, c.a}; }

// Never returns null: an unknown path, or a context without findObject, throws. Callers use the
// result unchecked.
GameObject* resolveReferencePath(const std::string& path, const LoadContext& ctx) {
  GameObject* go = ctx.findObject ? ctx.findObject(path) : nullptr;
  if (!go) ctx.fail("no object '" + path + "'");
  return go;
}

void FieldCodec<Ref<GameObject>>::read(const json& j, Ref<GameObject>& out, LoadContext& ctx) {
  std::optional<std::string> path = readReferencePath(j, ctx);
  if (!path) {
    out = nullptr;
    return;
  }
  // The field keeps its old value until the resolver runs, and the resolver writes through this
  // address.
  Ref<GameObject>* target = &out;
  ctx.defer([target, path = std::move(*path)](const LoadContext& at) { *target = resolveReferencePath(path, at); });
}

void FieldCodec<Ref<GameObject>>::write(const Ref<GameObject>& r, json& out) {
  out = r ? json(r->path()) : json(nullptr);
}

void FieldCodec<Ref<GameObject>>::node(Ref<GameObject>& r, ReflectNode& out) { objectNode(out, r.get()); }

// Only the object's path is written; on reading, the field's own type decides which component is
// taken from that object.
void writeComponentReference(const Component* c, json& out) { out = c ? json(c->gameObject().path()) : json(nullptr); }

}  // namespace platform
