/*
 * Keeps the world in one SQLite database, either a file or memory. Opening a file goes in a fixed
 * order: lock the folder, create the file if needed, check that it is sound and writable, and only
 * then set up the tables. After that the methods are short prepared statements, built and read
 * through a few shared helpers. Work that must succeed or fail as a whole is passed to Transact.
 */
#include "server/storage/database.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include "server/support/crypto.h"
#include "server/unusable_world.h"

namespace server {
namespace {

// How long a file connection waits for another's lock before SQLite reports that it is busy.
constexpr int kBusyTimeoutMs = 10'000;
constexpr int kTelemetryKept = 10'000;

// In WAL mode NORMAL loses nothing when the process dies, and spares every spin a wait for the disk.
constexpr auto kSetUp = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS players (id TEXT PRIMARY KEY, is_bot INTEGER NOT NULL, state TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS tokens (kind INTEGER NOT NULL, hash TEXT NOT NULL, subject TEXT NOT NULL,
                                       expires_at INTEGER NOT NULL, PRIMARY KEY (kind, hash));
    CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS replies (player TEXT NOT NULL, key TEXT NOT NULL, request_hash TEXT NOT NULL,
                                        reply TEXT NOT NULL, PRIMARY KEY (player, key));
    CREATE TABLE IF NOT EXISTS orders (id TEXT PRIMARY KEY, player TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS links (code TEXT PRIMARY KEY, link TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS telemetry (id INTEGER PRIMARY KEY, event TEXT NOT NULL);
)";

/// Lets one process at a time set the database up: the switch to WAL fails at once, instead of waiting, when two try.
class SetUpLock {
public:
    // Locks the folder itself, so no separate lock file is left behind. The call blocks while
    // another process holds the lock.
    explicit SetUpLock(const std::filesystem::path& folder) : descriptor(open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (descriptor >= 0) flock(descriptor, LOCK_EX);
    }
    // A copy would close the same descriptor a second time.
    SetUpLock(const SetUpLock&) = delete;
    ~SetUpLock() {
        // Closing the descriptor also releases the lock.
        if (descriptor >= 0) close(descriptor);
    }

private:
    int descriptor;
};

// Takes the connection and hands it back, so that it can stand in the constructor's initialiser.
// It runs at every opening, which is why the tables are created only if they do not exist.
std::unique_ptr<SQLite::Database> SetUp(std::unique_ptr<SQLite::Database> connection) {
    connection->exec(kSetUp);
    return connection;
}

UnusableWorld::Cause CauseOf(const SQLite::Exception& error) {
    switch (error.getErrorCode()) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return UnusableWorld::Cause::InUse;
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_AUTH: return UnusableWorld::Cause::Forbidden;
        // Whatever is neither a lock nor a matter of permission counts as damage, failed reads
        // included.
        default: return UnusableWorld::Cause::Damaged;
    }
}

/// Reads every page through a connection that cannot write, since opening a file for writing already lets SQLite
/// change it.
void CheckIsSound(const std::filesystem::path& file) {
    const SQLite::Database reader(file.string(), SQLite::OPEN_READONLY, kBusyTimeoutMs);
    // Stops at the first problem found. A sound file yields the single row "ok".
    SQLite::Statement check(reader, "PRAGMA quick_check(1)");
    check.executeStep();
    if (const auto verdict = check.getColumn(0).getString(); verdict != "ok") {
        // The first line only names the database.
        throw UnusableWorld(file, UnusableWorld::Cause::Damaged, verdict.substr(verdict.find_last_of('\n') + 1));
    }
}

/// Takes the write lock and lets it go without writing, so that a file that cannot be changed is refused before any
/// change is tried.
void CheckIsWritable(const std::filesystem::path& file, SQLite::Database& connection) {
    // SQLite may fall back to a read-only connection when the file's permissions forbid writing,
    // so a successful open does not prove that the file can be changed.
    if (sqlite3_db_readonly(connection.getHandle(), "main") == 1) {
        throw UnusableWorld(file, UnusableWorld::Cause::Forbidden, "it may only be read");
    }
    connection.exec("BEGIN IMMEDIATE");
    connection.exec("ROLLBACK");
}

/// A connection to a world that is sound and may be changed, on which nothing has been written yet.
std::unique_ptr<SQLite::Database> OpenUntouched(const std::filesystem::path& file) {
    try {
        // The reading connection is closed again before the writing one opens, so a damaged file
        // is refused untouched.
        CheckIsSound(file);
        // Without the create flag a missing file is an error; ConnectToFile has made it by now.
        auto connection = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE, kBusyTimeoutMs);
        CheckIsWritable(file, *connection);
        return connection;
    } catch (const SQLite::Exception& error) {
        // Translates errors from SQLite alone. An UnusableWorld thrown by the checks passes
        // through with its own cause.
        throw UnusableWorld(file, CauseOf(error), error.what());
    }
}

std::unique_ptr<SQLite::Database> ConnectToFile(const std::filesystem::path& file) {
    // The folder has to exist before it can be locked.
    std::filesystem::create_directories(file.parent_path());
    // Held until the function returns, so it covers the checks and the whole of SetUp.
    const SetUpLock lock(file.parent_path());
    // It holds the signing keys, and SQLite gives its side files the same permissions.
    if (const int created = open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600); created >= 0) {
        // An empty file is a valid empty database to SQLite, so nothing needs writing. If the file
        // already exists, O_EXCL makes the open fail, and its contents and permissions stay as
        // they are.
        close(created);
    }
    return SetUp(OpenUntouched(file));
}

// Binds the values to the question marks from left to right, so their order must follow the SQL.
// Text is copied on binding, which lets callers pass temporaries such as a fresh hash.
template <class... Values>
SQLite::Statement Prepare(SQLite::Database& connection, const char* sql, const Values&... values) {
    SQLite::Statement statement(connection, sql);
    // SQLite numbers parameters from 1, hence the increment before each use. With no values the
    // variable goes unused.
    [[maybe_unused]] int index = 0;
    (statement.bind(++index, values), ...);
    return statement;
}

// Owns the statement, so the query is finished when this returns and does not hold a read open.
std::vector<std::string> FirstColumn(SQLite::Statement statement) {
    std::vector<std::string> texts;
    while (statement.executeStep()) texts.push_back(statement.getColumn(0).getString());
    return texts;
}

std::optional<std::string> FirstCell(SQLite::Statement statement) {
    // No value means that there was no row; an empty text is a result like others.
    if (!statement.executeStep()) return std::nullopt;
    return statement.getColumn(0).getString();
}

}  // namespace

