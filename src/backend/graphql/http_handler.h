#pragma once

#include <string>

#include "platform/http.h"

namespace Scripts::HttpHandler {

inline constexpr float kTimeoutSeconds = 30;

/// Posts the document `details` as ASCII, with `authToken` as the bearer token unless it is empty.
platform::HttpRequest GetPostRequest(std::string url, const std::string& details, const std::string& authToken);

}  // namespace Scripts::HttpHandler
