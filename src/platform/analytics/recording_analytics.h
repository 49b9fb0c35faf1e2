#pragma once

#include <functional>
#include <string>

namespace platform {

struct Services;

/// Takes one JSON object, as a line of text, with the members "service" and "call" and the call's arguments.
using AnalyticsJournal = std::function<void(const std::string& line)>;

/// Fills in the three analytics services and the crash reporter with ones that send nothing and write every call down.
void AddRecordingAnalytics(Services& services, const AnalyticsJournal& analytics, const AnalyticsJournal& crashes);

}  // namespace platform
