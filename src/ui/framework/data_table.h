#pragma once
// The rows a grid shows: an ordered list of rows, each an ordered map from a key to any value
// (text, number, bool, colour, texture or a record).

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class DataRow {
  public:
    using Entry = std::pair<std::string, std::any>;

    // Adds the key at the end, or replaces its value in place.
    std::any& operator[](std::string_view key);
    const std::any* Find(std::string_view key) const;
    bool empty() const { return _entries.empty(); }
    size_t size() const { return _entries.size(); }
    std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return _entries.end(); }

  private:
    std::vector<Entry> _entries;
};

// The text form of a value: text as is, numbers and bools as printed; nothing for others.
std::optional<std::string> TextOf(const std::any& value);

class DataTable {
  public:
    DataTable() = default;
    // Empty text gives an empty table.
    explicit DataTable(std::string_view json);

    const std::vector<DataRow>& rows() const { return _rows; }

    // One row per element of the root, each member's value as text. Text that is not JSON
    // leaves the table empty (logged).
    void Load(std::string_view content);
    void Load(std::vector<DataRow> rows);
    DataRow& NewRow();
    void AddRow(DataRow row);
    void AddKeyRow(std::string key, std::any value);
    void AddKeyRow(std::string key, std::any value1, std::any value2);
    // The first row whose value under key reads as the text of value; rows without the key
    // never match.
    const DataRow* FindRecord(std::string_view key, const std::any& value) const;

    static DataRow MakeRow(std::string_view json);

  private:
    std::vector<DataRow> _rows;
};
