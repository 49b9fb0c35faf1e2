#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/headers.h"

namespace platform {

class Form;

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    Headers headers;
    std::string body;
    /// For the whole transfer; 0 waits without limit.
    float timeoutSeconds = 0;
    /// One redirect more than this fails the transfer.
    int redirectLimit = 32;

    static HttpRequest WithForm(std::string method, std::string url, const Form& form);
};

struct HttpResponse {
    /// 0 when no answer came.
    int status = 0;
    Headers headers;
    std::string body;
    /// Why the transfer broke off: no connection, time-out, refused redirect, abort. Empty when it ran to its end.
    std::string networkError;

    bool IsNetworkError() const { return !networkError.empty(); }
    bool IsHttpError() const { return status >= 400; }
    /// The text of either kind of error; empty on success.
    std::string Error() const;
};

struct HttpProgress {
    std::int64_t uploadedBytes = 0;
    std::int64_t downloadedBytes = 0;
    /// 0 while unknown.
    std::int64_t bytesToDownload = 0;
};

/// One request on its way. Letting go of it aborts the request, and its callback is then never called.
class HttpTransfer {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpTransfer(HttpRequest request, Callback onDone);

    const HttpRequest& Request() const { return request; }
    /// Empty until the transfer is done.
    const HttpResponse& Response() const { return response; }
    const HttpProgress& Progress() const { return progress; }
    bool IsDone() const { return isDone; }

    /// Ends the transfer with the error "Request aborted", without calling back.
    void Abort();

    /// For the client that carries the transfer. Only the first outcome counts.
    void Finish(HttpResponse outcome);
    void Report(const HttpProgress& soFar) { progress = soFar; }

private:
    HttpRequest request;
    Callback onDone;
    HttpResponse response;
    HttpProgress progress;
    bool isDone = false;
};

class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// Every outcome, even a malformed address, arrives from a later Poll().
    [[nodiscard]] std::shared_ptr<HttpTransfer> Start(HttpRequest request, HttpTransfer::Callback onDone = {});

    virtual void Poll() = 0;

protected:
    /// Keep only a weak pointer, and give the request up once that has expired or the transfer is done.
    virtual void Carry(const std::shared_ptr<HttpTransfer>& transfer) = 0;
};

}  // namespace platform
