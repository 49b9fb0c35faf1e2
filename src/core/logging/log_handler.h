#pragma once

#include <mutex>

#include "core/singleton/singleton.h"

namespace Scripts {

/// Keeps everything that has been logged, from any thread, as plain text for the debug panel to upload.
class LogHandler : public Singleton<LogHandler, DontDestroyOnLoad> {
public:
    static std::string GetFullLog();

protected:
    void OnEnable() override;
    void OnDisable() override { listening.Release(); }

private:
    void ReceivedLog(const LogMessage& message);

    std::mutex logEntriesLock;
    /// In pages: copying one ever longer string as it grows would cost a frame now and then.
    std::vector<std::string> logPages;
    Guard listening;
};

}  // namespace Scripts