// An empty path gives a world in memory that vanishes with this object and needs neither lock nor
// checks. A file's path is made absolute because a bare file name has no parent folder to create
// and lock.
Database::Database(const std::filesystem::path& file)
    : connection(file.empty() ? SetUp(std::make_unique<SQLite::Database>(":memory:",
                                                                         SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE))
                              : ConnectToFile(std::filesystem::absolute(file))) {}

// Defined here, where SQLite::Database is a complete type, as deleting the connection requires.
Database::~Database() = default;

void Database::Transact(const std::function<void()>& work) {
    // Takes the write lock before the work reads anything, so no other connection can change the
    // data between its reads and its writes. If the work throws, the commit is skipped and the
    // destructor rolls back.
    SQLite::Transaction transaction(*connection, SQLite::TransactionBehavior::IMMEDIATE);
    work();
    transaction.commit();
}

std::optional<std::string> Database::PlayerState(const std::string& id) {
    return FirstCell(Prepare(*connection, "SELECT state FROM players WHERE id = ?", id));
}

void Database::SavePlayer(const std::string& id, bool isBot, const std::string& state) {
    // An update in place keeps the row's rowid, and with it the player's position in the lists
    // ordered by rowid; REPLACE would move the player to the end. On a conflict the state alone
    // changes, and is_bot keeps its first value.
    Prepare(*connection, "INSERT INTO players VALUES (?, ?, ?) ON CONFLICT (id) DO UPDATE SET state = excluded.state",
            id, int(isBot), state)
        .exec();
}

std::vector<std::string> Database::PlayerIds(bool isBot) {
    return FirstColumn(Prepare(*connection, "SELECT id FROM players WHERE is_bot = ? ORDER BY rowid", int(isBot)));
}

// Lists one subject per Facebook token, so a player with two tokens appears twice, and expired
// tokens count as well.
std::vector<std::string> Database::SocialPlayerIds() {
    return FirstColumn(
        Prepare(*connection, "SELECT subject FROM tokens WHERE kind = ? ORDER BY rowid", int(TokenKind::Facebook)));
}

// Finds the players whose current raid is aimed at the target. The path repeats field names of
// Player and RaidTarget, so renaming either field there must be matched here.
std::vector<std::string> Database::RaidersOf(const std::string& target) {
    return FirstColumn(Prepare(
        *connection, "SELECT id FROM players WHERE json_extract(state, '$.raidTarget.globalId') = ? ORDER BY rowid",
        target));
}

