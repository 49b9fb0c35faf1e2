#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace platform {

class HttpClient;
class HttpTransfer;

/// Calls the local server's stand-ins for outside services. Destroying it drops the calls that are under way.
class SandboxApi {
public:
    /// A reply that lacks what the handler reads from it ends in the error handler too.
    using OnReply = std::function<void(const nlohmann::json& reply)>;
    using OnError = std::function<void(const std::string& error)>;

    SandboxApi(std::shared_ptr<HttpClient> http, const std::string& serverUrl);

    /// The address of a route such as "/accounts".
    std::string Address(const std::string& route) const { return base + route; }

    void Get(const std::string& route, OnReply onReply, OnError onError);
    void Post(const std::string& route, const nlohmann::json& body, OnReply onReply, OnError onError);

private:
    void Send(std::string method, const std::string& route, std::string body, OnReply onReply, OnError onError);

    std::shared_ptr<HttpClient> http;
    std::string base;
    std::vector<std::shared_ptr<HttpTransfer>> transfers;
};

}  // namespace platform
