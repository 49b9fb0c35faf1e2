#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

#include "server/storage/database.h"
#include "tests/server/server_test.h"

namespace server {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;
constexpr int kOpened = 0;
constexpr int kFailedOtherwise = 100;

std::string Read(const fs::path& file) {
    return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

void Write(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

std::string Rubbish(std::size_t size) {
    std::minstd_rand draw(7);
    std::string bytes(size, '\0');
    for (auto& byte : bytes) byte = static_cast<char>(draw());
    return bytes;
}

/// A world that has been played on and closed, as the game leaves it.
void MakeWorld(const fs::path& file) {
    Database world(file);
    world.Transact([&] {
        for (int player = 0; player < 200; ++player) world.SavePlayer(fmt::format("player{}", player), false, "{}");
        world.AddLink("code", "link");
    });
}

/// Overwrites the first page of a table with rubbish.
void DamageTable(const fs::path& file, const std::string& table) {
    SQLite::Database reader(file.string(), SQLite::OPEN_READONLY);
    const auto pageSize = reader.execAndGet("PRAGMA page_size").getInt64();
    SQLite::Statement root(reader, "SELECT rootpage FROM sqlite_master WHERE name = ?");
    root.bind(1, table);
    root.executeStep();
    std::fstream bytes(file, std::ios::binary | std::ios::in | std::ios::out);
    bytes.seekp((root.getColumn(0).getInt64() - 1) * pageSize);
    bytes << Rubbish(pageSize);
}

/// Tries to open the world and exits with the cause of the refusal, so that it can run as another user.
[[noreturn]] void OpenAndExit(const fs::path& file, bool asStranger) {
    // Root may read and write any file, so the refusal is seen by somebody who does not own it.
    if (asStranger && geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(kFailedOtherwise);
    try {
        const Database world(file);
    } catch (const UnusableWorld& refusal) {
        fmt::print(stderr, "{}\n", refusal.what());
        _exit(static_cast<int>(refusal.cause) + 1);
    } catch (...) {
        _exit(kFailedOtherwise);
    }
    _exit(kOpened);
}

TEST(WorldFileTest, AWorldThatCannotBePlayedOnIsRefusedAndLeftAsItWas) {
    using Cause = UnusableWorld::Cause;
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> spoil;
        std::optional<Cause> cause;
        bool asStranger = false;
    };
    const Case cases[] = {
        {"played on", [](const fs::path&) {}, std::nullopt},
        {"played on, by another user", [](const fs::path& file) { fs::permissions(file, fs::perms(0666)); },
         std::nullopt, true},
        {"rubbish", [](const fs::path& file) { Write(file, Rubbish(64 << 10)); }, Cause::Damaged},
        {"text", [](const fs::path& file) { Write(file, "my notes\n"); }, Cause::Damaged},
        {"cut short", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }, Cause::Damaged},
        // Invite links are read only when one is opened, so nothing at the start stumbles on this page.
        {"a damaged table", [](const fs::path& file) { DamageTable(file, "links"); }, Cause::Damaged},
        {"unreadable", [](const fs::path& file) { fs::permissions(file, fs::perms::none); }, Cause::Forbidden, true},
        {"read-only", [](const fs::path& file) { fs::permissions(file, fs::perms(0444)); }, Cause::Forbidden, true},
    };
    for (const auto& [name, spoil, cause, asStranger] : cases) {
        SCOPED_TRACE(name);
        const ScratchFolder folder;
        const auto file = folder.path / "world.sqlite";
        MakeWorld(file);
        spoil(file);
        // The stranger may make SQLite's side files, as the player may in their own data folder.
        if (geteuid() == 0) ASSERT_EQ(chown(folder.path.c_str(), kNobody, kNobody), 0);
        const auto before = Read(file);
        const auto permissions = fs::status(file).permissions();

        EXPECT_EXIT(OpenAndExit(file, asStranger),
                    testing::ExitedWithCode(cause ? static_cast<int>(*cause) + 1 : kOpened),
                    cause ? "world in .*world.sqlite cannot be opened" : "");
        if (!cause) continue;
        EXPECT_EQ(Read(file), before);
        EXPECT_EQ(fs::status(file).permissions(), permissions);
    }
}

}  // namespace
}  // namespace server
