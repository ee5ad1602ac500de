// The persistent and streaming-assets folders: name checks, durable writes, both platforms.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "net_fixture.h"
#include "platform/core/data_paths.h"
#include "platform/core/world_options.h"

using namespace platform;
using namespace nettest;

namespace {

// Runs DataPaths both through its static checkFileName, writeFile and readFile and through the
// instance a World builds from its options, settings and environment. Results come back as strings
// or result objects, and an empty error string means success. asBytes only views its string, so a
// literal passed to it lives just long enough, until the end of the call's full expression. Tests
// that use a World declare their temporary folder first, so the World is destroyed before the
// folder. The data folder is created on first use, which fixes where the checks on it stand.
std::span<const uint8_t> asBytes(const std::string& s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// The iteration order of a folder is unspecified, so the names are sorted to compare with a fixed
// list. Subfolders appear by name, but their contents do not.
std::vector<std::string> filesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

WorldOptions withData(const std::string& dataDir, nlohmann::json settings = nlohmann::json::object()) {
  WorldOptions o = testOptions(std::move(settings));
  o.dataDir = dataDir;
  return o;
}

TEST(DataPaths, FileNames) {
  struct Case {
    std::string name;
    const char* why;  // empty: accepted
  };
  // Only the exact names "." and ".." count as folders, so "..png" passes. The length limit is
  // inclusive: 255 bytes pass, 256 do not. A backslash counts as a separator as well as a slash.
  // The NUL case gives its length, 5 + 1 + 4 = 10, because a plain literal would stop at "a.png",
  // an acceptable name.
  const std::vector<Case> cases = {
      {"com.studio.racer.png", ""},
      {"com.studio.racer%fullinster.png", ""},
      {"com.studio.racer_gif_11.png", ""},
      {"_gif_.txt", ""},
      {"..png", ""},
      {std::string(255, 'a'), ""},
      {"", "empty file name"},
      {".", "file name refers to a folder"},
      {"..", "file name refers to a folder"},
      {"../prefs.txt", "file name contains a path separator"},
      {"/etc/passwd", "file name contains a path separator"},
      {"icons/a.png", "file name contains a path separator"},
      {"..\\a.png", "file name contains a path separator"},
      {std::string("a.png\0.txt", 10), "file name contains a NUL byte"},
      {std::string(256, 'a'), "file name is 256 bytes long (at most 255)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DataPaths::checkFileName(c.name), c.why);
  }
}

TEST(DataPaths, RefusedNamesWriteNothing) {
  TempFolder root;
  std::string data = root.file("data");
  World world(withData(data));
  DataPaths& paths = world.system<DataPaths>();
  // Everything below depends on this folder: joined to it, "../escaped.png" would land beside it
  // in root, which is where the test looks for a stray file.
  ASSERT_EQ(paths.persistentDataPath(), data);

  PathResult p = paths.persistentFile("../escaped.png");
  EXPECT_FALSE(p.ok());
  // The path stays empty on refusal, so a caller that skips the error has no usable location.
  EXPECT_EQ(p.path, "");
  EXPECT_EQ(p.error, "refused persistent file name \"../escaped.png\": file name contains a path separator");
  // The write gives the same message as the lookup, so both apply the same name rule.
  EXPECT_EQ(paths.writePersistentFile("../escaped.png", asBytes("x")), p.error);
  EXPECT_FALSE(std::filesystem::exists(root.file("escaped.png")));
  // A yes-or-no query has no room for an error, so a refused name reads as absent.
  EXPECT_FALSE(paths.persistentFileExists("../data/x"));

  std::string good = paths.writePersistentFile("com.studio.racer.png", asBytes("png bytes"));
  EXPECT_EQ(good, "");
  EXPECT_TRUE(paths.persistentFileExists("com.studio.racer.png"));
  EXPECT_EQ(paths.readPersistentFile("com.studio.racer.png").text(), "png bytes");
}

TEST(DataPaths, DurableWriteReplacesWholeAndLeavesNoTemporaries) {
  TempFolder folder;
  // The old content is far longer than the new three bytes, so an overwrite in place without
  // truncation would leave a visible tail.
  std::string path = folder.write("icon.png", std::string(5000, 'o'));
  EXPECT_EQ(DataPaths::writeFile(path, asBytes("new")), "");
  EXPECT_EQ(readAll(path), "new");
  EXPECT_EQ(filesIn(folder.pathString()), std::vector<std::string>{"icon.png"});

  // A write that cannot land keeps the old file and cleans up after itself.
  std::filesystem::create_directory(folder.file("taken"));
  // A plain file cannot be renamed over a folder, so this write gets as far as its last step and
  // fails there.
  std::filesystem::path blocker = folder.file("taken/inside");
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // failing write starts.
  std::ofstream(blocker) << "keep";
  std::string err = DataPaths::writeFile(folder.file("taken"), asBytes("lost"));
  // The message names the step that failed; the system's own reason after it is not pinned down.
  EXPECT_NE(err.find("cannot write file " + folder.file("taken") + " (rename)"), std::string::npos) << err;
  EXPECT_EQ(readAll(blocker), "keep");
  // The listing would show a temporary file left behind by the failed rename.
  EXPECT_EQ(filesIn(folder.pathString()), (std::vector<std::string>{"icon.png", "taken"}));

  // Missing parent folders are not created by writeFile. This failure comes before the rename, so
  // the message carries no step name.
  err = DataPaths::writeFile(folder.file("no-such-folder/a.png"), asBytes("x"));
  EXPECT_EQ(err, "cannot write file " + folder.file("no-such-folder/a.png") + ": No such file or directory");
}

TEST(DataPaths, PersistentFolderSources) {
  TempFolder root;
  // Neither env nor env/data exists yet, so creating the folder has to make the parent too.
  std::string fromEnv = root.file("env/data");
  ::setenv("TRANSPORTER_DATA_DIR", fromEnv.c_str(), 1);
  {
    World world(testOptions());
    DataPaths& paths = world.system<DataPaths>();
    EXPECT_FALSE(std::filesystem::exists(fromEnv));  // created on first use only
    EXPECT_EQ(paths.persistentDataPath(), fromEnv);
    EXPECT_TRUE(std::filesystem::is_directory(fromEnv));
    // The static default follows the environment variable without needing a World.
    EXPECT_EQ(DataPaths::defaultPersistentDataPath(), fromEnv);
  }
  ::unsetenv("TRANSPORTER_DATA_DIR");
  // With neither an option nor the variable there is no folder at all: the path is empty and
  // writes return an error.
  World world(testOptions());
  DataPaths& paths = world.system<DataPaths>();
  EXPECT_EQ(paths.persistentDataPath(), "");
  EXPECT_EQ(paths.writePersistentFile("a.png", asBytes("x")), "no persistent data folder for \"a.png\"");

  // A regular file already holds the folder's path, so the folder cannot be created.
  std::string blocker = root.write("blocker", "a file where the folder should be");
  World blocked(withData(blocker));
  // Capturing starts before the path is first asked for, since that request is what tries to
  // create the folder and logs the failure.
  blocked.log().capture();
  EXPECT_EQ(blocked.system<DataPaths>().persistentDataPath(), "");
  const auto& lines = blocked.log().capture().lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
    // Searching backwards from position 0 makes this a prefix test; the system's reason after the
    // colon is left open.
    return l.rfind("cannot create the persistent data folder " + blocker + ": ", 0) == 0;
  }));
}

