#pragma once
// The configuration store as JSON, field by field under the exact field names, and the
// setting of one field by its dotted name ("ZorvikAds.RatePanelMainD"), for the maker's tool
// and for scripted runs. The cipher pass phrase is not part of it.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace MxtAdSdk {

struct ConfigStoreJson {
  // {"AdIDs": {...}, "ZorvikAds": {...}, "AGameUtils": {...}, "orders": [[mp_id, name, order]...],
  //  "xmltype": "Local", "isadIDS_loadcounter": 0, "isDataRead": false}; unset texts are null.
  static nlohmann::ordered_json dump();
  // Sets "Record.field" to `value`; an error message naming the field when there is no such
  // field or the value has the wrong type.
  static std::optional<std::string> set(std::string_view dottedName, const nlohmann::json& value);
};

}  // namespace MxtAdSdk
