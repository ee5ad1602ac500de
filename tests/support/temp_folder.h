#pragma once
// A fresh, empty folder under the test temp directory (a unique name, so test programs running
// in parallel never share one), removed with everything in it when the helper goes away.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace testsupport {

class TempFolder {
 public:
  explicit TempFolder(std::string_view prefix = "transporter-test") {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot create a temp folder from " << pattern;
    text_ = pattern;
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  const std::string& pathString() const { return text_; }
  // A path inside the folder.
  std::string file(std::string_view name) const { return text_ + "/" + std::string(name); }
  // Writes `bytes` to the file `name` in the folder; its path.
  std::string write(std::string_view name, std::string_view bytes) const {
    std::ofstream(file(name), std::ios::binary) << bytes;
    return file(name);
  }

 private:
  std::filesystem::path path_;
  std::string text_;
};

}  // namespace testsupport
