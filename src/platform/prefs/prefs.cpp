#include "platform/prefs/prefs.h"

namespace platform {

Prefs::Prefs(std::string path, Log* log) : path_(std::move(path)), log_(log) {}

int Prefs::getInt(std::string_view key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : fallback;
}

float Prefs::getFloat(std::string_view key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const float* v = std::get_if<float>(&it->second);
  return v ? *v : fallback;
}

std::string Prefs::getString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(fallback);
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : std::string(fallback);
}

void Prefs::setInt(std::string_view key, int value) { values_.insert_or_assign(std::string(key), value); }
void Prefs::setFloat(std::string_view key, float value) { values_.insert_or_assign(std::string(key), value); }
void Prefs::setString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
}
bool Prefs::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }
void Prefs::deleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}
void Prefs::deleteAll() { values_.clear(); }
bool Prefs::save() { return true; }
void Prefs::load() {}

}  // namespace platform
