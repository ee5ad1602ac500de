/*
 * Runs the game's window: it opens SDL video with an OpenGL 3.3 context, turns SDL events into the
 * engine's input, and draws the scene, the UI and the overlays. pumpEvents() feeds handleEvent()
 * and then publishes the mouse movement gathered on the way; FrontEndHook::afterGui() calls
 * draw(), and present() shows the result. Presses are first offered to the overlays and open
 * lists, and what these capture does not reach the game. The 3D renderer is made when there is
 * first something for it to show. GL objects depend on the context, so the destructor takes things
 * down in reverse order.
 */
#include "platform/render/window_front_end.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <thread>

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include "platform/core/camera.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/packages/minimap_controller.h"
#include "platform/render/audio_bridge.h"
#include "platform/render/internal/gl.h"
#include "platform/render/internal/gl_texture_cache.h"
#include "platform/render/internal/overlay_renderer.h"
#include "platform/render/internal/scene_renderer.h"
#include "platform/render/internal/sdl_keys.h"
#include "platform/render/internal/ui_fonts.h"
#include "platform/render/internal/ui_renderer.h"
#include "platform/render/internal/ui_style.h"
#include "platform/render/internal/window_event.h"
#include "platform/render/sound_output.h"
#include "platform/ui/screen.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui.h"

namespace platform {

// Plain handles with no clean-up of their own: the front end's destructor frees them, and so do
// the constructor's failure paths.
struct NativeWindow {
  SDL_Window* window = nullptr;
  SDL_GLContext gl = nullptr;
};

// Holds a reference to the frame's draw list, so it must not outlive the call it is made for.
struct MinimapCanvas {
  ImDrawList& list;
  ImVec4 rect;  // x0, y0, x1, y1
};

namespace {

// Appends "name 12.3 ms" for each step to a trace line.
class StepClock {
 public:
  explicit StepClock(std::string* out) : out_(out) {}
  void step(const char* name) {
    // A null target turns the clock off, so draw() can keep its step() calls after the first
    // frame.
    if (!out_) return;
    const auto now = std::chrono::steady_clock::now();
    char text[96];
    std::snprintf(text, sizeof text, "%s%s %.1f ms", out_->empty() ? "" : ", ", name,
                  std::chrono::duration<double, std::milli>(now - last_).count());
    *out_ += text;
    last_ = now;
  }

 private:
  std::string* out_;
  std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

// Dear ImGui's context with the UI fonts and their atlas, made on a thread of its own while SDL
// opens the window and its GL context (rasterising the glyphs takes tens of milliseconds).
// Nothing else touches Dear ImGui until fonts() has joined the thread. The context goes with this
// object unless keep() hands it over.
class UiContextStart {
 public:
  // The context made here becomes Dear ImGui's current one for the whole program, so the main
  // thread can use it after the join.
  UiContextStart()
      : thread_([this] {
          ImGui::CreateContext();
          ImGuiIO& io = ImGui::GetIO();
          io.IniFilename = nullptr;
          io.LogFilename = nullptr;
          fonts_ = UiFonts::load();
          io.Fonts->Build();
        }) {}
  // The join comes first: the thread may still be filling the context when a failed window start
  // unwinds through here.
  ~UiContextStart() {
    join();
    if (!kept_) ImGui::DestroyContext();
  }
  UiContextStart(const UiContextStart&) = delete;
  UiContextStart& operator=(const UiContextStart&) = delete;

  const UiFonts& fonts() {
    join();
    return fonts_;
  }
  void keep() { kept_ = true; }

