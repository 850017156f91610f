#pragma once
// A small database file for records that grow by many small writes (scores, achievements):
// SQLite in WAL mode, so a write cut short by a crash leaves the last committed state. Every
// call reports failure instead of throwing; a database that cannot be used is no reason to stop.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Store {
  public:
    using Value = std::variant<std::nullptr_t, int64_t, double, std::string>;
    using Row = std::vector<Value>;

    // Opens the database at path, creating it when missing. A file that is not a database or
    // fails its integrity check is moved aside (path + ".damaged", logged) and a new one is
    // started. Null (logged) when no database can be opened there.
    static std::unique_ptr<Store> Open(const std::string& path);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // One statement; false (logged) on an error.
    bool Exec(std::string_view sql, const std::vector<Value>& params = {});
    // The rows of one query; nothing (logged) on an error.
    std::optional<std::vector<Row>> Query(std::string_view sql,
                                          const std::vector<Value>& params = {});
    // Runs body in one transaction: committed when it returns true, else rolled back. False
    // when anything failed, with nothing written.
    bool Transaction(const std::function<bool()>& body);

    const std::string& path() const { return _path; }

  private:
    Store(sqlite3* db, std::string path);
    sqlite3_stmt* Prepare(std::string_view sql, const std::vector<Value>& params);
    void LogError(std::string_view what) const;

    sqlite3* _db;
    std::string _path;
    std::vector<std::pair<std::string, sqlite3_stmt*>> _statements;
};

// Reads a column as an integer (0 for null or text) or as text ("" for a number or null).
int64_t AsInteger(const Store::Value& value);
std::string AsText(const Store::Value& value);

}  // namespace engine
