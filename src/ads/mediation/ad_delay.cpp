/*
 * Trims blanks and tabs, filters the characters, then accepts what strtod makes of the text only
 * if it used all of it.
 */
#include "ads/mediation/ad_delay.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace MxtAdSdk {

std::optional<double> parseAdDelay(std::string_view text) {
  // A decimal number as the configuration writes it: surrounding blanks are allowed.
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // strtod by itself would accept "inf", "nan" and "0x10"; this filter turns them away first.
  if (text.empty() || text.find_first_not_of("0123456789.+-eE") != std::string_view::npos) return std::nullopt;
  if (text.find_first_of("0123456789") == std::string_view::npos) return std::nullopt;
  std::string copy(text);
  char* end = nullptr;
  double value = std::strtod(copy.c_str(), &end);
  // "1-2" passes the filter, but strtod stops at the minus sign; "1e999" overflows to infinity.
  // Both are refused here.
  if (!end || *end != '\0' || !std::isfinite(value) || value < 0) return std::nullopt;
  return value;
}

}  // namespace MxtAdSdk
