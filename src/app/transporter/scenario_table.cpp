/*
 * Keeps the registered setup keys, steps and expectations in one shared table, finds them by key
 * and prints them as help text. Registration objects fill it through the add overloads, which
 * throw on a repeated key. Steps and expectations share one key space and one list of modifiers,
 * and stepKind uses that list to find the key that names a step. Lookups return pointers into
 * vectors that grow, so entries must all be added before such a pointer is kept.
 */
#include "app/transporter/scenario_table.h"

#include <algorithm>
#include <stdexcept>

namespace app {

using nlohmann::json;

namespace {

// Returns null when no key matches. The pointer stays valid only until the next entry is added to
// that vector, which may move its elements.
template <class Entry>
const Entry* findEntry(const std::vector<Entry>& entries, std::string_view key) {
  for (const Entry& e : entries)
    if (e.key == key) return &e;
  return nullptr;
}

// Sorts a list of pointers taken by value, so the help is alphabetical while the table keeps its
// registration order.
template <class Entry>
void appendSection(std::string& out, const char* title, std::vector<const Entry*> entries) {
  std::sort(entries.begin(), entries.end(), [](const Entry* a, const Entry* b) { return a->key < b->key; });
  out += title;
  out += "\n";
  for (const Entry* e : entries) {
    out += "  " + e->form + "\n";
    out += "      " + e->description + "\n";
  }
}

template <class Entry>
std::vector<const Entry*> pointers(const std::vector<Entry>& entries) {
  std::vector<const Entry*> out;
  for (const Entry& e : entries) out.push_back(&e);
  return out;
}

}  // namespace

ScenarioTable& ScenarioTable::instance() {
  // Built on the first call, so registrations in any source file can use it whatever order their
  // constants are initialised in.
  static ScenarioTable table;
  return table;
}

void ScenarioTable::add(ScenarioSetupKey entry) {
  if (setupKey(entry.key)) throw std::logic_error("the scenario setup key '" + entry.key + "' is registered twice");
  setupKeys_.push_back(std::move(entry));
}

void ScenarioTable::add(ScenarioStep entry) {
  // Both lists are searched because either kind can stand as an entry of "steps", where a shared
  // key would be ambiguous.
  if (step(entry.key) || expectation(entry.key))
    throw std::logic_error("the scenario step '" + entry.key + "' is registered twice");
  // Must come before the move below, which leaves entry without its modifiers. Each modifier is
  // stored once, however many entries name it.
  for (const std::string& m : entry.modifiers)
    if (!isModifier(m)) modifiers_.push_back(m);
  steps_.push_back(std::move(entry));
}

void ScenarioTable::add(ScenarioExpectation entry) {
  // rfind from position 0 can match only at the very start, so "my_expect_x" is refused.
  if (entry.key.rfind("expect_", 0) != 0)
    throw std::logic_error("the scenario expectation '" + entry.key + "' does not start with expect_");
  if (step(entry.key) || expectation(entry.key))
    throw std::logic_error("the scenario expectation '" + entry.key + "' is registered twice");
  for (const std::string& m : entry.modifiers)
    if (!isModifier(m)) modifiers_.push_back(m);
  expectations_.push_back(std::move(entry));
}

const ScenarioSetupKey* ScenarioTable::setupKey(std::string_view key) const { return findEntry(setupKeys_, key); }
const ScenarioStep* ScenarioTable::step(std::string_view key) const { return findEntry(steps_, key); }
const ScenarioExpectation* ScenarioTable::expectation(std::string_view key) const {
  return findEntry(expectations_, key);
}

// Modifiers are not tied to the entry that declared them: "within", declared by "until", counts as
// a modifier beside any key.
bool ScenarioTable::isModifier(std::string_view key) const {
  return std::find(modifiers_.begin(), modifiers_.end(), key) != modifiers_.end();
}

std::string ScenarioTable::help() const {
  std::string out =
      "A scenario (tests/scenarios/*.json) is {\"name\": ..., \"setup\": {...}, \"steps\": [...]}; a failed step\n"
      "stops the run. PATH is an object path (\"Canvas/Dialog/Start\"), \"#Tag\" (the first active object\n"
      "with the tag) or \"@Type\" (the first object carrying that component). A dotted FIELD walks through\n"
      "references and lists (\"cars.3.active\", \"target.position\"); at an object it reads its active,\n"
      "activeSelf, activeInHierarchy, name, tag, layer, position, localPosition, eulerAngles or rotation,\n"
      "or one of its components by type.\n\n";
  appendSection(out, "Setup keys:", pointers(setupKeys_));
  out += "\n";
  appendSection(out, "Steps:", pointers(steps_));
  out += "\n";
  appendSection(out,
                "Expectations (each is a step of its own, and the condition of \"until\"):", pointers(expectations_));
  return out;
}

std::string stepKind(const json& step) {
  std::string kind;
  if (!step.is_object()) return kind;
  const ScenarioTable& table = ScenarioTable::instance();
  for (auto& [key, value] : step.items()) {
    if (table.isModifier(key)) continue;
    // A second key that is no modifier makes the step ambiguous. {"key": "W", "state": "down"}
    // gives "key", while {"click": "A", "frames": 1} gives an empty text.
    if (!kind.empty()) return {};
    kind = key;
  }
  return kind;
}

// Quotes inside a text are shown as they are, not escaped as dump() would do.
std::string describeValue(const json& j) { return j.is_string() ? "\"" + j.get<std::string>() + "\"" : j.dump(); }

}  // namespace app
