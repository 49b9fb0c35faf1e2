#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/http.h"
#include "server/support/json.h"

namespace server {

class Host;

HttpResponse ServeGraphQl(Host& host, const HttpRequest& request);
/// Serves only the avatars that the balance names, so no file name from outside reaches the disk.
HttpResponse ServePicture(const Host& host, const std::string& file);
/// `route` is the path below "/sandbox/".
HttpResponse ServeSandbox(Host& host, const HttpRequest& request, const std::string& route);
HttpResponse ServeTelemetry(Host& host, const HttpRequest& request);

HttpResponse Success(const Json& body);
HttpResponse Failure(int status, std::string_view message);

bool IsRead(const HttpRequest& request);
std::string PathOf(const HttpRequest& request);
/// The address by which the caller knows the server.
std::string OriginOf(const HttpRequest& request);
/// What follows the prefix, if the text starts with it.
std::optional<std::string> After(std::string_view text, std::string_view prefix);

}  // namespace server
