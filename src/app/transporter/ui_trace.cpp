/*
 * Builds a JSON fragment of what is on screen each time afterGui() runs with an open file, and
 * writes it as a line when it differs from the fragment written last. describe() gathers the
 * parts, and the append helpers add to the end of current_, so the order of the calls is the order
 * of the output. Frame number and time are added only while writing, because inside the fragment
 * they would make every frame look changed.
 */
#include "app/transporter/ui_trace.h"

#include <cerrno>
#include <cmath>
#include <cstring>

#include "platform/core/camera.h"
#include "platform/core/world.h"
#include "platform/packages/chase_camera.h"
#include "platform/packages/flight_view_switcher.h"
#include "platform/services/services.h"
#include "platform/ui/canvas.h"
#include "platform/ui/gui.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui.h"

namespace app {

using platform::GameObject;

UiTrace::~UiTrace() {
  if (file_) std::fclose(file_);
}

bool UiTrace::open(const std::string& file, std::string* error) {
  // A second open() replaces the first trace. file_ takes the new result even when opening fails,
  // so it is then null: afterGui() does nothing and the destructor has no stale handle to close.
  if (file_) std::fclose(file_);
  file_ = std::fopen(file.c_str(), "w");
  if (!file_) {
    if (error) *error = "cannot write the UI trace to '" + file + "': " + std::strerror(errno);
    return false;
  }
  current_.reserve(4096);
  previous_.reserve(4096);
  // Makes the first description go into the new file even if it equals the last one written to the
  // old file.
  written_ = false;
  return true;
}

std::string UiTrace::attach(platform::World& world, const std::string& file) {
  std::string error;
  // With an empty name no file is opened and the error stays empty, which the caller reads as
  // success.
  if (!file.empty()) world.system<UiTrace>().open(file, &error);
  return error;
}

void UiTrace::afterGui() {
  if (!file_) return;
  describe();
  // Until written_ is set there is no earlier line to compare with. After that a screen that stays
  // the same costs one comparison a frame and no output.
  if (written_ && current_ == previous_) return;
  const platform::Time& time = world().time();
  std::fprintf(file_, "{\"frame\": %lld, \"time\": %.2f, %s}\n", static_cast<long long>(time.frameCount()),
               time.unscaledTime(), current_.c_str());
  // Without the flush a line could sit in the stdio buffer while the script outside waits for it.
  std::fflush(file_);
  previous_.swap(current_);
  written_ = true;
}

void UiTrace::appendEscaped(const std::string& text) {
  for (char c : text) {
    if (c == '"' || c == '\\') {
      current_ += '\\';
      // The cast matters where char is signed: the bytes of non-ASCII UTF-8 text would be negative
      // there and would be taken for control characters. As unsigned values they are 0x80 or more
      // and are copied unchanged.
      current_ += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
      current_ += escaped;
    } else {
      current_ += c;
    }
  }
}

void UiTrace::appendText(const std::string& text) {
  current_ += '"';
  appendEscaped(text);
  current_ += '"';
}

// Root first, like GameObject::path(), without building the text on the side.
void UiTrace::appendPathNames(const GameObject& object) {
  // The recursion climbs to the root before it writes a name, so Play under Canvas comes out as
  // Canvas/Play. The quotes are left to appendPath(), as they belong around the whole path and not
  // around each name.
  if (const GameObject* parent = object.parent()) {
    appendPathNames(*parent);
    current_ += '/';
  }
  appendEscaped(object.name());
}

void UiTrace::appendPath(const GameObject& object) {
  current_ += '"';
  appendPathNames(object);
  current_ += '"';
}

void UiTrace::appendRect(float x, float y, float width, float height) {
  char numbers[96];
  // Rounding to whole pixels also keeps tiny movements from producing lines: 540.2 and 540.4 both
  // give 540.
  std::snprintf(numbers, sizeof numbers, "[%ld, %ld, %ld, %ld]", std::lround(x), std::lround(y), std::lround(width),
                std::lround(height));
  current_ += numbers;
}

void UiTrace::describe() {
  current_.clear();
  current_ += "\"scenes\": [";
  bool first = true;
  for (const auto& scene : world().loadedScenes()) {
    if (!first) current_ += ", ";
    first = false;
    appendText(scene->name());
  }

  current_ += "], \"panels\": [";
  first = true;
  world().forEachObject([this, &first](GameObject& g) {
    // The parent itself must carry the canvas, so deeper descendants are left out of the panels.
    if (!g.activeInHierarchy() || !g.parent() || !g.parent()->getComponent<platform::Canvas>()) return;
    if (!first) current_ += ", ";
    first = false;
    appendPath(g);
  });

  current_ += "], \"buttons\": [";
  struct Pass {
    bool first = true;
    platform::Ui* ui;
    float scale, screenHeight;
  } pass{true, &world().system<platform::Ui>(), 0, 0};
  pass.scale = pass.ui->scaleFactor();
  pass.screenHeight = static_cast<float>(world().system<platform::Screen>().height());
  // Two pointers of captures: the callback needs no allocation.
  world().forEachObject([this, &pass](GameObject& g) {
    if (!g.activeInHierarchy()) return;
    bool pressable = false, interactable = true;
    for (const auto& c : g.components()) {
      // An object whose only pressable component is disabled or destroyed is not listed.
      if (c->destroyed() || !c->enabled()) continue;
      if (auto* s = dynamic_cast<platform::Selectable*>(c.get())) {
        pressable = true;
        // One selectable that is not interactable is enough to turn the flag off. An object with
        // only a pointer handler keeps the initial true.
        interactable = interactable && s->interactable;
      } else if (dynamic_cast<platform::PointerHandler*>(c.get())) {
        pressable = true;
      }
    }
    platform::RectTransform* rt = g.getComponent<platform::RectTransform>();
    if (!pressable || !rt) return;
    platform::Rect r = rt->canvasRect();
    GameObject* hit = pass.ui->hitTest(r.center());
    // A press often lands on a child, such as the label on a button, and that still counts as
    // reaching the element.
    bool reached = hit && (hit == &g || hit->isChildOf(g));
    if (!pass.first) current_ += ", ";
    pass.first = false;
    current_ += "{\"path\": ";
    appendPath(g);
    current_ += ", \"rect\": ";
    // The canvas rectangle is in canvas units with y up, so it is scaled and its top edge is
    // measured from the top of the screen. With a scale of 2, a height of 720 and a rectangle at y
    // = 100 that is 40 high, yMax is 140, the written top is 720 - 280 = 440 and the written
    // height is 80.
    appendRect(r.x * pass.scale, pass.screenHeight - r.yMax() * pass.scale, r.width * pass.scale,
               r.height * pass.scale);
    current_ += interactable ? ", \"interactable\": true" : ", \"interactable\": false";
    current_ += reached ? ", \"hit\": true}" : ", \"hit\": false}";
  });

  current_ += "], \"gui\": [";
  first = true;
  if (const platform::Gui* gui = world().findSystem<platform::Gui>()) {
    for (const platform::GuiItem& item : gui->items()) {
      if (item.kind != platform::GuiItemKind::Button) continue;
      if (!first) current_ += ", ";
      first = false;
      current_ += "{\"caption\": ";
      appendText(item.text);
      current_ += ", \"rect\": ";
      // Unlike the rectangles of the buttons list, these are written without scaling or flipping.
      appendRect(item.rect.x, item.rect.y, item.rect.width, item.rect.height);
      current_ += '}';
    }
  }
  current_ += ']';
  // A full-screen test ad covers the game and takes every touch until its close button is
  // pressed (the front end draws that button in the top right corner).
  if (auto* services = world().findSystem<platform::Services>())
    if (const auto* ad = services->testAds().top()) {
      current_ += ", \"ad\": ";
      appendText(ad->caption);
    }
  appendVehicle();
}

// The vehicle the level's cameras follow (the flight views' aircraft, else the chase camera's
// car), where the shown camera puts it in window pixels and how far from it, so that a driving
// script can look for it in a screenshot.
void UiTrace::appendVehicle() {
  GameObject* vehicle = nullptr;
  if (auto* views = world().findObjectOfType<platform::FlightViewSwitcher>(); views && views->enabled())
    vehicle = views->aircraft.get();
  // The chase camera is asked only when no enabled flight view switcher supplied an aircraft.
  if (!vehicle)
    if (auto* chase = world().findObjectOfType<platform::ChaseCamera>(); chase && chase->enabled())
      vehicle = chase->playerCar.get();
  const platform::Camera* camera = platform::Camera::shown(world());
  // The vehicle key is then left out altogether, so a reader must not expect it on each line.
  if (!vehicle || !vehicle->activeInHierarchy() || !camera) return;
  const platform::Screen& screen = world().system<platform::Screen>();
  const float w = static_cast<float>(screen.width()), h = static_cast<float>(screen.height());
  const platform::Vector3 at = vehicle->transform().position();
  const platform::Vector3 p = camera->worldToScreenPoint(at, w, h);
  char numbers[160];
  // The text ends with the brace that closes the vehicle object opened below. The camera's y grows
  // upwards, hence h - p.y: 500 on a screen 720 high becomes 220. A position is written for a
  // vehicle behind the camera too, and only in_front tells the two cases apart.
  std::snprintf(numbers, sizeof numbers, ", \"screen\": [%ld, %ld], \"distance\": %.1f, \"in_front\": %s}",
                std::lround(p.x), std::lround(h - p.y), (at - camera->transform().position()).magnitude(),
                p.z > 0 ? "true" : "false");
  // The path goes straight into the string because its length has no bound, while the numbers use
  // a fixed buffer.
  current_ += ", \"vehicle\": {\"path\": ";
  appendPath(*vehicle);
  current_ += numbers;
}

}  // namespace app
