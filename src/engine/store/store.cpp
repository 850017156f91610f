/*
 * Wraps one SQLite connection: opens it with an integrity check, starts afresh when the file is
 * damaged, then runs statements whose results come back as plain values. Exec and Query both go
 * through Prepare, which keeps compiled statements by their SQL text and binds the new parameters;
 * Transaction is built from Exec calls around a caller's function. Errors are logged here and
 * reported through the return value.
 */
#include "engine/store/store.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

#include "engine/log.h"

namespace engine {
namespace {

// A locked database waits this long for the other writer, then the write fails.
constexpr int kBusyMilliseconds = 50;

// SQLITE_OK, SQLITE_CORRUPT for a damaged file, or the error that kept the check from running
// (a lock held elsewhere is no damage).
int Check(sqlite3* db) {
    sqlite3_stmt* check = nullptr;
    int code = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
    if (code == SQLITE_OK) {
        code = sqlite3_step(check);
        // A sound database answers with the single row "ok"; otherwise the rows describe problems,
        // and the first is enough to tell.
        if (code == SQLITE_ROW) {
            const unsigned char* answer = sqlite3_column_text(check, 0);
            const bool ok =
                answer && std::string_view(reinterpret_cast<const char*>(answer)) == "ok";
            code = ok ? SQLITE_OK : SQLITE_CORRUPT;
        }
    }
    sqlite3_finalize(check);
    return code;
}

// Hands back an open handle only if the check passed; otherwise the handle is closed and code
// tells Open why.
sqlite3* OpenChecked(const std::string& path, int* code) {
    sqlite3* db = nullptr;
    *code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (*code == SQLITE_OK) {
        sqlite3_busy_timeout(db, kBusyMilliseconds);
        sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL", nullptr, nullptr,
                     nullptr);
        *code = Check(db);
        if (*code == SQLITE_OK) return db;
    }
    sqlite3_close(db);
    return nullptr;
}

// The -wal and -shm files belong to the database by name, so they move with it (game.db-wal to
// game.db.damaged-wal); left behind, they would sit beside the new database as if its own.
void MoveAside(const std::string& path) {
    std::error_code error;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::string from = path + suffix;
        if (!std::filesystem::exists(from, error)) continue;
        std::filesystem::rename(from, path + ".damaged" + suffix, error);
        if (error) std::filesystem::remove(from, error);
    }
}

}  // namespace

std::unique_ptr<Store> Store::Open(const std::string& path) {
    // SQLite reads "" as a temporary database somewhere else: there is no folder to keep it.
    if (path.empty()) return nullptr;
    int code = SQLITE_OK;
    sqlite3* db = OpenChecked(path, &code);
    // Only damage moves the file. A lock or a missing permission leaves it where it is, and Open
    // returns null.
    if (!db && (code == SQLITE_CORRUPT || code == SQLITE_NOTADB)) {
        log::Warning("database " + path + " is damaged: moved aside to " + path +
                     ".damaged, a new one started");
        MoveAside(path);
        db = OpenChecked(path, &code);
    }
    if (!db) {
        log::Warning("database " + path + " cannot be opened: " + sqlite3_errstr(code));
        return nullptr;
    }
    return std::unique_ptr<Store>(new Store(db, path));
}

Store::Store(sqlite3* db, std::string path) : _db(db), _path(std::move(path)) {}

Store::~Store() {
    // sqlite3_close refuses while statements are open, so they go first.
    for (auto& [sql, statement] : _statements) sqlite3_finalize(statement);
    sqlite3_close(_db);
}

void Store::LogError(std::string_view what) const {
    log::Warning("database " + _path + ": " + std::string(what) + ": " + sqlite3_errmsg(_db));
}

