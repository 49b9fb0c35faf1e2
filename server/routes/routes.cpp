/*
 * Small helpers for the route handlers: JSON replies, and the parts of a request's target and
 * headers.
 */
#include "server/routes/routes.h"

#include <algorithm>
#include <cctype>

namespace server {

HttpResponse Success(const Json& body) { return {.body = ToText(body)}; }

HttpResponse Failure(int status, std::string_view message) {
    return {.status = status, .body = ToText({{"error", {{"message", message}}}})};
}

bool IsRead(const HttpRequest& request) { return request.method == "GET" || request.method == "HEAD"; }

// Without a '?' find gives npos, and substr then returns the whole target.
std::string PathOf(const HttpRequest& request) { return request.target.substr(0, request.target.find('?')); }

// The Host header ends up in addresses that are sent back, so one with a character outside host
// names, ports and bracketed IPv6 addresses is replaced by 127.0.0.1.
std::string OriginOf(const HttpRequest& request) {
    const auto host = request.Header("Host");
    const auto belongs = [](unsigned char c) {
        return std::isalnum(c) || std::string_view(".-_:[]").find(char(c)) != std::string_view::npos;
    };
    return "http://" + std::string(!host.empty() && std::ranges::all_of(host, belongs) ? host : "127.0.0.1");
}

std::optional<std::string> After(std::string_view text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return std::nullopt;
    return std::string(text.substr(prefix.size()));
}

}  // namespace server
