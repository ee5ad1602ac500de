/*
 * Runs the desktop versions of four Android services: an installed-package lookup fed from JSON
 * settings, a URL opener that filters addresses, a dialog that opens a link, and a full-screen
 * movie timer. The opener tests pass in a launcher that only records argument lists, while the
 * spawn test starts a real process. The dialog test joins two services, because pressing Ok goes
 * through the same UrlOpener whose record is then read back. Movies move on through advance(), so
 * no test waits for real playback.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "../../support/temp_folder.h"
#include "platform/core/log.h"
#include "platform/services/android/movie_player.h"
#include "platform/services/android/settings_package_manager.h"
#include "platform/services/android/system_dialog.h"
#include "platform/services/android/url_opener.h"

namespace platform {
namespace {

TEST(PackageManager, InstalledPackagesComeFromSettings) {
  std::string problems;
  // One usable id is followed by a number at index 1 and an empty string at index 2. Bad entries
  // are reported by index and skipped, so they do not cost the good entry at index 0.
  SettingsPackageManager pm(nlohmann::json::parse(R"({"installedPackages": ["com.maker.game2", 7, ""]})"), &problems);
  const PackageManager& iface = pm;
  EXPECT_TRUE(iface.isInstalled("com.maker.game2"));
  EXPECT_FALSE(iface.isInstalled("com.maker.game3"));
  EXPECT_FALSE(iface.isInstalled(""));
  EXPECT_NE(problems.find("installedPackages[1]"), std::string::npos) << problems;
  EXPECT_NE(problems.find("installedPackages[2]"), std::string::npos) << problems;
  // Settings without the key mean that nothing is installed, and the problems pointer may be left
  // out.
  EXPECT_FALSE(SettingsPackageManager(nlohmann::json::object()).isInstalled("com.maker.game2"));
}

// Records each argument list and reports success. The lambda holds this, so a Launches object has
// to outlive the opener using it; the tests declare it first.
struct Launches {
  std::vector<std::vector<std::string>> calls;
  UrlOpener::Launcher launcher() {
    return [this](const std::vector<std::string>& argv) {
      calls.push_back(argv);
      return true;
    };
  }
};

TEST(UrlOpener, WebLinksGoToTheDesktopOpenerAsOneArgumentStoreLinksAreOnlyRecorded) {
  Log log;
  auto& capture = log.capture();
  Launches launches;
  UrlOpener urls(log, /*desktopEnabled=*/true, launches.launcher());

  // The address holds an ampersand, a semicolon and spaces, all of which mean something to a
  // shell, so it is compared whole as the one argument after the program name.
  const std::string web = "https://store.example.com/store/apps/details?id=com.a.b&x=1;rm -rf ~";
  EXPECT_EQ(urls.openUrl(web), UrlOpener::Outcome::HandedToDesktop);
  ASSERT_EQ(launches.calls.size(), 1u);
  EXPECT_EQ(launches.calls[0], (std::vector<std::string>{"xdg-open", web}));
  EXPECT_EQ(urls.openUrl("market://details?id=com.a.b"), UrlOpener::Outcome::Recorded);
  EXPECT_EQ(launches.calls.size(), 1u) << "store links are never handed on";
  EXPECT_TRUE(urls.wasOpened("market://details?id=com.a.b"));
  EXPECT_TRUE(capture.contains("OpenURL market://details?id=com.a.b"));

  // The switch works at run time: the web link is still recorded, and the launch count stays at 1.
  urls.setDesktopEnabled(false);
  EXPECT_EQ(urls.openUrl("http://example.com/"), UrlOpener::Outcome::Recorded);
  EXPECT_EQ(launches.calls.size(), 1u);
}

TEST(UrlOpener, RefusesOtherSchemesAndControlCharactersSayingWhy) {
  struct Case {
    std::string url;
    const char* reason;
  };
  // Reasons are matched as fragments of the stored text. The last two rows have an allowed scheme
  // but an empty value after "id=" and "pub:".
  const Case cases[] = {
      {"javascript:alert(1)", "scheme not allowed"},
      {"file:///etc/passwd", "scheme not allowed"},
      {"-https://example.com", "scheme not allowed"},
      {"https://example.com/\nInjected log line", "control character"},
      {"market://details?id=a\rb", "control character"},
      {"https:///path-only", "no host"},
      {"", "empty address"},
      {"market://details?id=", "names no app"},
      {"market://search?q=pub:", "names no app"},
  };
  Log log;
  auto& capture = log.capture();
  Launches launches;
  UrlOpener urls(log, true, launches.launcher());
  for (auto& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(urls.openUrl(c.url), UrlOpener::Outcome::Rejected);
    // A refused address still gets an entry in opened(), so back() is the one just made, yet
    // wasOpened() must say no for it.
    EXPECT_NE(urls.opened().back().reason.find(c.reason), std::string::npos) << urls.opened().back().reason;
    EXPECT_FALSE(urls.wasOpened(c.url));
  }
  EXPECT_TRUE(launches.calls.empty());
  // The newline is logged as the four characters \x0A, so an address cannot start a log line of
  // its own.
  EXPECT_TRUE(
      capture.contains("OpenURL refused (control character in address): https://example.com/\\x0AInjected log line"));
  for (auto& line : capture.lines()) EXPECT_EQ(line.find('\n'), std::string::npos);
}

