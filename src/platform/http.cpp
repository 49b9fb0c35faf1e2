/*
 * Takes a request to its single outcome. Start() creates the transfer, hands it to the concrete
 * client's Carry() and returns it; Finish() later stores the response and calls back.
 */
#include "platform/http.h"

#include <utility>

#include <fmt/format.h>

#include "platform/form.h"

namespace platform {

HttpRequest HttpRequest::WithForm(std::string method, std::string url, const Form& form) {
    return {.method = std::move(method),
            .url = std::move(url),
            .headers = {{"Content-Type", form.ContentType()}},
            .body = form.Encode()};
}

std::string HttpResponse::Error() const {
    if (IsNetworkError()) return networkError;
    return IsHttpError() ? fmt::format("HTTP status {}", status) : "";
}

HttpTransfer::HttpTransfer(HttpRequest request, Callback onDone)
    : request(std::move(request)), onDone(std::move(onDone)) {}

void HttpTransfer::Abort() {
    // Cleared first, or Finish() would call back with the abort.
    onDone = nullptr;
    Finish({.networkError = "Request aborted"});
}

void HttpTransfer::Finish(HttpResponse outcome) {
    // The flag is set before the callback runs, so a Finish() or Abort() from inside it changes
    // nothing.
    if (std::exchange(isDone, true)) return;
    response = std::move(outcome);
    // Moved out, so that whatever the callback captured is released after the call.
    if (const auto callback = std::exchange(onDone, nullptr)) callback(response);
}

std::shared_ptr<HttpTransfer> HttpClient::Start(HttpRequest request, HttpTransfer::Callback onDone) {
    auto transfer = std::make_shared<HttpTransfer>(std::move(request), std::move(onDone));
    Carry(transfer);
    return transfer;
}

}  // namespace platform
