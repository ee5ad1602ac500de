/*
 * Draws two small textures pixel by pixel from three fixed colours, without loading any image
 * file. Each public function keeps its texture in a local static, so drawing happens at the first
 * request and later calls return the same object. A caller that changes the texture changes it for
 * all holders.
 */
#include "platform/services/ad_networks/sandbox_native_pictures.h"

#include <cmath>
#include <cstdlib>

#include "platform/media/texture.h"

namespace platform {

namespace {

constexpr Rgba32 kYellow{255, 214, 0, 255};
constexpr Rgba32 kDark{24, 24, 32, 255};
constexpr Rgba32 kGrey{70, 70, 84, 255};

// Dark picture with a striped yellow frame and a yellow "play" triangle in the middle.
std::shared_ptr<Texture> makeMedia() {
  const int w = 320, h = 180, frame = 12;
  auto t = Texture::create(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      bool edge = x < frame || y < frame || x >= w - frame || y >= h - frame;
      // Diagonal bands 12 pixels wide: x + y from 0 to 11 is yellow, 12 to 23 dark.
      bool stripe = ((x + y) / 12) % 2 == 0;
      Rgba32 c = edge ? (stripe ? kYellow : kDark) : ((x / 20 + y / 20) % 2 ? kDark : kGrey);
      // A right-pointing triangle, 60 px high, centred.
      int dx = x - (w / 2 - 24), dy = std::abs(y - h / 2);
      // The half height shrinks from 30 at dx 0 to 0 at dx 52; at dx 26 it is 15. Multiplying both
      // sides keeps the test in integers.
      if (dx >= 0 && dx <= 52 && dy * 52 <= (52 - dx) * 30) c = kYellow;
      t->setPixel(x, y, c);
    }
  t->setFilterMode(FilterMode::Bilinear);
  return t;
}

// Yellow rounded square with a dark ring.
std::shared_ptr<Texture> makeIcon() {
  const int n = 64;
  auto t = Texture::create(n, n);
  const double c = (n - 1) / 2.0;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // Measures how far the pixel lies outside a central core reaching 22 from the middle. An
      // edge midpoint gives 9.5 and 0 and is inside; the corner gives 9.5 twice, about 13.4, and
      // stays transparent.
      double qx = std::max(0.0, std::abs(x - c) - 22), qy = std::max(0.0, std::abs(y - c) - 22);
      bool inside = std::hypot(qx, qy) <= 9.5;
      double r = std::hypot(x - c, y - c);
      Rgba32 col = !inside ? Rgba32{0, 0, 0, 0} : (r >= 13 && r <= 19) ? kDark : kYellow;
      t->setPixel(x, y, col);
    }
  t->setFilterMode(FilterMode::Bilinear);
  return t;
}

}  // namespace

std::shared_ptr<Texture> sandboxNativeMediaPicture() {
  static const std::shared_ptr<Texture> picture = makeMedia();
  return picture;
}

std::shared_ptr<Texture> sandboxNativeIconPicture() {
  static const std::shared_ptr<Texture> picture = makeIcon();
  return picture;
}

}  // namespace platform
