/*
 * Decides whether an address may be opened and keeps a list of the outcomes. openUrl passes the
 * request through checkUrl, may turn a store link into a web page with storeWebPage and check that
 * too, then hands web addresses to the launcher when the desktop is enabled. Refused requests are
 * listed as well, so readers of opened_ must look at the outcome.
 */
#include "platform/services/android/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdio>
#include <thread>

#include "platform/core/log.h"

// POSIX leaves this declaration to the program; it passes our environment on to the child.
extern char** environ;

namespace platform {

namespace {
// Only s is lowered, so prefix must be given in lower case.
bool startsWith(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}
}  // namespace

UrlOpener::UrlOpener(Log& log, bool desktopEnabled, Launcher launcher)
    : log_(log), desktopEnabled_(desktopEnabled), launcher_(launcher ? std::move(launcher) : Launcher(spawnDetached)) {}

std::string UrlOpener::checkUrl(std::string_view url) {
  if (url.empty()) return "empty address";
  // Read as unsigned so that UTF-8 bytes from 0x80 up do not turn negative and count as control
  // characters.
  for (unsigned char c : url)
    if (c < 0x20 || c == 0x7f) return "control character in address";
  if (startsWith(url, "http://") || startsWith(url, "https://")) {
    auto rest = url.substr(url.find("//") + 2);
    if (rest.empty() || rest[0] == '/') return "no host in address";
    return {};
  }
  if (startsWith(url, "market://")) {
    // Only the bare prefixes are refused here; market links of other forms pass.
    for (std::string_view named :
         {std::string_view("market://details?id="), std::string_view("market://search?q=pub:")})
      if (startsWith(url, named) && url.size() == named.size()) return "store link names no app or developer";
    return {};
  }
  return "scheme not allowed (only http, https and market)";
}

std::string UrlOpener::storeWebPage(std::string_view url, std::string_view host) {
  struct Form {
    std::string_view link, page;
  };
  static constexpr Form kForms[] = {{"market://details?id=", "/store/apps/details?id="},
                                    {"market://search?q=pub:", "/store/apps/developer?id="}};
  for (const Form& f : kForms) {
    if (!startsWith(url, f.link)) continue;
    // Trailing slashes are dropped because the appended path begins with one.
    std::string page(host);
    while (!page.empty() && page.back() == '/') page.pop_back();
    page += f.page;
    // Encoding byte by byte keeps the name inside one query value: a space becomes %20 and &
    // becomes %26. Text that is already encoded is encoded again, so %20 turns into %2520.
    for (unsigned char c : url.substr(f.link.size())) {
      if (std::isalnum(c) || c == '.' || c == '_' || c == '-' || c == '~') {
        page += static_cast<char>(c);
      } else {
        char escaped[4];
        std::snprintf(escaped, sizeof escaped, "%%%02X", c);
        page += escaped;
      }
    }
    return page;
  }
  return {};
}

std::string UrlOpener::printable(std::string_view url) {
  std::string out;
  for (unsigned char c : url) {
    if (c < 0x20 || c == 0x7f) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

UrlOpener::Outcome UrlOpener::openUrl(std::string_view requested) {
  std::string problem = checkUrl(requested);
  std::string page = problem.empty() && !storeWebHost_.empty() ? storeWebPage(requested, storeWebHost_) : std::string();
  // url may view page, so page must stay alive and unchanged until the function returns.
  std::string_view url = page.empty() ? requested : std::string_view(page);
  // The host is configured separately, so the built page has to pass the same rules as a request.
  if (problem.empty() && !page.empty()) problem = checkUrl(url);
  std::string shown = printable(url);
  if (!problem.empty()) {
    log_.warning("OpenURL refused (" + problem + "): " + shown);
    opened_.push_back({std::string(url), Outcome::Rejected, problem});
    return Outcome::Rejected;
  }
  log_.info("OpenURL " + shown);
  bool web = !startsWith(url, "market://");
  if (web && desktopEnabled_) {
    if (launcher_({"xdg-open", std::string(url)})) {
      opened_.push_back({std::string(url), Outcome::HandedToDesktop, {}});
      return Outcome::HandedToDesktop;
    }
    // A failed launch falls through to Recorded, which wasOpened still counts as opened.
    log_.warning("OpenURL: the desktop opener could not be started");
  }
  opened_.push_back({std::string(url), Outcome::Recorded, {}});
  return Outcome::Recorded;
}

bool UrlOpener::wasOpened(std::string_view url) const {
  for (auto& o : opened_)
    if (o.url == url && o.outcome != Outcome::Rejected) return true;
  return false;
}

bool UrlOpener::spawnDetached(const std::vector<std::string>& argv) {
  if (argv.empty()) return false;
  std::vector<char*> args;
  // The pointers refer to argv's own strings, which must stay in place during the spawn; no shell
  // is involved, so characters such as & remain plain text.
  for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  // Success means only that the child was created; its exit status is collected below and dropped.
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
  // Reap the child when it ends so it never lingers as a zombie.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

}  // namespace platform
