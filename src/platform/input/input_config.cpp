/*
 * Reads the input configuration from JSON text into lists of axes and buttons, and stops at the
 * first mistake with an InputConfigError that names file and line. load fetches the text and hands
 * it to parse, which walks the tree and leaves the checking of single values to Reader. Each value
 * travels with its JSON pointer, such as "/axes/0/dead", from which the line map finds the line to
 * report. The result is returned only when the whole text has passed.
 */
#include "platform/input/input_config.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/json_line_map.h"

namespace platform {

namespace {

using Json = nlohmann::json;

// Holds references only, so the file name and line map must outlive it; in parse both do.
struct Reader {
  const std::string& file;
  const JsonLineMap& lines;

  [[noreturn]] void fail(const std::string& pointer, const std::string& what) const {
    throw InputConfigError(file + ":" + std::to_string(lines.lineOf(pointer)) + ": " + what);
  }

  // Accepts one key name or a list of them, in the order given. An empty list is valid and yields
  // no keys; None is refused even if its name is recognised.
  std::vector<KeyCode> keys(const Json& j, const std::string& pointer, const std::string& where,
                            const char* field) const {
    std::vector<KeyCode> out;
    auto one = [&](const Json& k, const std::string& at) {
      if (!k.is_string()) fail(at, where + ": field '" + field + "': expected a key name");
      auto code = keyCodeFromName(k.get<std::string>());
      if (!code || *code == KeyCode::None)
        fail(at, where + ": field '" + field + "': unknown key '" + k.get<std::string>() + "'");
      out.push_back(*code);
    };
    if (j.is_array()) {
      // In a list the pointer gets the element's index, so an error leads to the wrong key itself
      // and not to the start of the list.
      for (size_t i = 0; i < j.size(); ++i) one(j[i], pointer + "/" + std::to_string(i));
    } else {
      one(j, pointer);
    }
    return out;
  }

  float number(const Json& j, const std::string& pointer, const std::string& where, const char* field) const {
    // The type is tested first, since get<double> would throw the library's own exception on a
    // string. Zero is allowed.
    if (!j.is_number() || j.get<double>() < 0)
      fail(pointer, where + ": field '" + field + "': expected a number of at least 0");
    return j.get<float>();
  }

  bool boolean(const Json& j, const std::string& pointer, const std::string& where, const char* field) const {
    // Strict: 0, 1 or "true" in quotes are refused.
    if (!j.is_boolean()) fail(pointer, where + ": field '" + field + "': expected true or false");
    return j.get<bool>();
  }

  // Also checks that the entry is an object, so callers can loop over its fields once this has
  // returned.
  std::string name(const Json& entry, const std::string& pointer, const char* kind) const {
    if (!entry.is_object()) fail(pointer, std::string("expected an object for each ") + kind);
    auto it = entry.find("name");
    if (it == entry.end() || !it->is_string() || it->get<std::string>().empty())
      fail(pointer, std::string(kind) + " without a name");
    return it->get<std::string>();
  }
};

}  // namespace

InputConfig InputConfig::parse(std::string_view text, const std::string& file) {
  Json root;
  try {
    root = Json::parse(text);
  } catch (const Json::parse_error& e) {
    // Text that does not parse has no tree to point into, so the line comes from the byte offset
    // at which the parser stopped.
    throw InputConfigError(file + ":" + std::to_string(JsonLineMap::lineAtOffset(text, e.byte)) + ": not valid JSON (" +
                           e.what() + ")");
  }
  JsonLineMap lines(text);
  Reader r{file, lines};
  if (!root.is_object()) r.fail("", "expected an object with \"axes\" and \"buttons\"");

  InputConfig config;
  // Unknown fields are errors at each level, so a misspelt "button" is reported and not silently
  // ignored.
  for (auto& [key, value] : root.items())
    if (key != "axes" && key != "buttons") r.fail("/" + key, "unknown field '" + key + "'");

  // Axes and buttons share one set of names: an axis "Fire" and a button "Fire" together are
  // refused. An entry is checked before it is added, so it never meets itself.
  auto seen = [&](const std::string& name) {
    for (auto& a : config.axes)
      if (a.name == name) return true;
    for (auto& b : config.buttons)
      if (b.name == name) return true;
    return false;
  };

  // A missing list is fine and leaves no axes; one that is present must be an array, even for a
  // single axis.
  if (auto it = root.find("axes"); it != root.end()) {
    if (!it->is_array()) r.fail("/axes", "field 'axes': expected a list");
    for (size_t i = 0; i < it->size(); ++i) {
      const Json& e = (*it)[i];
      std::string at = "/axes/" + std::to_string(i);
      InputAxisConfig axis;
      // Read before the other fields, wherever it stands in the object, because their error
      // messages quote it.
      axis.name = r.name(e, at, "axis");
      std::string where = "axis '" + axis.name + "'";
      if (seen(axis.name)) r.fail(at, where + ": defined twice");
      // Fields that are left out keep the defaults of InputAxisConfig.
      for (auto& [key, value] : e.items()) {
        std::string p = at + "/" + key;
        if (key == "name") continue;
        if (key == "positive") axis.positive = r.keys(value, p, where, "positive");
        else if (key == "negative") axis.negative = r.keys(value, p, where, "negative");
        else if (key == "sensitivity") axis.sensitivity = r.number(value, p, where, "sensitivity");
        else if (key == "gravity") axis.gravity = r.number(value, p, where, "gravity");
        else if (key == "dead") axis.dead = r.number(value, p, where, "dead");
        else if (key == "snap") axis.snap = r.boolean(value, p, where, "snap");
        else if (key == "invert") axis.invert = r.boolean(value, p, where, "invert");
        else r.fail(p, where + ": unknown field '" + key + "'");
      }
      config.axes.push_back(std::move(axis));
    }
  }
  // Runs after the axes, so a name used in both lists is reported at the button.
  if (auto it = root.find("buttons"); it != root.end()) {
    if (!it->is_array()) r.fail("/buttons", "field 'buttons': expected a list");
    for (size_t i = 0; i < it->size(); ++i) {
      const Json& e = (*it)[i];
      std::string at = "/buttons/" + std::to_string(i);
      InputButtonConfig button;
      button.name = r.name(e, at, "button");
      std::string where = "button '" + button.name + "'";
      if (seen(button.name)) r.fail(at, where + ": defined twice");
      for (auto& [key, value] : e.items()) {
        std::string p = at + "/" + key;
        if (key == "name") continue;
        if (key == "keys") button.keys = r.keys(value, p, where, "keys");
        else r.fail(p, where + ": unknown field '" + key + "'");
      }
      config.buttons.push_back(std::move(button));
    }
  }
  return config;
}

InputConfig InputConfig::load(const std::string& path) {
  // Binary mode keeps the bytes as they are on disk, without newline translation.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw InputConfigError(path + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  // The path doubles as the file name at the head of each parse error.
  return parse(text.str(), path);
}

}  // namespace platform
