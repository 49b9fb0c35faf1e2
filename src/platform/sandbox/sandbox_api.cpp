/*
 * Sends JSON calls to routes below the server's "/sandbox" path and hands each outcome to a reply
 * or an error handler. Get and Post both end in Send, which stores the running transfer in
 * `transfers`. Finished transfers stay there until the next Send clears them out.
 */
#include "platform/sandbox/sandbox_api.h"

#include <nlohmann/json.hpp>

#include "platform/http.h"

namespace platform {
namespace {

constexpr float kSandboxTimeoutSeconds = 15;

}  // namespace

SandboxApi::SandboxApi(std::shared_ptr<HttpClient> http, const std::string& serverUrl)
    : http(std::move(http)), base(serverUrl + "/sandbox") {}

void SandboxApi::Get(const std::string& route, OnReply onReply, OnError onError) {
    Send("GET", route, {}, std::move(onReply), std::move(onError));
}

void SandboxApi::Post(const std::string& route, const nlohmann::json& body, OnReply onReply, OnError onError) {
    // By default dump throws on text that is not valid UTF-8; `replace` puts a substitute
    // character there, so the call still goes out.
    auto text = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    Send("POST", route, std::move(text), std::move(onReply), std::move(onError));
}

void SandboxApi::Send(std::string method, const std::string& route, std::string body, OnReply onReply,
                      OnError onError) {
    std::erase_if(transfers, [](const auto& transfer) { return transfer->IsDone(); });
    HttpRequest request{.method = std::move(method),
                        .url = Address(route),
                        .headers = {{"Content-Type", "application/json"}},
                        .body = std::move(body),
                        .timeoutSeconds = kSandboxTimeoutSeconds,
                        .redirectLimit = 0};
    transfers.push_back(http->Start(std::move(request), [onReply, onError](const HttpResponse& response) {
        if (const auto error = response.Error(); !error.empty()) return onError(error);
        try {
            // The handler runs inside the try, so a missing key or wrong type in it also leads to
            // `onError`. Handlers should read every field they need before they change any state.
            onReply(nlohmann::json::parse(response.body));
        } catch (const nlohmann::json::exception&) {
            // The parser's own message quotes the reply, which may hold a token.
            onError("The sandbox's reply cannot be read");
        }
    }));
}

}  // namespace platform
