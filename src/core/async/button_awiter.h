#pragma once

#include "core/prelude.h"

namespace engine {
class Button;
}

namespace Scripts {

/// `co_await ButtonAwiter(button)` resumes at the button's next click. It throws when a flow already waits for that.
Task<> ButtonAwiter(const Ref<Button>& button);

}  // namespace Scripts
