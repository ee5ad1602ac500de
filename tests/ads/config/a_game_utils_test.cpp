/*
 * Loads the cipher pass phrase from a temporary assets folder, once for each row of a table. An
 * optional build.json names the file, and config-pass.txt is used when there is no such setting. A
 * refused load has to report an error and leave the phrase already held untouched.
 */
#include "ads/config/a_game_utils.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

using namespace MxtAdSdk;
namespace fs = std::filesystem;

TEST(AGameUtils, CipherPassPhraseComesFromTheFileTheBuildSettingsName) {
  fs::path dir = fs::path(testing::TempDir()) / "pass-setting";
  fs::remove_all(dir);
  fs::create_directories(dir / "keys");
  auto write = [&](const fs::path& p, const std::string& text) { std::ofstream(dir / p, std::ios::binary) << text; };
  struct Case {
    std::string buildJson;  // empty: no build.json
    std::string file;       // relative to the assets folder
    std::string content;
    std::optional<std::string> phrase;  // none: refused
    std::string errorPart;
  };
  const std::string phrase = "Ab12Cd34Ef56Gh78";
  // A trailing line break is not part of the phrase. With "\n" in front of the phrase the first
  // line is empty, and that is refused rather than searched further.
  const Case cases[] = {
      {R"({"cipherPassFile": "keys/release.txt"})", "keys/release.txt", phrase + "\r\n", phrase, ""},
      {"", "config-pass.txt", phrase + "\n", phrase, ""},
      {R"({"scenes": []})", "config-pass.txt", phrase, phrase, ""},
      {R"({"cipherPassFile": "keys/absent.txt"})", "", "", std::nullopt, "keys/absent.txt"},
      {R"({"cipherPassFile": "keys/empty.txt"})", "keys/empty.txt", "\n" + phrase, std::nullopt, "no phrase"},
      {R"({"cipherPassFile": 7})", "", "", std::nullopt, "build.json"},
  };
  for (const auto& c : cases) {
    fs::remove(dir / "build.json");
    if (!c.buildJson.empty()) write("build.json", c.buildJson);
    if (!c.file.empty()) write(c.file, c.content);
    // A known earlier phrase shows whether a refused load changed anything.
    AGameUtils::setCipherPassword("Previous");
    auto error = AGameUtils::loadCipherPassword(dir.string());
    if (c.phrase) {
      EXPECT_FALSE(error) << *error;
      EXPECT_EQ(AGameUtils::Cipher_Passwords(), *c.phrase);
    } else {
      ASSERT_TRUE(error) << c.buildJson;
      EXPECT_NE(error->find(c.errorPart), std::string::npos) << *error;
      // The message may name the file but must not reveal the phrase.
      EXPECT_EQ(error->find(phrase), std::string::npos);
      EXPECT_EQ(AGameUtils::Cipher_Passwords(), "Previous");
    }
    if (!c.file.empty()) fs::remove(dir / c.file);
  }
  AGameUtils::setCipherPassword("");
  fs::remove_all(dir);
}
