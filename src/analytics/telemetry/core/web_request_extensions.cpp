#include "analytics/telemetry/core/web_request_extensions.h"

#include <charconv>

#include "analytics/telemetry/core/task.h"
#include "engine/tasks/waits.h"
#include "platform/services.h"

namespace Quillfen::Core::WebRequestExtensions {
namespace {

Routine AskContentLength(std::string url, std::function<void(std::int64_t)> onComplete) {
    const auto head = Send({.method = "HEAD", .url = std::move(url)});
    while (!head->IsDone()) co_yield engine::NextFrame();

    std::int64_t length = -1;
    const auto& headers = head->Response().headers;
    if (const auto header = headers.find("Content-Length"); header != headers.end() && !AnyError(*head)) {
        std::from_chars(header->second.data(), header->second.data() + header->second.size(), length);
    }
    onComplete(length);
}

}  // namespace

WebRequestStatus GetResponseCategory(std::int64_t code) {
    using enum WebRequestStatus;
    if (code == -1) return Incomplete;
    if (code == 0) return SystemError;
    if (code < 200) return InformationalResponse;
    if (code < 300) return Success;
    if (code < 400) return Redirection;
    if (code < 500) return ClientError;
    return code < 600 ? ServerError : UnknownError;
}

WebRequestStatus GetResponseCategory(const platform::HttpTransfer& transfer) {
    return GetResponseCategory(GetResponseCode(transfer));
}

int GetResponseCode(const platform::HttpTransfer& transfer) {
    return transfer.IsDone() ? transfer.Response().status : -1;
}

bool AnyError(const platform::HttpTransfer& transfer) {
    return transfer.Response().IsHttpError() || transfer.Response().IsNetworkError();
}

platform::HttpRequest CloneBasics(const platform::HttpRequest& request) {
    return {.method = request.method, .url = request.url, .redirectLimit = request.redirectLimit};
}

std::shared_ptr<platform::HttpTransfer> Send(platform::HttpRequest request, platform::HttpTransfer::Callback onDone) {
    return platform::Current().http->Start(std::move(request), std::move(onDone));
}

engine::Task<> GetContentLength(std::string url, std::function<void(std::int64_t)> onComplete) {
    return StartRoutine(AskContentLength(std::move(url), std::move(onComplete)));
}

engine::Task<> GetContentLength(const platform::HttpRequest& request, std::function<void(std::int64_t)> onComplete) {
    return GetContentLength(request.url, std::move(onComplete));
}

}  // namespace Quillfen::Core::WebRequestExtensions
