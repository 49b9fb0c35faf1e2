/*
 * Records the log messages it hears and holds back the first unexpected exception until Check
 * throws it. Throwing is left to Check, so Hear only takes notes while the game is logging.
 * Patterns must be allowed before the exception is logged, because Hear judges each message as it
 * arrives.
 */
#include "tools/playtest/session/log_watch.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "tools/playtest/failure.h"
#include "tools/playtest/pattern.h"

namespace playtest {

LogWatch::LogWatch(bool echoes)
    : echoes(echoes), listening(engine::Log::Listen([this](const auto& message) { Hear(message); })) {}

void LogWatch::AllowLostRequests() {
    Allow("Msg = *url = *request = *response = ");
    Allow("Auth failed in SceneAuthorize.AuthorizeTask");
}

void LogWatch::Check() {
    // The exchange empties the text before throwing, so one exception is not reported twice.
    if (!unexpected.empty()) Fail("the game logged an exception: {}", std::exchange(unexpected, {}));
}

void LogWatch::Hear(const engine::LogMessage& message) {
    messages.push_back(message);
    if (echoes) fmt::print("  [{}] {}\n", engine::EnumName(message.type), message.text);
    // Later exceptions are still in messages, but the first is the one reported.
    if (message.type != engine::LogType::Exception || !unexpected.empty()) return;
    if (std::ranges::none_of(allowed, [&](const auto& pattern) { return Fits(message.text, pattern); })) {
        unexpected = message.trace.empty() ? message.text : message.text + "\n" + message.trace;
    }
}

}  // namespace playtest
