#pragma once

#include <string>
#include <string_view>

// The percent-encoding of URI data (RFC 3986).
namespace Tarvok::WebUtility {

std::string EscapeString(std::string_view text);
// A "%" without two hexadecimal digits after it stays as it is.
std::string UnescapeString(std::string_view text);

}  // namespace Tarvok::WebUtility
