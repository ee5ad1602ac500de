/*
 * Finds the pass phrase file through build.json, takes its first line and stores it as the cipher
 * pass phrase. A failure comes back as a message, and the phrase held before stays in place.
 */
#include "ads/config/a_game_utils.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace MxtAdSdk {

std::optional<std::string> readPassPhraseFile(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read the pass phrase file " + path;
    return std::nullopt;
  }
  std::string phrase;
  std::getline(in, phrase);
  // getline removes only the line feed, so a file with CRLF line ends would otherwise give a
  // phrase with a carriage return at its end.
  if (!phrase.empty() && phrase.back() == '\r') phrase.pop_back();
  if (phrase.empty()) {
    error = "the pass phrase file " + path + " holds no phrase on its first line";
    return std::nullopt;
  }
  return phrase;
}

std::optional<std::string> AGameUtils::loadCipherPassword(const std::string& assetsDir) {
  namespace fs = std::filesystem;
  std::string file = "config-pass.txt";
  fs::path buildJson = fs::path(assetsDir) / "build.json";
  // A build.json that cannot be opened is no error and leaves the default name; one that does not
  // parse is an error.
  if (std::ifstream in(buildJson); in) {
    try {
      auto doc = nlohmann::json::parse(in);
      if (doc.contains("cipherPassFile")) file = doc.at("cipherPassFile").get<std::string>();
    } catch (const std::exception& e) {
      return buildJson.string() + ": \"cipherPassFile\" cannot be read: " + e.what();
    }
  }
  fs::path path = fs::path(file).is_absolute() ? fs::path(file) : fs::path(assetsDir) / file;
  std::string error;
  auto phrase = readPassPhraseFile(path.string(), error);
  if (!phrase) return error;
  cipherPassword_ = std::move(*phrase);
  return std::nullopt;
}

}  // namespace MxtAdSdk
