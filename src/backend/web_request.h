#pragma once

#include "engine/tasks/task.h"
#include "platform/http.h"

namespace Scripts {

/// Completes when the transfer has ended, well or badly. A relogin aborts it.
engine::Task<platform::HttpResponse> SendWebRequest(platform::HttpRequest request);

}  // namespace Scripts