 private:
  void join() {
    if (thread_.joinable()) thread_.join();
  }
  UiFonts fonts_;
  bool kept_ = false;
  std::thread thread_;  // last: starts once the rest is made
};

}  // namespace

// With drawing off, the scene renderer is still asked for its camera, but nothing is painted.
void FrontEndHook::afterGui() {
  if (!frontEnd) return;
  if (drawing) frontEnd->draw();
  else frontEnd->noteShownCamera();
}

// If the constructor throws, the destructor does not run, so each failure below undoes by hand
// what was done before it. The context and its thread are cleaned up by `ui`.
WindowFrontEnd::WindowFrontEnd(World& world, WindowOptions options)
    : world_(world), options_(std::move(options)), native_(std::make_unique<NativeWindow>()) {
  StepClock clock(&startupSteps_);
  IMGUI_CHECKVERSION();
  UiContextStart ui;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw WindowError(std::string("cannot start SDL video: ") + SDL_GetError());
  // Attributes only affect windows and contexts created after they are set.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
  if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  flags |= options_.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  native_->window = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options_.width, options_.height, flags);
  if (!native_->window) {
    // The text is copied first, since the clean-up calls may change SDL's error.
    std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw WindowError("cannot open a window: " + why);
  }
  clock.step("SDL video and window");
  native_->gl = SDL_GL_CreateContext(native_->window);
  if (!native_->gl) {
    std::string why = SDL_GetError();
    SDL_DestroyWindow(native_->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw WindowError("cannot create an OpenGL 3.3 core context: " + why);
  }
  SDL_GL_MakeCurrent(native_->window, native_->gl);
  SDL_GL_SetSwapInterval(options_.vsync ? 1 : 0);
  // The real size can differ from the options: a full-screen window takes the desktop's.
  // Rendering, touch positions and the Screen system work from this one.
  SDL_GL_GetDrawableSize(native_->window, &width_, &height_);
  world_.system<Screen>().setResolution(width_, height_);

  clock.step("GL context");
  // Waits for the font thread. It must come before the OpenGL backend starts, which needs the
  // finished context.
  const UiFonts fonts = ui.fonts();
  clock.step("waiting for the font atlas");
  ImGui_ImplOpenGL3_Init("#version 330 core");
  // From here on the destructor of this class destroys the context, guided by imguiReady_, and no
  // longer `ui`.
  ui.keep();
  imguiReady_ = true;

  // Each object refers to the ones made before it, so this order is fixed.
  textures_ = std::make_unique<GlTextureCache>(world_);
  ui_ = std::make_unique<UiRenderer>(world_, *textures_, fonts);
  overlays_ = std::make_unique<OverlayRenderer>(world_, *ui_);
  ui_->setMinimapPainter([this](ImDrawList& list, const MinimapController& map, ImVec4 r) {
    MinimapCanvas canvas{list, r};
    drawMinimap(canvas, map);
  });
  clock.step("UI renderers");
  if (options_.sound) {
    sound_ = std::make_unique<SoundOutput>(world_.log());
    audio_ = std::make_unique<AudioBridge>(world_, *sound_);
  }

  clock.step("sound");
  FrontEndHook& hook = world_.system<FrontEndHook>();
  hook.frontEnd = this;
  world_.log().info(std::string("window ") + std::to_string(width_) + "x" + std::to_string(height_) + " on " +
                    glRenderer());
}

WindowFrontEnd::~WindowFrontEnd() {
  // Unhooked first, so that no frame is drawn into a half-destroyed front end; and only if the
  // hook is still ours, as another window may have taken it over.
  if (FrontEndHook* hook = world_.findSystem<FrontEndHook>(); hook && hook->frontEnd == this) hook->frontEnd = nullptr;
  // The bridge goes before the sound output it refers to, and the texture cache after the
  // renderers that use it.
  audio_.reset();
  sound_.reset();
  overlays_.reset();
  ui_.reset();
  scene_.reset();
  textures_.reset();
  if (imguiReady_) {
    // Needs the GL context, which is therefore deleted afterwards.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext();
  }
  SDL_GL_DeleteContext(native_->gl);
  SDL_DestroyWindow(native_->window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

const char* WindowFrontEnd::glRenderer() const {
  // Null when no context is current.
  const GLubyte* r = glGetString(GL_RENDERER);
  return r ? reinterpret_cast<const char*>(r) : "unknown GL";
}

void WindowFrontEnd::noteShownCamera() {
  // The same condition as in draw(), so screens of UI alone do not cause the 3D renderer to be
  // built here either.
  if (scene_ || SceneRenderer::hasContent(world_)) sceneRenderer().viewCamera();
}

// Before the 3D renderer exists, no mesh has been drawn.
int WindowFrontEnd::meshesDrawn() const { return scene_ ? scene_->drawnLastFrame() : 0; }

SceneRenderer& WindowFrontEnd::sceneRenderer() {
  if (!scene_) scene_ = std::make_unique<SceneRenderer>(world_, *textures_);
  return *scene_;
}

// Returns false once the user asks to quit, but still empties the queue, so that releases behind
// the quit event are handled too.
bool WindowFrontEnd::pumpEvents() {
  SDL_Event e;
  bool open = true;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) open = false;
    handleEvent(WindowEvent{e});
  }
  Input& input = world_.system<Input>();
  // Movement is summed over the events of this call: 30 pixels to the right give 3.0. SDL's y
  // grows downwards, hence the minus sign. The axes are set on quiet frames too, which brings them
  // back to 0.
  input.setVirtualAxis("Mouse X", mouseDx_ * 0.1f);
  input.setVirtualAxis("Mouse Y", -mouseDy_ * 0.1f);
  input.setVirtualAxis("Mouse ScrollWheel", wheel_ * 0.1f);
  mouseDx_ = mouseDy_ = wheel_ = 0;
  return open;
}

// SDL's finger ids can be any large number, while the game wants small ones, so each finger holds
// one of ten slots until it lifts. A known finger keeps its slot even when `create` is set. The
// result is -1 for an eleventh finger, or for an unknown one without `create`.
int WindowFrontEnd::fingerSlot(long long sdlFinger, bool create) {
  for (int i = 0; i < 10; ++i)
    if (fingerUsed_[i] && fingers_[i] == sdlFinger) return i;
  if (!create) return -1;
  for (int i = 0; i < 10; ++i)
    if (!fingerUsed_[i]) {
      fingerUsed_[i] = true;
      fingers_[i] = sdlFinger;
      return i;
    }
  return -1;
}

void WindowFrontEnd::handleEvent(const WindowEvent& event) {
  const SDL_Event& e = event.sdl;
  Input& input = world_.system<Input>();
  switch (e.type) {
    case SDL_WINDOWEVENT:
      // One resize can send both events; handling it twice sets the same size again.
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) {
        SDL_GL_GetDrawableSize(native_->window, &width_, &height_);
        world_.system<Screen>().setResolution(width_, height_);
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Holding a key makes the system repeat it; the game should see one press.
      if (e.key.repeat) break;
      if (auto key = keyFromSdl(e.key.keysym.sym)) input.setKey(*key, e.type == SDL_KEYDOWN);
      break;
    case SDL_MOUSEMOTION:
      // SDL also reports touches as mouse events. These are dropped, as the finger events already
      // cover them.
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      mouseDx_ += static_cast<float>(e.motion.xrel);
      mouseDy_ += static_cast<float>(e.motion.yrel);
      pointerMoved({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
      break;
    case SDL_MOUSEWHEEL: wheel_ += static_cast<float>(e.wheel.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      // Buttons other than left and right count as the middle one.
      int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
      Vector2 at{static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
      if (e.type == SDL_MOUSEBUTTONDOWN) pointerDown(button, at);
      else pointerUp(button, at);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Real touches take the ids after the mouse's pointer 0.
      int slot = fingerSlot(static_cast<long long>(e.tfinger.fingerId), e.type == SDL_FINGERDOWN);
      if (slot < 0) break;
      // SDL gives 0 to 1 from the top, the engine wants pixels from the bottom: y 0.25 in a window
      // 800 high becomes 600.
      Vector2 at{e.tfinger.x * static_cast<float>(width_), static_cast<float>(height_) * (1.0f - e.tfinger.y)};
      TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                         : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                  : TouchPhase::Moved;
      input.queueTouch(slot + 1, phase, at);
      // Freed only after the end is queued under its id; the next finger may then reuse it.
      if (e.type == SDL_FINGERUP) fingerUsed_[slot] = false;
      break;
    }
    default: break;
  }
}

void WindowFrontEnd::pointerDown(int button, Vector2 topLeft) {
  Input& input = world_.system<Input>();
  // Set before the press, so that game code reacting to it reads the new position.
  input.setMousePosition(toScreen(topLeft));
  if (button != 0) {
    input.setKey(button == 1 ? KeyCode::Mouse1 : KeyCode::Mouse2, true);
    return;
  }
  // Only the left button is captured. captured_ makes the matching release go the same way,
  // wherever the pointer is by then.
  if (overlays_->capturesPointer(topLeft) || ui_->capturesPointer(topLeft)) {
    captured_ = true;
    return;
  }
  mouseDown_ = true;
  // A mobile game gets the mouse as touch 0, a desktop game as the Mouse0 key.
  if (input.isMobile()) input.queueTouch(0, TouchPhase::Began, toScreen(topLeft));
  else input.setKey(KeyCode::Mouse0, true);
}

void WindowFrontEnd::pointerUp(int button, Vector2 topLeft) {
  Input& input = world_.system<Input>();
  input.setMousePosition(toScreen(topLeft));
  if (button != 0) {
    input.setKey(button == 1 ? KeyCode::Mouse1 : KeyCode::Mouse2, false);
    return;
  }
  if (captured_) {
    captured_ = false;
    if (sound_) sound_->click();
    // An open list goes first; otherwise the release belongs to the overlays, whose press was
    // captured.
    if (ui_->dropdownOpen()) ui_->pointerReleased(topLeft);
    else overlays_->pointerReleased(topLeft);
    return;
  }
  // A release without a press known here is dropped, so the game sees no touch end that never
  // began.
  if (!mouseDown_) return;
  mouseDown_ = false;
  if (input.isMobile()) input.queueTouch(0, TouchPhase::Ended, toScreen(topLeft));
  else input.setKey(KeyCode::Mouse0, false);
  // A release over a pressable element: its click sound; over a drop-down: its list opens.
  Ui& ui = world_.system<Ui>();
  // The hit may be a caption or picture inside a button, so the search climbs to the nearest
  // interactable parent and clicks once at most.
  for (GameObject* g = ui.hitTest(ui.screenToCanvas(toScreen(topLeft))); g; g = g->parent()) {
    if (auto* s = g->getComponent<Selectable>(); s && s->isInteractable()) {
      if (sound_) sound_->click();
      break;
    }
  }
  ui_->openDropdownAt(topLeft);  // takes window pixels from the top left, like the list it draws
}

void WindowFrontEnd::pointerMoved(Vector2 topLeft) {
  Input& input = world_.system<Input>();
  input.setMousePosition(toScreen(topLeft));
  // A captured press leaves mouseDown_ false, so dragging in an overlay sends the game no touch
  // movement.
  if (mouseDown_ && input.isMobile()) input.queueTouch(0, TouchPhase::Moved, toScreen(topLeft));
}

// The picture is left in the back buffer for readPixels() or present(). The steps are timed for
// the first frame only.
void WindowFrontEnd::draw() {
  auto start = std::chrono::steady_clock::now();
  // The game asked for a screen that never dims: no screen saver, no display sleep.
  if (world_.system<Screen>().sleepTimeout() == Screen::kNeverSleep && SDL_IsScreenSaverEnabled())
    SDL_DisableScreenSaver();
  SDL_GL_MakeCurrent(native_->window, native_->gl);
  if (audio_) audio_->update();
  StepClock clock(firstDrawn_ ? nullptr : &startupSteps_);
  // The 3D renderer's shaders and surface textures take a tenth of a second to make: the consent,
  // loading and menu screens (UI alone) are drawn without them.
  if (scene_ || SceneRenderer::hasContent(world_)) sceneRenderer().render(width_, height_);
  else SceneRenderer::clearScreen(world_, width_, height_);
  clock.step("first frame: scene");

  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(static_cast<float>(width_), static_cast<float>(height_));
  double dt = world_.time().unscaledDeltaTime();
  // Dear ImGui demands a positive time step, and a frame's time can be 0.
  io.DeltaTime = dt > 1e-4 ? static_cast<float>(dt) : 1e-4f;
  ImGui_ImplOpenGL3_NewFrame();
  ImGui::NewFrame();
  clock.step("UI frame");
  ImDrawList& list = *ImGui::GetBackgroundDrawList();
  ui_->draw(list, width_, height_);
  // Goes into the same list after the UI and so covers it.
  overlays_->draw(list, width_, height_);
  clock.step("UI elements");
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  // Comes after the draw data is rendered, since the lists refer to textures until then.
  textures_->endFrame();
  // Waits for the GPU, so that the measured time covers the drawing itself and not just the
  // queueing of commands; the shadow switch below depends on it.
  glFinish();
  clock.step("GL drawing");
  firstDrawn_ = true;
  lastDrawSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (options_.adaptiveShadows && scene_ && scene_->noteFrameSeconds(lastDrawSeconds_))
    world_.log().info(scene_->shadowsOn() ? "window: frames are fast again; shadows back on"
                                          : "window: frames are slow; shadows off to keep the frame rate");
}

// Draws a map that keeps +z at the top; only the arrow in the middle turns. Very small elements
// get the frame and the "N" but no map.
void WindowFrontEnd::drawMinimap(MinimapCanvas& canvas, const MinimapController& map) {
  ImDrawList& list = canvas.list;
  const ImVec4 r = canvas.rect;
  paintPanel(list, r, 1.0f, true);
  // The map follows its target, or, before the level gives it one, the camera.
  const GameObject* target = map.target.get();
  if (!target)
    if (Camera* camera = Camera::shown(world_)) target = &camera->gameObject();
  float w = r.z - r.x, h = r.w - r.y;
  float inset = 5;
  ImVec4 in{r.x + inset, r.y + inset, r.z - inset, r.w - inset};
  if (target && w > 20 && h > 20) {
    // The map texture is square; the element's rectangle shows its middle part.
    const float extent = 70.0f / std::max(map.zoom, 0.05f);
    Vector3 at = target->transform().position();
    // Another view of the scene is costly, so it is rendered on one call in four and reused in
    // between, while the arrow is drawn afresh each time.
    if ((++mapFrame_ % 4 == 1 || !mapTexture_))
      mapTexture_ = sceneRenderer().renderTopDown(at, extent, Vector3::forward(), 192);
    float iw = in.z - in.x, ih = in.w - in.y, side = std::max(iw, ih);
    // Half the share of the texture shown each way. For an area of 200 x 100, u is 0.5 and v 0.25:
    // the full width and the middle half of the height. The v coordinates are passed upside down
    // because GL textures start at the bottom.
    float u = iw / side * 0.5f, v = ih / side * 0.5f;
    if (mapTexture_)
      list.AddImageRounded(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(mapTexture_)), {in.x, in.y},
                           {in.z, in.w}, {0.5f - u, 0.5f + v}, {0.5f + u, 0.5f - v}, IM_COL32(255, 255, 255, 255), 9);
    // The player: an arrow in the middle, turned with the vehicle's heading.
    Vector3 f = target->transform().forward();
    // The heading seen from above; world z points up on the map, so its sign turns for the screen.
    // A target facing straight up or down has no heading and gets an arrow pointing up.
    float len = std::sqrt(f.x * f.x + f.z * f.z);
    float dx = len > 1e-4f ? f.x / len : 0, dy = len > 1e-4f ? -f.z / len : -1;
    ImVec2 c{(in.x + in.z) * 0.5f, (in.y + in.w) * 0.5f};
    float s = std::clamp(side * 0.06f, 6.0f, 14.0f);
    // With s = 10 and heading north, the tip lies 14 pixels above the centre and the base corners
    // 10 below it, 9 to either side.
    ImVec2 tip{c.x + dx * s * 1.4f, c.y + dy * s * 1.4f};
    ImVec2 left{c.x - dx * s - dy * s * 0.9f, c.y - dy * s + dx * s * 0.9f};
    ImVec2 right{c.x - dx * s + dy * s * 0.9f, c.y - dy * s - dx * s * 0.9f};
    list.AddTriangleFilled(tip, left, right, IM_COL32(255, 215, 40, 255));
    list.AddTriangle(tip, left, right, IM_COL32(40, 30, 0, 255), 2);
  }
  // Drawn after the map so that its edges are covered.
  list.AddRect({r.x, r.y}, {r.z, r.w}, IM_COL32(255, 255, 255, 150), 12, 0, 3);
  list.AddText(ui_->fonts().bold, 15.0f, {r.x + 10, r.y + 6}, IM_COL32(255, 255, 255, 230), "N");
}

// Kept apart from draw() because the back buffer's contents are undefined after the swap:
// readPixels() belongs between the two.
void WindowFrontEnd::present() { SDL_GL_SwapWindow(native_->window); }

Texture WindowFrontEnd::readPixels() const {
  Texture t(width_, height_);
  std::vector<uint8_t> rows(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
  // Rows are packed without padding, as the stride below assumes.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  // GL rows start at the bottom; textures start at the top.
  auto out = t.pixels();
  const size_t stride = static_cast<size_t>(width_) * 4;
  for (int y = 0; y < height_; ++y) {
    // In an image 3 rows high, row 0 comes from GL row 2. Source and target are separate buffers,
    // so no row is overwritten before it is read.
    const uint8_t* src = rows.data() + static_cast<size_t>(height_ - 1 - y) * stride;
    std::copy(src, src + stride, out.begin() + static_cast<long>(static_cast<size_t>(y) * stride));
  }
  for (size_t i = 3; i < out.size(); i += 4) out[i] = 255;  // the window is opaque
  // The pixels were written directly, so the texture has to be told.
  t.markChanged();
  return t;
}

}  // namespace platform
