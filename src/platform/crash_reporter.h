#pragma once

#include <string>

namespace platform {

/// Collects the failures that nobody handled. It is called on whichever thread logged one.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    virtual void ReportException(const std::string& message, const std::string& stackTrace) = 0;
};

}  // namespace platform
