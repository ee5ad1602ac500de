// The preferences file reader with arbitrary file contents. Properties:
//  - decoding never raises; a failed decode leaves the values untouched and says why; what
//    decodes re-encodes to a text that decodes to the same values;
//  - the store reading the file as its main copy, beside a good backup, holds the file's values
//    when it decodes and the backup's otherwise, and reports the damage;
//  - saving after that leaves a readable main copy and a readable backup: a damaged file never
//    replaces the good backup.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz_check.h"
#include "platform/core/log.h"
#include "platform/prefs/durable_file.h"
#include "platform/prefs/prefs.h"
#include "platform/prefs/prefs_codec.h"

using platform::PrefsCodec;
using platform::PrefsMap;

namespace {

// A temporary folder for the whole run, removed at exit.
struct TempFolder {
  std::string path;
  TempFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "fuzz-prefs-XXXXXX").string();
    FUZZ_CHECK(mkdtemp(tmpl.data()) != nullptr, "cannot create a temporary folder");
    path = tmpl;
  }
  ~TempFolder() { std::filesystem::remove_all(path); }
};

const std::string& folder() {
  static const TempFolder dir;
  return dir.path;
}

void writeFile(const std::string& path, std::string_view bytes) {
  std::string error;
  FUZZ_CHECK(platform::DurableFile::writeSynced(path, bytes, error), "cannot write " + path + ": " + error);
}

bool decodes(const std::string& path, PrefsMap& values) {
  std::string text, error;
  if (platform::DurableFile::read(path, text, error) != platform::DurableFile::ReadResult::Ok) return false;
  return PrefsCodec::decode(text, values, error);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);

  const PrefsMap sentinel = {{"kept", 7}, {"name", std::string("x")}};
  PrefsMap values = sentinel;
  std::string error;
  bool ok = FUZZ_NO_THROW("PrefsCodec::decode", PrefsCodec::decode(text, values, error));
  if (!ok) {
    FUZZ_CHECK(values == sentinel, "a failed decode changed the values");
    FUZZ_CHECK(!error.empty(), "a failed decode without a reason");
  } else {
    const std::string once = PrefsCodec::encode(values);
    PrefsMap again;
    FUZZ_CHECK(PrefsCodec::decode(once, again, error), "re-encoded values do not decode: " + error);
    FUZZ_CHECK(PrefsCodec::encode(again) == once, "re-encoding changes the values");
  }

  const std::string path = folder() + "/prefs.txt";
  for (const char* suffix : {"", ".bak", ".damaged", ".tmp"}) std::filesystem::remove(path + suffix);
  PrefsMap backupValues = {{"backup", 1}};
  writeFile(path + ".bak", PrefsCodec::encode(backupValues));
  writeFile(path, text);

  platform::Log log;
  auto& lines = log.capture();
  platform::Prefs prefs = FUZZ_NO_THROW("Prefs", platform::Prefs(path, &log));
  if (ok) {
    FUZZ_CHECK(prefs.keys().size() == values.size(), "the store does not hold the file's values");
  } else {
    FUZZ_CHECK(prefs.keys() == std::vector<std::string>{"backup"}, "the store does not hold the backup's values");
    FUZZ_CHECK(!lines.lines().empty(), "a damaged file was not reported");
  }
  prefs.setInt("written", 1);
  FUZZ_CHECK(prefs.save(), "save failed");
  PrefsMap mainAfter, backupAfter;
  FUZZ_CHECK(decodes(path, mainAfter) && mainAfter.count("written"), "the saved file does not read back");
  FUZZ_CHECK(decodes(path + ".bak", backupAfter), "the backup is no longer readable after a save");
  if (!ok) FUZZ_CHECK(backupAfter == backupValues, "a damaged file replaced the good backup");
  return 0;
}
