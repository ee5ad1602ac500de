#pragma once
// How long this process has been running, from its start as the kernel records it (so the
// loading of the program and its static set-up count too). Linux; -1 where it cannot be read.
namespace app {

double secondsSinceProcessStart();

}  // namespace app
