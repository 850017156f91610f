/*
 * Keeps the player's scores and achievements in an SQLite database and answers from it before each
 * call returns. Posting and reading go through playerStore, which needs a sign-in, has store open
 * the file and make its tables, and then finds or creates the local profile row. The open database
 * and the profile id are kept between calls and dropped together when the path changes. Readers
 * return nothing when the records cannot be had, which differs from an empty result.
 */
#include "services/local_games_service.h"

#include <chrono>

#include "engine/log.h"
#include "services/games_views.h"

namespace {

// Run on every open, so each statement must do no harm to a database that already has its tables.
// The index is in the order the Leaderboard subquery sorts by: board, profile, highest score,
// earliest time.
constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS profiles (id INTEGER PRIMARY KEY, name TEXT NOT NULL, "
    "created INTEGER NOT NULL, local INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS scores (id INTEGER PRIMARY KEY, board TEXT NOT NULL, "
    "profile INTEGER NOT NULL, score INTEGER NOT NULL, time INTEGER NOT NULL)",
    "CREATE INDEX IF NOT EXISTS scores_best ON scores (board, profile, score DESC, time)",
    "CREATE TABLE IF NOT EXISTS achievements (achievement TEXT NOT NULL, "
    "profile INTEGER NOT NULL, progress REAL NOT NULL, unlocked INTEGER NOT NULL DEFAULT 0, "
    "PRIMARY KEY (achievement, profile))",
};

constexpr const char* kLocalProfileName = "Player";

int64_t WallClock() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// Callers may pass an empty callback.
void Answer(const ServiceDone& done, bool ok) {
    if (done) done(ok);
}

}  // namespace

LocalGamesService::LocalGamesService(std::string path, bool offline)
    : clock(WallClock), _path(std::move(path)), _offline(offline) {}

// The profile id belongs to the old file, so it goes with the store; the next playerStore call
// opens the new path and looks the profile up again. Setting the same path keeps the open
// database.
void LocalGamesService::SetPath(const std::string& path) {
    if (path == _path) return;
    _path = path;
    _store.reset();
    _profile = 0;
}

engine::Store* LocalGamesService::store() {
    if (_store) return _store.get();
    std::unique_ptr<engine::Store> opened = engine::Store::Open(_path);
    if (!opened) return nullptr;
    // The schema is made before the database is kept, so _store holds only one whose tables are in
    // place. After a failure it stays empty and the next call tries again.
    const bool made = opened->Transaction([&] {
        for (const char* statement : kSchema) {
            if (!opened->Exec(statement)) return false;
        }
        return true;
    });
    if (!made) {
        engine::log::Warning("games records unavailable: " + _path);
        return nullptr;
    }
    _store = std::move(opened);
    return _store.get();
}

engine::Store* LocalGamesService::playerStore() {
    if (!_signedIn) return nullptr;
    engine::Store* db = store();
    // A known profile id skips the lookup, and a null database is passed on as it is.
    if (!db || _profile != 0) return db;
    // The search and the insert share one transaction, so the profile is either found or made as
    // one step.
    db->Transaction([&] {
        auto found = db->Query("SELECT id FROM profiles WHERE local = 1 LIMIT 1");
        if (!found) return false;
        if (!found->empty()) {
            _profile = engine::AsInteger(found->front()[0]);
            return true;
        }
        if (!db->Exec("INSERT INTO profiles (name, created, local) VALUES (?, ?, 1)",
                      {std::string(kLocalProfileName), clock()})) {
            return false;
        }
        // This is the id of the row just inserted on this connection.
        auto made = db->Query("SELECT last_insert_rowid()");
        if (!made || made->empty()) return false;
        _profile = engine::AsInteger(made->front()[0]);
        return true;
    });
    return _profile != 0 ? db : nullptr;
}

void LocalGamesService::Authenticate(ServiceDone done) {
    _signedIn = !_offline;
    // Finds or makes the profile early. The result is not needed here, because later calls ask
    // playerStore again.
    if (_signedIn) playerStore();
    Answer(done, _signedIn);
}

// Each report adds a row, even for a score below the best; Leaderboard picks the best when it
// reads.
void LocalGamesService::ReportScore(const std::string& leaderboardId, int64_t score,
                                    ServiceDone done) {
    engine::Store* db = playerStore();
    // Without a database the transaction is skipped and ok is false, so the callback still gets
    // its answer.
    const bool ok = db && db->Transaction([&] {
        return db->Exec("INSERT INTO scores (board, profile, score, time) VALUES (?, ?, ?, ?)",
                        {leaderboardId, _profile, score, clock()});
    });
    Answer(done, ok);
}

