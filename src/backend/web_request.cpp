/*
 * Turns the HTTP service's callback into a task that can be awaited.
 */
#include "backend/web_request.h"

#include "platform/services.h"

namespace Scripts {

engine::Task<platform::HttpResponse> SendWebRequest(platform::HttpRequest request) {
    const engine::Completion<platform::HttpResponse> done;
    // Stays in the coroutine's frame until the reply has come.
    const auto transfer = platform::Current().http->Start(
        std::move(request), [done](const platform::HttpResponse& response) { done.Complete(response); });
    co_return co_await done;
}

}  // namespace Scripts
