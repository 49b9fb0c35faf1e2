#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

struct HttpRequest {
    std::string method = "GET";
    /// The path with its query, such as "/graphql".
    std::string target;
    /// Picture and link addresses in the reply are built from "Host".
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    /// The value of a header, whatever the case of its name; empty when it is absent.
    std::string_view Header(std::string_view name) const;
};

struct HttpResponse {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
};

}  // namespace server
