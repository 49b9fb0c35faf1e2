#include "backend/graphql/http_handler.h"

#include "core/json/json.h"

namespace Scripts::HttpHandler {
namespace {

/// Each UTF-8 character beyond ASCII becomes one question mark.
std::string ToAscii(const std::string& text) {
    std::string ascii;
    for (const unsigned char byte : text) {
        const bool continuesCharacter = (byte & 0xc0) == 0x80;
        if (!continuesCharacter) ascii += byte < 0x80 ? static_cast<char>(byte) : '?';
    }
    return ascii;
}

}  // namespace

platform::HttpRequest GetPostRequest(std::string url, const std::string& details, const std::string& authToken) {
    platform::HttpRequest request{.method = "POST",
                                  .url = std::move(url),
                                  .headers = {{"Content-Type", "application/json"}},
                                  .body = "{\"query\":" + ToJson(ToAscii(details)) + "}",
                                  .timeoutSeconds = kTimeoutSeconds,
                                  .redirectLimit = 0};
    if (!authToken.empty()) request.headers["Authorization"] = "Bearer " + authToken;
    return request;
}

}  // namespace Scripts::HttpHandler