TEST(UrlOpener, SpawnPassesTheArgumentUntouchedWithoutAShell) {
  testsupport::TempFolder folder("spawn");
  const std::filesystem::path& dir = folder.path();
  // A file with exactly this name, including the space, semicolon and dollar sign, appears only if
  // touch received the argument unparsed.
  std::string name = (dir / "a b;touch injected$(id)").string();
  ASSERT_TRUE(UrlOpener::spawnDetached({"touch", name}));
  // The child runs on its own, so the test polls: 200 tries of 10 ms give it about two seconds.
  for (int i = 0; i < 200 && !std::filesystem::exists(name); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(std::filesystem::exists(name));
  EXPECT_FALSE(std::filesystem::exists(dir / "injected"));
  EXPECT_FALSE(UrlOpener::spawnDetached({"/nonexistent/opener", "x"}));
}

TEST(SystemDialog, OkOpensTheLinkThenCompletesWithZeroCancelWithTwo) {
  Log log;
  Launches launches;
  UrlOpener urls(log, false, launches.launcher());
  SystemDialog dialog(urls);
  std::vector<std::string> order;
  // The event text notes whether the opener already has an entry, which is how the test sees that
  // the link opens before completion is announced.
  dialog.completed.add(
      [&](int r) { order.push_back("event " + std::to_string(r) + (urls.opened().empty() ? "" : " after open")); });

  EXPECT_FALSE(dialog.pressOk()) << "no dialog open";
  dialog.show({"New game", "Try it", "Ok", "Cancel", "https://store.example.com/store/apps/details?id=com.x"},
              [&](int r) { order.push_back("callback " + std::to_string(r)); });
  ASSERT_TRUE(dialog.isOpen());
  EXPECT_EQ(dialog.content()->okCaption, "Ok");
  EXPECT_TRUE(dialog.pressOk());
  EXPECT_FALSE(dialog.isOpen());
  EXPECT_EQ(order, (std::vector<std::string>{"callback 0", "event 0 after open"}));
  EXPECT_TRUE(urls.wasOpened("https://store.example.com/store/apps/details?id=com.x"));

  order.clear();
  dialog.show({"t", "m", "Ok", "Cancel", "https://x.example.com/"});
  EXPECT_TRUE(dialog.pressCancel());
  // No callback was given this time, so only the event fires. Its "after open" comes from the
  // entry left by the earlier Ok press.
  EXPECT_EQ(order, (std::vector<std::string>{"event 2 after open"}));
  EXPECT_EQ(urls.opened().size(), 1u) << "cancel opens nothing";
}

TEST(MoviePlayer, BlackOverlayForTheMovieLengthOrUntilATouch) {
  Log log;
  MoviePlayer movies(log, {{"loading.mp4", 3.0}});
  std::vector<bool> endings;
  movies.playFullScreenMovie("loading.mp4", [&](bool cancelled) { endings.push_back(cancelled); });
  EXPECT_TRUE(movies.isPlaying());
  EXPECT_EQ(movies.length(), 3.0);
  // The steps of 2.9 and 0.1 add up to the 3.0 s length, and the movie must be over on reaching
  // it, not one step later.
  movies.advance(2.9);
  EXPECT_TRUE(movies.isPlaying());
  movies.advance(0.1);
  EXPECT_FALSE(movies.isPlaying());

  movies.playFullScreenMovie("loading.mp4", [&](bool cancelled) { endings.push_back(cancelled); });
  movies.advance(1.0);
  EXPECT_TRUE(movies.touch());
  EXPECT_FALSE(movies.isPlaying());
  EXPECT_FALSE(movies.touch()) << "a touch with nothing playing does nothing";
  // The flag is false for the movie that ran out and true for the one ended by a touch; the second
  // touch adds no entry.
  EXPECT_EQ(endings, (std::vector<bool>{false, true}));
  EXPECT_EQ(movies.lengthOf("intro.mp4"), MoviePlayer::kDefaultLength);
}

}  // namespace
}  // namespace platform
