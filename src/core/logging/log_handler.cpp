/*
 * Collects log messages in memory as formatted text. OnEnable subscribes ReceivedLog, which drops
 * some messages, formats the others and appends them under a lock to the last page. GetFullLog
 * takes the same lock and joins the pages in order.
 */
#include "core/logging/log_handler.h"

namespace Scripts {
namespace {

constexpr std::size_t kLogPageSize = std::size_t{256} << 10;

// Cuts from an opening angle bracket to the next closing one, again and again; when no such pair
// is left, the rest is kept as it stands.
std::string WithoutMarkup(std::string_view text) {
    std::string plain;
    while (true) {
        const auto open = text.find('<');
        const auto close = text.find('>', open);
        if (close == std::string_view::npos) return plain.append(text);
        plain += text.substr(0, open);
        text.remove_prefix(close + 1);
    }
}

}  // namespace

REGISTER_CLASS(LogHandler);

std::string LogHandler::GetFullLog() {
    if (!hasInstance()) return {};
    const std::scoped_lock lock(Instance().logEntriesLock);
    std::string fullLog;
    for (const auto& page : Instance().logPages) fullLog += page;
    return fullLog;
}

void LogHandler::OnEnable() {
    listening = Log::Listen([this](const LogMessage& message) { ReceivedLog(message); });
}

void LogHandler::ReceivedLog(const LogMessage& message) {
    // The telemetry service's authentication replies stay on the device.
    if (message.text.find("AuthOrSuccessFailed") != std::string::npos) return;
    const auto now = static_cast<std::int64_t>(Time::LocalNow());
    const auto entry = fmt::format("{}:{}  {}\n{}\n{}\n\n\n", now / 60 % 60, now % 60, EnumName(message.type),
                                   WithoutMarkup(message.text), message.trace);
    const std::scoped_lock lock(logEntriesLock);
    // An entry is not split over pages: one larger than a page starts a new page and grows it past
    // the reserved size.
    if (logPages.empty() || logPages.back().size() + entry.size() > kLogPageSize) {
        logPages.emplace_back().reserve(kLogPageSize);
    }
    logPages.back() += entry;
}

}  // namespace Scripts
