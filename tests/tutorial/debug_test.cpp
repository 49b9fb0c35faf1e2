/*
 * Checks three debugging aids: the sandbox drive that stores uploads on disk, the component that
 * throws on purpose, and the asset that holds the build version.
 */
#include "platform/files.h"
#include "platform/mailbox.h"
#include "platform/sandbox/sandbox_cloud_drive.h"
#include "tests/support/phone_test.h"
#include "tutorial/debug/versioning_so.h"

namespace Scripts {
namespace {

using DebugTest = PhoneTest;

TEST_F(DebugTest, AnUploadStaysInTheDriveWhateverItIsCalled) {
    platform::Current().mailbox = std::make_shared<platform::Mailbox>();
    std::optional<platform::DriveFile> uploaded;
    platform::SandboxCloudDrive().CreateFile("..", "a/../../../b_log.txt", "text", [&](auto file) { uploaded = file; });
    RunFrames();

    ASSERT_TRUE(uploaded);
    // The folder name and the file name are both rewritten so that neither climbs out of the
    // drive: ".." becomes "_." and each slash an underscore.
    EXPECT_EQ(platform::ReadFile(phone.device->dataFolder / "drive/_." / (uploaded->id + "_a_.._.._.._b_log.txt")),
              "text");
}

TEST_F(DebugTest, TheCrashTesterThrowsAtOnceAndThenEvery61stFrame) {
    Spawn("CrashReportTester: { updatesBeforeException: 9 }");
    // The throws fall on frames 1 and 62. TakeLogged also empties the log, without which the
    // fixture would fail the test at its end.
    for (const auto& [frames, exceptions] : {std::pair{1, 1U}, {60, 0U}, {1, 1U}}) {
        RunFrames(frames);
        EXPECT_EQ(TakeLogged(engine::LogType::Exception).size(), exceptions);
    }
}

TEST_F(DebugTest, AVersionIsStampedAndCleared) {
    VersioningSO asset;
    asset.playerSettingsVersion = "1.2.{0}";
    asset.SetData({.buildVersion = 34, .updatedDate = "2026-05-28T20:26:40"});
    EXPECT_EQ(asset.GetBuildString(), "1.2.34 - 2026-05-28 20:26:40");
    asset.ClearData();
    // Clearing puts -2 in place of both parts, and the 1.2 pattern no longer shows.
    EXPECT_EQ(asset.GetBuildString(), "-2 - -2");
}

}  // namespace
}  // namespace Scripts
