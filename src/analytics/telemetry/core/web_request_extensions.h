#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/tasks/task.h"
#include "platform/http.h"

namespace Quillfen::Core {

enum class WebRequestStatus {
    Incomplete,
    SystemError,
    InformationalResponse,
    Success,
    Redirection,
    ClientError,
    ServerError,
    UnknownError,
};

namespace WebRequestExtensions {

WebRequestStatus GetResponseCategory(std::int64_t code);
WebRequestStatus GetResponseCategory(const platform::HttpTransfer& transfer);

/// -1 while the transfer is on its way, 0 when it ended without an answer.
int GetResponseCode(const platform::HttpTransfer& transfer);
bool AnyError(const platform::HttpTransfer& transfer);

/// The same address, method and redirect limit, without headers or body.
platform::HttpRequest CloneBasics(const platform::HttpRequest& request);

std::shared_ptr<platform::HttpTransfer> Send(platform::HttpRequest request,
                                             platform::HttpTransfer::Callback onDone = {});

/// Asks with a HEAD request. Reports -1 when that fails or the answer names no length.
engine::Task<> GetContentLength(std::string url, std::function<void(std::int64_t)> onComplete);
engine::Task<> GetContentLength(const platform::HttpRequest& request, std::function<void(std::int64_t)> onComplete);

}  // namespace WebRequestExtensions
}  // namespace Quillfen::Core
