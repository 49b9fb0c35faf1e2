#pragma once

#include <memory>

namespace platform {

class HttpClient;

/// HTTP and HTTPS over the network, with certificates verified.
std::shared_ptr<HttpClient> MakeCurlHttpClient();

}  // namespace platform