// The time itself counts as due, and so does a stored 0. This path, too, follows a field name of
// Player.
std::vector<std::string> Database::PlayersDueForVisit(std::int64_t now) {
    return FirstColumn(Prepare(
        *connection,
        "SELECT id FROM players WHERE NOT is_bot AND json_extract(state, '$.nextBotVisitTs') <= ? ORDER BY rowid",
        now));
}

void Database::AddToken(TokenKind kind, const std::string& token, const TokenRecord& record) {
    // Stores the token's hash in place of the token, so a lookup has to hash what it is given in
    // the same way. Adding a known token again leaves its first subject and expiry in force.
    Prepare(*connection, "INSERT OR IGNORE INTO tokens VALUES (?, ?, ?, ?)", int(kind), Hash(token), record.subject,
            record.expiresAt)
        .exec();
}

std::optional<TokenRecord> Database::FindToken(TokenKind kind, const std::string& token) {
    auto query = Prepare(*connection, "SELECT subject, expires_at FROM tokens WHERE kind = ? AND hash = ?", int(kind),
                         Hash(token));
    if (!query.executeStep()) return std::nullopt;
    // An expired token is returned too; its expiry goes along for the caller to compare.
    return TokenRecord{query.getColumn(0).getString(), query.getColumn(1).getInt64()};
}

std::optional<std::string> Database::Setting(const std::string& name) {
    return FirstCell(Prepare(*connection, "SELECT value FROM settings WHERE name = ?", name));
}

void Database::SetSetting(const std::string& name, const std::string& value) {
    Prepare(*connection, "INSERT OR REPLACE INTO settings VALUES (?, ?)", name, value).exec();
}

// Made at the first request and stored, so later calls with the same name return the same key, in
// a file world even after a restart.
std::string Database::Key(const std::string& name) {
    if (auto key = Setting(name)) return *key;
    auto key = RandomToken();
    SetSetting(name, key);
    return key;
}

std::optional<KeptReply> Database::FindReply(const std::string& player, const std::string& key) {
    auto query =
        Prepare(*connection, "SELECT request_hash, reply FROM replies WHERE player = ? AND key = ?", player, key);
    if (!query.executeStep()) return std::nullopt;
    // The request's hash comes back with the reply, so that a caller can tell whether the key was
    // used for the same request.
    return KeptReply{query.getColumn(0).getString(), query.getColumn(1).getString()};
}

void Database::KeepReply(const std::string& player, const std::string& key, const KeptReply& reply, int kept) {
    // Replacing deletes the old row and inserts a new one with the highest rowid, so a rewritten
    // reply counts as the newest.
    Prepare(*connection, "INSERT OR REPLACE INTO replies VALUES (?, ?, ?, ?)", player, key, reply.requestHash,
            reply.reply)
        .exec();
    // Drops this player's oldest replies: if `kept` is 3 and the rowids are 4, 7, 9 and 12, row 4
    // goes. Other players' replies are untouched.
    Prepare(*connection,
            "DELETE FROM replies WHERE player = ? AND rowid NOT IN "
            "(SELECT rowid FROM replies WHERE player = ? ORDER BY rowid DESC LIMIT ?)",
            player, player, kept)
        .exec();
}

bool Database::RedeemOrder(const std::string& orderId, const std::string& player) {
    // One changed row means that the order is new. A known order id is ignored and changes none,
    // whichever player redeemed it, so the primary key makes the decision in a single step.
    return Prepare(*connection, "INSERT OR IGNORE INTO orders VALUES (?, ?)", orderId, player).exec() == 1;
}

void Database::AddLink(const std::string& code, const std::string& link) {
    // A code that is already taken makes this throw, so an existing link is not overwritten.
    Prepare(*connection, "INSERT INTO links VALUES (?, ?)", code, link).exec();
}

std::optional<std::string> Database::FindLink(const std::string& code) {
    return FirstCell(Prepare(*connection, "SELECT link FROM links WHERE code = ?", code));
}

void Database::AddTelemetry(const std::string& event) {
    Prepare(*connection, "INSERT INTO telemetry (event) VALUES (?)", event).exec();
    // Ids rise by one and the newest row stays, so the difference works as a count: when the
    // highest id is 12,000, rows up to 2,000 go and 10,000 remain.
    Prepare(*connection, "DELETE FROM telemetry WHERE id <= (SELECT max(id) FROM telemetry) - ?", kTelemetryKept)
        .exec();
}

// Returns the events that are still kept, oldest first.
std::vector<std::string> Database::Telemetry() {
    return FirstColumn(Prepare(*connection, "SELECT event FROM telemetry ORDER BY id"));
}

}  // namespace server
