// Events: handlers added or removed while the event is raised take effect from the next raise.
#include <gtest/gtest.h>

#include "platform/core/signal.h"

using platform::Signal;

TEST(Signal, ChangesDuringARaiseApplyFromTheNextOne) {
  Signal<int> event;
  std::vector<std::string> calls;
  Signal<int>::Id second = 0;
  event.add([&](int v) {
    calls.push_back("first " + std::to_string(v));
    event.remove(second);                                                      // removes a later handler
    event.add([&](int w) { calls.push_back("added " + std::to_string(w)); });  // joins next time
  });
  second = event.add([&](int v) { calls.push_back("second " + std::to_string(v)); });
  event.raise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1"})) << "a raise sees the list it began with";
  calls.clear();
  event.raise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "added 2"}));
  EXPECT_EQ(event.size(), 3u);
  event.clear();
  event.raise(3);
  EXPECT_TRUE(event.empty());
}
