#pragma once
// Checks of the properties a fuzz target asserts. A failed check prints what was wrong and
// aborts, which libFuzzer reports as a finding and saves the input for.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

namespace fuzzcheck {

[[noreturn]] inline void fail(std::string_view what, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: property violated: %.*s\n", file, line, static_cast<int>(what.size()), what.data());
  std::abort();
}

// Runs fn; any exception escaping it is a finding (callers must never see one).
template <class Fn>
auto noThrow(std::string_view what, Fn&& fn, const char* file, int line) -> decltype(fn()) {
  try {
    return fn();
  } catch (const std::exception& e) {
    fail(std::string(what) + " raised: " + e.what(), file, line);
  } catch (...) {
    fail(std::string(what) + " raised a non-standard exception", file, line);
  }
}

// Splits the input at the first NUL byte: the part before it and the part after it.
inline std::pair<std::string_view, std::string_view> splitAtNul(std::string_view data) {
  size_t nul = data.find('\0');
  if (nul == std::string_view::npos) return {std::string_view(), data};
  return {data.substr(0, nul), data.substr(nul + 1)};
}

}  // namespace fuzzcheck

#define FUZZ_CHECK(cond, what)                                \
  do {                                                        \
    if (!(cond)) ::fuzzcheck::fail(what, __FILE__, __LINE__); \
  } while (0)
#define FUZZ_NO_THROW(what, ...) \
  ::fuzzcheck::noThrow(          \
      what, [&] { return __VA_ARGS__; }, __FILE__, __LINE__)
