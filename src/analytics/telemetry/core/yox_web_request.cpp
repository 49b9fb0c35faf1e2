#include "analytics/telemetry/core/yox_web_request.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "analytics/telemetry/core/web_request_extensions.h"
#include "engine/base/time.h"
#include "engine/tasks/waits.h"

namespace Quillfen::Core {
namespace {

platform::Form FormOf(const std::vector<MultipartSection>& sections) {
    platform::Form form;
    for (const auto& [name, data, fileName, contentType] : sections)
        form.AddBinaryData(name, data, fileName, contentType);
    return form;
}

std::optional<std::string> HeaderIn(const platform::Headers& headers, std::string_view name) {
    const auto header = headers.find(name);
    return header == headers.end() ? std::nullopt : std::optional(header->second);
}

}  // namespace

YoxWebRequest::YoxWebRequest(YoxWebRequestParams params, std::optional<platform::Form> form)
    : url(std::move(params.url)),
      method(std::move(params.method)),
      formData(std::move(form)),
      maxRetries(params.maxRetries),
      timeoutSeconds(std::max(MIN_REQUEST_DURATION, params.timeoutSeconds)),
      waitBetweenRequests(std::max(MIN_WAIT_BETWEEN_REQUESTS, params.secondsBetweenRetries)) {}

YoxWebRequest::YoxWebRequest(YoxWebRequestParams params, const std::vector<MultipartSection>& sections)
    : YoxWebRequest(std::move(params), FormOf(sections)) {}

YoxWebRequest::~YoxWebRequest() { Dispose(); }

engine::Task<> YoxWebRequest::Send(Callbacks sendCallbacks) {
    if (hasEnded) {
        throw std::logic_error(
            "[YoxWebRequest] Cannot send an alreading sending request. Wait until 'isActive' is false");
    }
    Dispose();
    callbacks = std::move(sendCallbacks);
    task.emplace(SendRoutine(), /*autoStart=*/false).Start();
    return task->Handle();
}

Routine YoxWebRequest::SendRoutine() {
    const auto retries = static_cast<float>(maxRetries);
    const double finalTimeout =
        engine::Time::UnixNow() + std::trunc(timeoutSeconds * (retries + 1) + waitBetweenRequests * retries);

    for (int attempt = 0; attempt <= maxRetries; ++attempt) {
        StartAttempt();
        const double deadline = isResultPending ? finalTimeout : engine::Time::UnixNow() + std::trunc(timeoutSeconds);
        while (!CheckRequestStates() && !(hasTimedOut = engine::Time::UnixNow() >= deadline)) {
            co_yield engine::NextFrame();
        }
        if (isResultPending || attempt == maxRetries) continue;

        if (isError() || hasTimedOut) {
            if (callbacks.onRetryRequestFired) callbacks.onRetryRequestFired(*this);
            co_yield engine::Delay(waitBetweenRequests);
        } else if (!(isResultPending = IsPending(*current))) {
            break;
        }
    }
    ReportCompletion();
}

void YoxWebRequest::StartAttempt() {
    hasTimedOut = false;
    current = WebRequestExtensions::Send(SetupNewRequest(),
                                         callbacks.createDownloadHandler ? callbacks.createDownloadHandler() : nullptr);
    attempts.push_back(current);
}

platform::HttpRequest YoxWebRequest::SetupNewRequest() const {
    auto request = formData && (method == "POST" || method == "PUT")
                       ? platform::HttpRequest::WithForm(method, url, *formData)
                       : platform::HttpRequest{.method = method, .url = url};
    for (const auto& [name, value] : requestHeaders) request.headers[name] = value;
    if (callbacks.createUploadHandler) request.body = callbacks.createUploadHandler();
    return request;
}

bool YoxWebRequest::CheckRequestStates() {
    const auto usable = std::ranges::find_if(attempts, [this](const auto& attempt) {
        return attempt->IsDone() && !WebRequestExtensions::AnyError(*attempt) && !IsPending(*attempt);
    });
    if (usable != attempts.end() && *usable != current) std::exchange(current, *usable)->Abort();
    return current->IsDone();
}

bool YoxWebRequest::IsPending(const platform::HttpTransfer& attempt) const {
    return callbacks.isPreviousPending && callbacks.isPreviousPending(attempt);
}

void YoxWebRequest::ReportCompletion() {
    hasEnded = true;
    if (const auto onComplete = std::exchange(callbacks.onComplete, nullptr)) onComplete(*this);
}

bool YoxWebRequest::Abort() {
    if (hasEnded) return false;
    isAborted = hasEnded = true;
    hasTimedOut = false;
    ClearAllRequests();
    // Stopping releases whoever waits for the send, and they may destroy this request.
    auto running = std::exchange(task, std::nullopt);
    ReportCompletion();
    if (running) running->Stop();
    return true;
}

void YoxWebRequest::Dispose() {
    ClearAllRequests();
    if (task && task->Running()) task->Stop();
}

void YoxWebRequest::ClearAllRequests() {
    for (const auto& attempt : std::exchange(attempts, {})) attempt->Abort();
}

const platform::HttpResponse& YoxWebRequest::Response() const {
    static const platform::HttpResponse kNone;
    return current ? current->Response() : kNone;
}

int YoxWebRequest::responseCode() const { return current ? WebRequestExtensions::GetResponseCode(*current) : -1; }

float YoxWebRequest::FractionOf(std::int64_t bytes, std::int64_t total) const {
    if (current->IsDone()) return 1;
    return total > 0 ? static_cast<float>(bytes) / static_cast<float>(total) : 0;
}

float YoxWebRequest::downloadProgress() const {
    return current ? FractionOf(downloadedBytes(), current->Progress().bytesToDownload) : 0;
}

float YoxWebRequest::uploadProgress() const {
    return current ? FractionOf(uploadedBytes(), std::ssize(current->Request().body)) : 0;
}

std::optional<std::string> YoxWebRequest::GetResponseHeader(std::string_view name) const {
    return HeaderIn(GetResponseHeaders(), name);
}

std::optional<std::string> YoxWebRequest::GetRequestHeader(std::string_view name) const {
    return HeaderIn(requestHeaders, name);
}

engine::Task<> YoxWebRequest::GetContentLength(std::function<void(std::int64_t)> onComplete) const {
    return WebRequestExtensions::GetContentLength(url, std::move(onComplete));
}

std::string YoxWebRequestException::TryGetMessage(const YoxWebRequest& request) {
    if (request.didTimeOut()) return "YoxWebRequest timed out at url: " + request.url;
    if (!request.isError()) return "";
    return fmt::format("YoxWebRequest failed at url: {} with response code: {} and error: {}", request.url,
                       request.responseCode(), request.error());
}

}  // namespace Quillfen::Core
