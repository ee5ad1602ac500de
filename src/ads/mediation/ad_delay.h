#pragma once
// The configured wait before an interstitial (AdIDs::AdDelayValue, a decimal number of seconds
// held as text), read strictly: digits with an optional sign, point and exponent, finite and not
// negative. Anything else (empty text, "abc", "1.5s", "-2", "inf", "nan", a hex number) has no
// value, and the caller asks for no interstitial.
#include <optional>
#include <string_view>

namespace MxtAdSdk {

std::optional<double> parseAdDelay(std::string_view text);

}  // namespace MxtAdSdk
