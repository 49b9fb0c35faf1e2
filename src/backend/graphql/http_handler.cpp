/*
 * Builds the POST request that carries a query document as JSON, and leaves sending it to the
 * caller.
 */
#include "backend/graphql/http_handler.h"

#include "core/json/json.h"
#include "platform/ascii.h"

namespace Scripts::HttpHandler {

platform::HttpRequest GetPostRequest(std::string url, const std::string& details, const std::string& authToken) {
    // The document becomes ASCII first and is then quoted and escaped by ToJson, so `{a}` is sent
    // as `{"query":"{a}"}`.
    platform::HttpRequest request{.method = "POST",
                                  .url = std::move(url),
                                  .headers = {{"Content-Type", "application/json"}},
                                  .body = "{\"query\":" + ToJson(platform::ToAscii(details)) + "}",
                                  .timeoutSeconds = kTimeoutSeconds,
                                  .redirectLimit = 0};
    if (!authToken.empty()) request.headers["Authorization"] = "Bearer " + authToken;
    return request;
}

}  // namespace Scripts::HttpHandler
