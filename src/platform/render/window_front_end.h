#pragma once
// The game in a window: an SDL2 window with an OpenGL 3.3 core context and Dear ImGui for 2D.
// Each frame the window's events become input for the next frame (keys, the mouse as touch
// pointer 0 on a phone platform or as the mouse on a desktop one, touches where SDL reports
// them, Escape as the Back key); after the frame's onGUI pass the scene, the retained and
// immediate-mode UI and the service overlays are drawn (see FrontEndHook).
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/core/world_system.h"
#include "platform/math/vector2.h"
#include "platform/media/texture.h"

namespace platform {

class World;
class GlTextureCache;
class SceneRenderer;
class UiRenderer;
class OverlayRenderer;
class SoundOutput;
class AudioBridge;
class WindowFrontEnd;
class MinimapController;
struct NativeWindow;   // the SDL window and its GL context
struct WindowEvent;    // an SDL event (internal/window_event.h)
struct MinimapCanvas;  // where the minimap is drawn

struct WindowOptions {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool hidden = false;  // screenshots: nothing needs to be shown
  bool vsync = true;
  bool sound = true;
  // While frames stay slow the shadows are left out until frames are fast again; off, the look
  // stays as it is (the frame benchmark measures the quality the player sees by default).
  bool adaptiveShadows = true;
  std::string title = "Transporter";
};

// Why a window could not be opened (no display, no GL 3.3).
struct WindowError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Draws the world through its front end after every onGUI pass, while one is attached.
class FrontEndHook final : public WorldSystem {
 public:
  explicit FrontEndHook(World& world) : WorldSystem(world) {}
  int priority() const override { return 1000; }  // after every other afterGui
  void afterGui() override;

  WindowFrontEnd* frontEnd = nullptr;
  bool drawing = true;  // off: frames run without drawing (screenshots draw only the last one)
};

class WindowFrontEnd {
 public:
  // Throws WindowError when SDL cannot open the window or the GL context.
  WindowFrontEnd(World& world, WindowOptions options = {});
  ~WindowFrontEnd();
  WindowFrontEnd(const WindowFrontEnd&) = delete;
  WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

  // Turns pending window events into input, including the "Mouse X", "Mouse Y" and
  // "Mouse ScrollWheel" axes (0.1 per pixel or notch); false once the window was closed.
  bool pumpEvents();
  // What pumpEvents does with one event (the render module's tests play events through it).
  void handleEvent(const WindowEvent& event);
  // Draws the current state of the world into the back buffer.
  void draw();
  // Notes the camera the screen shows, for a frame that is not drawn (a screenshot run draws
  // only its last frame, which then looks as a played run would).
  void noteShownCamera();
  // Shows the back buffer.
  void present();
  // What the back buffer holds now, top row first.
  Texture readPixels() const;

  int width() const { return width_; }
  int height() const { return height_; }
  double lastDrawSeconds() const { return lastDrawSeconds_; }
  // How long each step of opening the window and of drawing the first frame took, in order
  // ("SDL video and window 80.1 ms, GL context 5.2 ms, ..."), for a start-up trace.
  const std::string& startupSteps() const { return startupSteps_; }
  int meshesDrawn() const;
  SoundOutput* sound() const { return sound_.get(); }
  const char* glRenderer() const;

 private:
  void pointerDown(int button, Vector2 topLeft);
  void pointerUp(int button, Vector2 topLeft);
  void pointerMoved(Vector2 topLeft);
  Vector2 toScreen(Vector2 topLeft) const { return {topLeft.x, static_cast<float>(height_) - topLeft.y}; }
  int fingerSlot(long long sdlFinger, bool create);
  SceneRenderer& sceneRenderer();  // made on first use
  // The level seen from above around the minimap's target, with the player's arrow.
  void drawMinimap(MinimapCanvas& canvas, const MinimapController& map);

  World& world_;
  WindowOptions options_;
  std::unique_ptr<NativeWindow> native_;
  int width_ = 0, height_ = 0;
  std::unique_ptr<GlTextureCache> textures_;
  std::unique_ptr<SceneRenderer> scene_;  // made for the first frame with something 3D to draw
  std::string startupSteps_;
  bool firstDrawn_ = false;
  std::unique_ptr<UiRenderer> ui_;
  std::unique_ptr<OverlayRenderer> overlays_;
  std::unique_ptr<SoundOutput> sound_;
  std::unique_ptr<AudioBridge> audio_;
  bool captured_ = false;  // the pointer went down on an overlay
  bool mouseDown_ = false;
  long long fingers_[10] = {};
  bool fingerUsed_[10] = {};
  float mouseDx_ = 0, mouseDy_ = 0, wheel_ = 0;  // since the previous frame, for the mouse axes
  double lastDrawSeconds_ = 0;
  bool imguiReady_ = false;
  unsigned mapTexture_ = 0;
  long mapFrame_ = 0;
};

}  // namespace platform
