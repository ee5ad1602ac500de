#pragma once
// The pictures of the sandbox networks' native test ads: a media picture (16:9) and a square
// icon, both in the yellow and black of every test ad so they cannot pass for a real one. Made
// once and shared by every card.
#include <memory>

namespace platform {

class Texture;

std::shared_ptr<Texture> sandboxNativeMediaPicture();
std::shared_ptr<Texture> sandboxNativeIconPicture();

}  // namespace platform