void LocalGamesService::ReportProgress(const std::string& achievementId, double progress,
                                       ServiceDone done) {
    engine::Store* db = playerStore();
    // Zero means still locked. Reports of 40, 100 and 60 leave progress at 40, 100 and 100, and
    // the unlock time is the one taken with the 100.
    const int64_t unlocked = progress >= 100 ? clock() : 0;
    const bool ok = db && db->Transaction([&] {
        // Progress only grows; the first unlock keeps its time.
        return db->Exec(
            "INSERT INTO achievements (achievement, profile, progress, unlocked) "
            "VALUES (?1, ?2, ?3, ?4) ON CONFLICT (achievement, profile) DO UPDATE SET "
            "progress = MAX(progress, ?3), "
            "unlocked = CASE WHEN unlocked = 0 THEN ?4 ELSE unlocked END",
            {achievementId, _profile, progress, unlocked});
    });
    Answer(done, ok);
}

std::optional<bool> LocalGamesService::IsUnlocked(const std::string& achievementId) {
    engine::Store* db = playerStore();
    if (!db) return std::nullopt;
    auto rows = db->Query("SELECT unlocked FROM achievements WHERE achievement = ? AND profile = ?",
                          {achievementId, _profile});
    if (!rows) return std::nullopt;
    // No row means no progress was ever reported, which counts as locked; nothing is returned only
    // when the records cannot be read.
    return !rows->empty() && engine::AsInteger(rows->front()[0]) != 0;
}

// Profiles without a score on this board drop out of the join, so an unused board gives an empty
// page, not a failure.
std::optional<LeaderboardPage> LocalGamesService::Leaderboard(const std::string& leaderboardId) {
    engine::Store* db = playerStore();
    if (!db) return std::nullopt;
    // Each profile's best (the earliest of equal ones) is one step down the index.
    auto rows = db->Query(
        "SELECT p.name, p.id, s.score, s.time FROM profiles p JOIN scores s ON s.id = "
        "(SELECT id FROM scores WHERE board = ?1 AND profile = p.id "
        "ORDER BY score DESC, time ASC LIMIT 1) ORDER BY s.score DESC, s.time ASC",
        {leaderboardId});
    if (!rows) return std::nullopt;
    LeaderboardPage page;
    page.id = leaderboardId;
    page.players = int(rows->size());
    for (const engine::Store::Row& row : *rows) {
        LeaderboardRow& entry = page.rows.emplace_back();
        // Counted after the row is added, so ranks start at 1. Equal scores get different ranks:
        // of two 90s, the earlier one ranks higher.
        entry.rank = int(page.rows.size());
        entry.player = engine::AsText(row[0]);
        entry.mine = engine::AsInteger(row[1]) == _profile;
        entry.score = engine::AsInteger(row[2]);
        entry.time = engine::AsInteger(row[3]);
        // Stays at the page's default when the player has no score on this board.
        if (entry.mine) page.playerRank = entry.rank;
    }
    return page;
}

// Lists only the achievements that have had progress reported; the others have no row and are
// absent.
std::optional<std::vector<AchievementState>> LocalGamesService::Achievements() {
    engine::Store* db = playerStore();
    if (!db) return std::nullopt;
    auto rows = db->Query(
        "SELECT achievement, progress, unlocked FROM achievements WHERE profile = ?", {_profile});
    if (!rows) return std::nullopt;
    std::vector<AchievementState> states;
    for (const engine::Store::Row& row : *rows) {
        AchievementState& state = states.emplace_back();
        state.id = engine::AsText(row[0]);
        const double* progress = std::get_if<double>(&row[1]);
        // A cell that does not hold a double is read as an integer instead.
        state.progress = progress ? *progress : double(engine::AsInteger(row[1]));
        state.unlocked = engine::AsInteger(row[2]);
    }
    return states;
}

void LocalGamesService::ShowLeaderboard(const std::string& leaderboardId) {
    GamesViews::ShowLeaderboard(*this, leaderboardId);
}

void LocalGamesService::ShowAchievements() {
    GamesViews::ShowAchievements(*this);
}