TEST(DataPaths, StreamingAssetsOnBothPlatforms) {
  TempFolder assets;
  assets.write("UserDetails.xml", "packed document");
  for (const char* platformName : {"android", "desktop"}) {
    SCOPED_TRACE(platformName);
    World world(testOptions({{"platform", platformName}, {"streamingAssetsPath", assets.pathString()}}));
    DataPaths& paths = world.system<DataPaths>();
    WebClient& web = world.system<WebClient>();
    bool android = std::string(platformName) == "android";
    std::string base = paths.streamingAssetsPath();
    EXPECT_EQ(base, android ? "jar:file://" + assets.pathString() : assets.pathString());
    EXPECT_EQ(paths.streamingAssetsFolder(), assets.pathString());

    // The web request on the path works on both platforms; a plain file read only off Android,
    // as on a device, where the folder lies inside the app package.
    EXPECT_EQ(fetch(web, base + "/UserDetails.xml").text(), "packed document");
    // readFile takes its argument as a disk path, so the Android form with its prefix names no
    // file.
    EXPECT_EQ(DataPaths::readFile(base + "/UserDetails.xml").ok(), !android);
    if (!android) {
      // The base is already absolute here, so the address has four slashes after "file:", a form
      // that has to work too.
      EXPECT_EQ(fetch(web, "file:///" + base + "/UserDetails.xml").text(), "packed document");
    }
  }
}

TEST(DataPaths, StreamingAssetsDefaultsToTheAssetsFolder) {
  TempFolder assets;
  WorldOptions o = testOptions({{"platform", "desktop"}});
  // Without a streamingAssetsPath setting the path is derived from assetsDir. The subfolder does
  // not exist here, so the path is given without requiring it.
  o.assetsDir = assets.pathString();
  World world(o);
  EXPECT_EQ(world.system<DataPaths>().streamingAssetsPath(), assets.pathString() + "/StreamingAssets");
}

}  // namespace
