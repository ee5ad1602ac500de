// Kills a process that saves the store over and over at random moments and checks that every
// kill leaves the last completed save (or the one in flight) readable and consistent.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>

#include "platform/core/log.h"
#include "platform/prefs/prefs.h"
#include "temp_folder.h"

namespace platform {
namespace {

std::string textFor(int counter) { return "saved\n\"" + std::to_string(counter) + "\"\\"; }

// Runs in the child: saves forever, reporting each completed save's counter through the pipe.
[[noreturn]] void saveForever(const std::string& path, int reportFd) {
  Prefs prefs(path);
  int counter = prefs.getInt("counter");
  for (;;) {
    ++counter;
    prefs.setInt("counter", counter);
    prefs.setInt("double", counter * 2);
    prefs.setFloat("half", static_cast<float>(counter) * 0.5f);
    prefs.setString("text", textFor(counter));
    if (!prefs.save()) ::_exit(2);
    if (::write(reportFd, &counter, sizeof counter) != static_cast<ssize_t>(sizeof counter)) ::_exit(3);
  }
}

// The last counter the child reported before it died.
int lastReported(int readFd, int previous) {
  int last = previous;
  int value = 0;
  size_t have = 0;
  char* bytes = reinterpret_cast<char*>(&value);
  for (;;) {
    const ssize_t n = ::read(readFd, bytes + have, sizeof value - have);
    if (n <= 0) break;
    have += static_cast<size_t>(n);
    if (have == sizeof value) {
      last = value;
      have = 0;
    }
  }
  return last;
}

TEST(PrefsDurability, KillDuringSavesLeavesTheLastCompletedSaveReadable) {
  TempFolder folder;
  const std::string path = folder.file("prefs.txt");
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> delayMicros(0, 3000);
  int completed = 0;  // the last save the child reported as done
  int kills = 0;
  for (int round = 0; round < 80; ++round) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      saveForever(path, fds[1]);
    }
    ::close(fds[1]);
    // Let the child get going (two saves done, so it is inside its save loop), then kill it at a
    // random moment. Waiting for the reports keeps the test independent of the machine's speed.
    for (int report = 0; report < 2; ++report)
      ASSERT_EQ(::read(fds[0], &completed, sizeof completed), static_cast<ssize_t>(sizeof completed));
    ::usleep(static_cast<useconds_t>(delayMicros(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with status " << WEXITSTATUS(status)
                                     << " (a save failed)";
    ++kills;
    completed = lastReported(fds[0], completed);
    ::close(fds[0]);

    Log log;
    log.capture();
    Prefs prefs(path, &log);
    const int counter = prefs.getInt("counter");
    SCOPED_TRACE("round " + std::to_string(round) + ", counter " + std::to_string(counter));
    // The save in flight when the child died may or may not have landed; nothing older may win.
    ASSERT_GE(counter, completed);
    ASSERT_LE(counter, completed + 1);
    if (counter > 0) {
      EXPECT_EQ(prefs.getInt("double"), counter * 2);
      EXPECT_EQ(prefs.getFloat("half"), static_cast<float>(counter) * 0.5f);
      EXPECT_EQ(prefs.getString("text"), textFor(counter));
    }
    // A kill between the two renames leaves only the backup; nothing is ever damaged.
    for (const std::string& line : log.capture().lines()) {
      EXPECT_EQ(line, "Prefs: " + path + " is missing; using the backup " + path + ".bak");
    }
    completed = counter;
  }
  EXPECT_EQ(kills, 80);
  EXPECT_GE(completed, 2 * kills) << "the child completes saves between kills";
}

}  // namespace
}  // namespace platform
