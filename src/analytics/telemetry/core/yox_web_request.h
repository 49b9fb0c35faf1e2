#pragma once

#include <optional>
#include <stdexcept>
#include <vector>

#include "analytics/telemetry/core/task.h"
#include "platform/form.h"
#include "platform/http.h"

namespace Quillfen::Core {

struct YoxWebRequestParams {
    std::string url;
    std::string method = "GET";
    int maxRetries = 0;
    float secondsBetweenRetries = 0;
    float timeoutSeconds = 0;
};

struct MultipartSection {
    std::string name;
    std::string data;
    std::string fileName;
    std::string contentType;
};

/// A web request that retries. An attempt that timed out keeps running, and wins if it succeeds before a later one.
/// It can be sent once; destroying it ends the attempts without a callback.
class YoxWebRequest {
public:
    static constexpr float MIN_WAIT_BETWEEN_REQUESTS = 0.5f;
    static constexpr float MIN_REQUEST_DURATION = 1;

    /// Any of them may be left out.
    struct Callbacks {
        std::function<void(YoxWebRequest&)> onComplete;
        /// Before the wait that precedes a retry.
        std::function<void(YoxWebRequest&)> onRetryRequestFired;
        /// Whether an attempt's answer says that the server is still working on the result.
        std::function<bool(const platform::HttpTransfer&)> isPreviousPending;
        /// Makes the receiver of one attempt's answer. The answer is buffered in any case.
        std::function<platform::HttpTransfer::Callback()> createDownloadHandler;
        /// Makes the body of one attempt.
        std::function<std::string()> createUploadHandler;
    };

    explicit YoxWebRequest(YoxWebRequestParams params, std::optional<platform::Form> form = std::nullopt);
    YoxWebRequest(YoxWebRequestParams params, const std::vector<MultipartSection>& sections);
    YoxWebRequest(const YoxWebRequest&) = delete;
    YoxWebRequest& operator=(const YoxWebRequest&) = delete;
    ~YoxWebRequest();

    std::string url;
    std::string method;

    /// Returns the handle of the send routine. Throws when the request is already done.
    engine::Task<> Send(Callbacks callbacks = {});
    /// False when the request was already done.
    bool Abort();
    void Dispose();
    void ClearAllRequests();

    bool aborted() const { return isAborted; }
    bool didTimeOut() const { return hasTimedOut; }
    bool isDone() const { return hasEnded; }
    bool isActive() const { return !hasEnded; }
    bool isPending() const { return isResultPending; }

    // Of the current attempt.
    int responseCode() const;
    std::string error() const { return Response().Error(); }
    bool isNetworkError() const { return Response().IsNetworkError(); }
    bool isHttpError() const { return Response().IsHttpError(); }
    bool isError() const { return isNetworkError() || isHttpError(); }
    const std::string& downloadedText() const { return Response().body; }
    std::int64_t downloadedBytes() const { return current ? current->Progress().downloadedBytes : 0; }
    std::int64_t uploadedBytes() const { return current ? current->Progress().uploadedBytes : 0; }
    float downloadProgress() const;
    float uploadProgress() const;
    const platform::Headers& GetResponseHeaders() const { return Response().headers; }
    std::optional<std::string> GetResponseHeader(std::string_view name) const;

    engine::Task<> GetContentLength(std::function<void(std::int64_t)> onComplete) const;

    const platform::Headers& GetRequestHeaders() const { return requestHeaders; }
    std::optional<std::string> GetRequestHeader(std::string_view name) const;
    void SetRequestHeader(const std::string& name, std::string value) { requestHeaders[name] = std::move(value); }
    void RemoveRequestHeader(const std::string& name) { requestHeaders.erase(name); }
    void ClearRequestHeaders() { requestHeaders.clear(); }

private:
    Routine SendRoutine();
    void StartAttempt();
    platform::HttpRequest SetupNewRequest() const;
    /// Adopts the first attempt that has a usable result, and tells whether the current one has completed.
    bool CheckRequestStates();
    bool IsPending(const platform::HttpTransfer& attempt) const;
    void ReportCompletion();
    const platform::HttpResponse& Response() const;
    float FractionOf(std::int64_t bytes, std::int64_t total) const;

    std::optional<platform::Form> formData;
    platform::Headers requestHeaders;
    int maxRetries;
    float timeoutSeconds;
    float waitBetweenRequests;
    Callbacks callbacks;

    std::optional<Task> task;
    std::shared_ptr<platform::HttpTransfer> current;
    std::vector<std::shared_ptr<platform::HttpTransfer>> attempts;
    bool isAborted = false;
    bool hasTimedOut = false;
    bool hasEnded = false;
    bool isResultPending = false;
};

/// A failed request as an error. To give it a cause, throw it with std::throw_with_nested.
class YoxWebRequestException : public std::runtime_error {
public:
    explicit YoxWebRequestException(const std::shared_ptr<YoxWebRequest>& request)
        : YoxWebRequestException(request, TryGetMessage(*request)) {}
    YoxWebRequestException(std::shared_ptr<YoxWebRequest> request, const std::string& message)
        : runtime_error(message), failedRequest(std::move(request)) {}

    /// Empty when the request has not failed.
    static std::string TryGetMessage(const YoxWebRequest& request);

    std::shared_ptr<YoxWebRequest> failedRequest;
};

}  // namespace Quillfen::Core
