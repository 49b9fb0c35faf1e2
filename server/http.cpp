/*
 * Finds a header by a scan that ignores letter case; the first match wins, and the view points
 * into the request.
 */
#include "server/http.h"

#include <algorithm>
#include <cctype>

namespace server {

std::string_view HttpRequest::Header(std::string_view name) const {
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    for (const auto& [key, value] : headers) {
        if (std::ranges::equal(key, name, sameLetter)) return value;
    }
    return {};
}

}  // namespace server
