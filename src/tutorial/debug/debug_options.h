#pragma once

#include "core/prelude.h"
#include "core/singleton/singleton.h"

namespace Scripts {

/// The game's entries in the debug panel. No flow of the game depends on them.
class DebugOptions : public Singleton<DebugOptions, DontDestroyOnLoad> {
public:
    /// The folder of the cloud drive that takes the logs.
    std::string logsFolderId;
    FIELDS(logsFolderId)

    /// In seconds; 0 or less stands for the reminder's own delay.
    int LocalPushDelay1 = 0, LocalPushDelay2 = 0, LocalPushDelay3 = 0;

    static void OpenWebDebug();
    /// Hides the panel, and uploads the log and a picture of the screen.
    void SaveLogsToCloudDrive();
    static void RemoveDebugInvites();
    static void TestNativeShare();
    static void SetEventLocalPush();
    static void TestCoinsTrail();

protected:
    void Setup() override;

private:
    void AddReturnPushOptions(int day, int& delay, const std::string& setterName);
    void SendLog(const std::string& baseName) const;
    Task<> SendScreen(std::string baseName);
    void Upload(const std::string& kind, const std::string& name, const std::string& content) const;
};

}  // namespace Scripts