// The cache matches the exact text and keeps each statement until the store closes, so changing
// values belong in params, not in the SQL.
sqlite3_stmt* Store::Prepare(std::string_view sql, const std::vector<Value>& params) {
    sqlite3_stmt* statement = nullptr;
    for (auto& [text, cached] : _statements) {
        if (text == sql) statement = cached;
    }
    if (!statement) {
        if (sqlite3_prepare_v2(_db, sql.data(), int(sql.size()), &statement, nullptr) !=
            SQLITE_OK) {
            LogError(sql);
            return nullptr;
        }
        _statements.emplace_back(std::string(sql), statement);
    }
    // SQLite rejects binding to a statement in mid-run, and a reset keeps the old bindings.
    // Clearing them makes a parameter left out read as NULL instead of the last call's value.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    for (size_t i = 0; i < params.size(); ++i) {
        const int at = int(i) + 1;
        const Value& value = params[i];
        if (const int64_t* number = std::get_if<int64_t>(&value)) {
            sqlite3_bind_int64(statement, at, *number);
        } else if (const double* real = std::get_if<double>(&value)) {
            sqlite3_bind_double(statement, at, *real);
        } else if (const std::string* text = std::get_if<std::string>(&value)) {
            // SQLITE_TRANSIENT has SQLite copy the text, so the statement does not depend on
            // params staying alive.
            sqlite3_bind_text(statement, at, text->data(), int(text->size()), SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_null(statement, at);
        }
    }
    return statement;
}

bool Store::Exec(std::string_view sql, const std::vector<Value>& params) {
    sqlite3_stmt* statement = Prepare(sql, params);
    if (!statement) return false;
    int code;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    // Ends the run, so the idle statement holds nothing open; the failed step's error survives the
    // reset, and LogError can still read it.
    sqlite3_reset(statement);
    if (code != SQLITE_DONE) {
        LogError(sql);
        return false;
    }
    return true;
}

std::optional<std::vector<Store::Row>> Store::Query(std::string_view sql,
                                                    const std::vector<Value>& params) {
    sqlite3_stmt* statement = Prepare(sql, params);
    if (!statement) return std::nullopt;
    std::vector<Row> rows;
    const int columns = sqlite3_column_count(statement);
    int code;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        row.reserve(size_t(columns));
        for (int c = 0; c < columns; ++c) {
            switch (sqlite3_column_type(statement, c)) {
                case SQLITE_INTEGER:
                    row.emplace_back(int64_t(sqlite3_column_int64(statement, c)));
                    break;
                case SQLITE_FLOAT:
                    row.emplace_back(sqlite3_column_double(statement, c));
                    break;
                case SQLITE_NULL:
                    row.emplace_back(nullptr);
                    break;
                default:
                    row.emplace_back(std::string(
                        reinterpret_cast<const char*>(sqlite3_column_text(statement, c)),
                        size_t(sqlite3_column_bytes(statement, c))));
            }
        }
    }
    sqlite3_reset(statement);
    // An error part way drops the rows read so far; a query with no matches gives an empty list
    // instead.
    if (code != SQLITE_DONE) {
        LogError(sql);
        return std::nullopt;
    }
    return rows;
}

bool Store::Transaction(const std::function<bool()>& body) {
    // IMMEDIATE takes the write lock now, so a busy database fails before body runs. SQLite has no
    // nested BEGIN: a Transaction inside body fails without running its own.
    if (!Exec("BEGIN IMMEDIATE")) return false;
    if (body() && Exec("COMMIT")) return true;
    Exec("ROLLBACK");
    return false;
}

int64_t AsInteger(const Store::Value& value) {
    if (const int64_t* number = std::get_if<int64_t>(&value)) return *number;
    // Drops the fraction: 2.9 gives 2, -2.9 gives -2.
    if (const double* real = std::get_if<double>(&value)) return int64_t(*real);
    return 0;
}

std::string AsText(const Store::Value& value) {
    const std::string* text = std::get_if<std::string>(&value);
    return text ? *text : std::string();
}

}  // namespace engine
