/*
 * Runs the desktop storage classes against real files in a temporary folder: preferences, atomic
 * file replacement, the data folder lock, per-server device ids and credentials. Most cases stand
 * for several runs of the game by making an object, dropping it and making another over the same
 * folder, so whatever the second one sees has gone through the disk. The credentials cases add a
 * keyring that can be locked, and the last case checks which addresses the opener accepts.
 */
#include <sys/resource.h>

#include <csignal>

#include <gmock/gmock.h>

#include "platform/desktop/data_folder.h"
#include "platform/desktop/desktop_credentials.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_services.h"
#include "platform/desktop/file_preferences.h"
#include "platform/files.h"
#include "platform/memory/memory_device.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class StorageTest : public testing::Test {
protected:
    TemporaryFolder folder;
    fs::path file = folder.Path() / "preferences.json";
};

TEST_F(StorageTest, PreferencesKeepValuesAndTypesAcrossRuns) {
    {
        FilePreferences preferences(file);
        preferences.SetInt("int", -3);
        // A float without a fraction must still come back as a float, not as an integer.
        preferences.SetFloat("whole", 1);
        preferences.SetFloat("float", 0.1f);
        preferences.SetString("text", "é \"quoted\"\n");
        preferences.SetInt("gone", 1);
        preferences.Save();
        // Comes after the Save, so the key is gone in the next run only if the deletion reaches
        // the file without another call to Save.
        preferences.DeleteKey("gone");
    }
    const FilePreferences preferences(file);
    EXPECT_EQ(preferences.GetInt("int"), -3);
    EXPECT_EQ(preferences.GetFloat("whole"), 1);
    EXPECT_EQ(preferences.GetFloat("float"), 0.1f);
    EXPECT_EQ(preferences.GetString("text"), "é \"quoted\"\n");
    // A key that holds another type counts as unset for this getter, which returns the given
    // default.
    EXPECT_EQ(preferences.GetString("int", "other type"), "other type");
    EXPECT_FALSE(preferences.HasKey("gone"));
}

TEST_F(StorageTest, CorruptPreferencesAreSetAside) {
    // In turn: an empty file, a cut-off object, sound JSON that is not an object, and bytes that
    // are not UTF-8.
    for (const std::string corrupt : {"", "{\"BET\": 1", "[1]", "\xff\xfe"}) {
        ReplaceFile(file, corrupt);
        // The temporary object dies at the end of this statement, and the value must be in the
        // file by then although nothing calls Save.
        FilePreferences(file).SetInt("BET", 2);
        // The rounds share one name for the file set aside, so each must replace the copy of the
        // round before.
        EXPECT_EQ(ReadFile(file.string() + ".corrupt"), corrupt);
        EXPECT_EQ(FilePreferences(file).GetInt("BET"), 2);
    }
}

TEST_F(StorageTest, AProcessKilledWhileSavingLeavesTheOldFile) {
    ReplaceFile(file, "old");
    // EXPECT_EXIT runs this in a child process, so the limits and the signal handling do not touch
    // the other tests. With files capped at 1000 bytes, writing 2000 gets partway and then raises
    // SIGXFSZ, whose default action kills the process.
    const auto dieHalfWay = [&] {
        const rlimit noCore{0, 0};
        const rlimit smallFiles{1000, 1000};
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &smallFiles);
        std::signal(SIGXFSZ, SIG_DFL);
        ReplaceFile(file, std::string(2000, 'n'));
    };
    EXPECT_EXIT(dieHalfWay(), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(ReadFile(file), "old");
}

TEST_F(StorageTest, OnlyOneCopyOfTheGameHoldsADataFolder) {
    const auto path = folder.Path() / "new" / "zandor";
    {
        // Holds the folder until the end of this block; the same path can be taken again after it.
        const DataFolder first(path);
        EXPECT_THAT([&] { DataFolder{path}; },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Another copy")));
    }
    EXPECT_NO_THROW(DataFolder{path});
}

TEST_F(StorageTest, EachServerSeesItsOwnLastingDevice) {
    const DataFolder data(folder.Path());
    // Builds a new device on each call, so equal ids can only come from what the server's storage
    // folder keeps. A trailing slash must not make another server of the same address.
    const auto idFor = [&](std::string_view server) {
        return DesktopDevice({.storageFolder = data.DeviceStorage(server)}).uniqueId;
    };
    EXPECT_EQ(idFor(""), idFor(""));
    EXPECT_EQ(idFor("https://a.example"), idFor("https://a.example/"));
    EXPECT_NE(idFor("https://a.example"), idFor("https://b.example"));
    EXPECT_NE(idFor("https://a.example"), idFor(""));
}

class CredentialsTest : public StorageTest {
protected:
    // A keyring over a store owned by the fixture. A null pointer stands for a locked one, on
    // which every operation throws.
    class Keyring final : public CredentialStore {
    public:
        explicit Keyring(MemoryCredentials* unlocked) : unlocked(unlocked) {}
        std::optional<std::string> Read(const std::string& name) override { return Open().Read(name); }
        void Write(const std::string& name, const std::string& secret) override { Open().Write(name, secret); }
        void Delete(const std::string& name) override { Open().Delete(name); }

    private:
        MemoryCredentials& Open() const { return unlocked ? *unlocked : throw std::runtime_error("locked"); }
        MemoryCredentials* unlocked;
    };

    // Each call is like a new run: a new object over the same folder, while the keyring's contents
    // live on in the fixture.
    DesktopCredentials WithKeyring() { return {std::make_unique<Keyring>(&keyring), folder.Path()}; }
    DesktopCredentials WithoutKeyring() { return {std::make_unique<Keyring>(nullptr), folder.Path()}; }

    MemoryCredentials keyring;
};

TEST_F(CredentialsTest, APrivateFileServesUntilThereIsAKeyring) {
    WithoutKeyring().Write("AUTH_DATA", "guest");
    EXPECT_EQ(fs::status(folder.Path() / "AUTH_DATA.secret").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(WithoutKeyring().Read("AUTH_DATA"), "guest");
    EXPECT_EQ(WithKeyring().Read("AUTH_DATA"), "guest");

    WithKeyring().Write("AUTH_DATA", "refreshed");
    // Once the keyring has taken the secret, the file that stood in for it must be gone.
    EXPECT_TRUE(fs::is_empty(folder.Path()));
    EXPECT_EQ(WithKeyring().Read("AUTH_DATA"), "refreshed");
}

TEST_F(CredentialsTest, ARunWithALockedKeyringDoesNotCostTheAccount) {
    WithKeyring().Write("AUTH_DATA", "veteran");
    // This lands outside the keyring, which therefore still holds the veteran and must win when it
    // is unlocked again.
    WithoutKeyring().Write("AUTH_DATA", "newcomer");
    EXPECT_EQ(WithKeyring().Read("AUTH_DATA"), "veteran");

    WithKeyring().Delete("AUTH_DATA");
    // Nothing may be left in either place, or the newcomer would surface after the deletion.
    EXPECT_EQ(WithKeyring().Read("AUTH_DATA"), std::nullopt);
}

TEST(AddressOpenerTest, OpensOnlyWebAddresses) {
    MemoryOpener opener;
    for (const char* url : {"file:///etc/passwd", "--help", "ssh://host", "https://a.example/\nb", ""}) {
        EXPECT_FALSE(opener.Open(url)) << url;
    }
    EXPECT_TRUE(opener.Open("https://a.example/terms"));
    EXPECT_THAT(opener.opened, testing::ElementsAre("https://a.example/terms"));
}

}  // namespace
}  // namespace platform
