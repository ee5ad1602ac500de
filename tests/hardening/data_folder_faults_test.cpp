// The persistent data folder when it refuses writes (full, read-only) and when it holds damaged
// pictures. A refused write names the file and the reason, leaves no half-written or temporary
// file behind and keeps what was there; a damaged picture is refused as a whole.
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../support/temp_folder.h"
#include "platform/core/data_paths.h"
#include "platform/core/world.h"
#include "platform/core/world_options.h"
#include "platform/media/gif_decoder.h"
#include "platform/media/png_codec.h"
#include "platform/media/texture.h"
#include "platform/prefs/prefs.h"

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A folder of its own file system (a 64 KB tmpfs), so that it can be filled up or made
// read-only; tests skip where this process may not mount.
class SmallFolder {
 public:
  SmallFolder() {
    mounted_ = ::mount("tmpfs", path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0700") == 0;
  }
  ~SmallFolder() {
    if (mounted_) ::umount2(path().c_str(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }
  const std::string& path() const { return folder_.pathString(); }
  bool makeReadOnly() {
    return ::mount("tmpfs", path().c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, "size=64k") == 0;
  }
  // Fills the file system until a write fails.
  void fill() {
    std::ofstream out(fs::path(path()) / "filler", std::ios::binary);
    const std::string block(1024, 'f');
    for (int i = 0; i < 1024 && out.write(block.data(), block.size()); ++i) out.flush();
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(path())) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

 private:
  testsupport::TempFolder folder_{"hardening-data"};  // unmounted before it is removed
  bool mounted_ = false;
};

}  // namespace

TEST(DataFolderFaults, RefusedWritesNameTheFileAndLeaveNothingHalfWritten) {
  for (const char* mode : {"full", "read-only"}) {
    SCOPED_TRACE(mode);
    SmallFolder folder;
    if (!folder.mounted()) GTEST_SKIP() << "this process may not mount a small file system";

    platform::WorldOptions options;
    options.readBuildList = false;
    options.dataDir = folder.path();
    platform::World world(options);
    world.log().capture();
    auto& paths = world.system<platform::DataPaths>();
    const std::vector<uint8_t> oldIcon = {1, 2, 3};
    ASSERT_EQ(paths.writePersistentFile("com.old.game.png", oldIcon), "");
    platform::Prefs prefs(folder.path() + "/prefs.txt", &world.log());
    prefs.setInt("LevelOpen", 4);
    ASSERT_TRUE(prefs.save());
    prefs.setInt("LevelOpen", 5);

    if (std::string(mode) == "full") folder.fill();
    else ASSERT_TRUE(folder.makeReadOnly());
    const auto namesBefore = folder.names();

    const std::vector<uint8_t> picture(48 * 1024, 7);
    for (const char* name : {"com.studio.racer.png", "com.old.game.png"}) {
      std::string error = paths.writePersistentFile(name, picture);
      EXPECT_NE(error.find(std::string("cannot write file ") + folder.path() + "/" + name), std::string::npos) << error;
    }
    EXPECT_FALSE(prefs.save());
    const std::string prefsPath = folder.path() + "/prefs.txt";
    const std::string why = std::string(mode) == "full" ? "cannot write " + prefsPath + ".tmp: No space left on device"
                                                        : "cannot create " + prefsPath + ".tmp: Read-only file system";
    EXPECT_TRUE(world.log().capture().contains("Prefs: could not save " + prefsPath + ": " + why))
        << testing::PrintToString(world.log().capture().lines());

    // Nothing new, nothing half-written; the old files are whole.
    EXPECT_EQ(folder.names(), namesBefore);
    EXPECT_EQ(readBytes(fs::path(folder.path()) / "com.old.game.png"), oldIcon);
    platform::Prefs reread(folder.path() + "/prefs.txt");
    EXPECT_EQ(reread.getInt("LevelOpen"), 4);
  }
}

TEST(DataFolderFaults, EveryCutOfACachedPictureIsRefusedWhole) {
  // A PNG as the cache holds it, and the shipped sample GIF and JPEG.
  std::vector<uint8_t> rgba(16 * 12 * 4);
  for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<uint8_t>(i * 7);
  auto png = platform::encodePng(rgba.data(), 16, 12);
  ASSERT_TRUE(png.ok());
  const fs::path corpus = fs::path(TRANSPORTER_SOURCE_DIR) / "fuzz" / "corpus";
  const auto gif = readBytes(corpus / "gif_decoder" / "anim.gif");
  const auto jpeg = readBytes(corpus / "jpeg_decoder" / "baseline.jpg");
  ASSERT_FALSE(gif.empty());
  ASSERT_FALSE(jpeg.empty());
  ASSERT_TRUE(platform::GifDecoder::decode(gif).ok());

  const std::vector<uint8_t>& pngBytes = png.value();
  // A cut either fails and leaves the texture as it was, or (a PNG that lost only its end
  // marker) gives the whole picture: never a part of one.
  for (const std::vector<uint8_t>* picture : {&pngBytes, &jpeg}) {
    platform::Texture whole(1, 1);
    ASSERT_TRUE(whole.loadImage(*picture).ok());
    for (size_t cut = 0; cut < picture->size(); ++cut) {
      SCOPED_TRACE((picture == &jpeg ? "JPEG cut at " : "PNG cut at ") + std::to_string(cut));
      platform::Texture texture(1, 1);
      texture.setPixel(0, 0, {9, 8, 7, 6});
      if (texture.loadImage(std::span(picture->data(), cut)).ok()) {
        EXPECT_EQ(texture.width(), whole.width());
        EXPECT_EQ(texture.height(), whole.height());
        EXPECT_TRUE(std::ranges::equal(texture.pixels(), whole.pixels()));
      } else {
        EXPECT_EQ(texture.width(), 1);
        EXPECT_EQ(texture.getPixel(0, 0), (platform::Rgba32{9, 8, 7, 6}));
      }
    }
  }
  for (size_t cut = 0; cut < gif.size(); ++cut) {
    auto r = platform::GifDecoder::decode(std::span(gif.data(), cut));
    EXPECT_FALSE(r.ok()) << "GIF cut at " << cut;
  }
}
