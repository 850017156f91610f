/*
 * Turns JSON text, or values added in code, into ordered rows and looks rows up by the text of a
 * cell. Load and MakeRow go through Parse and RowOf, which store each JSON value as a std::string,
 * while rows built in code may hold any type. TextOf bridges the two, so FindRecord matches an int
 * 5 with a loaded "5".
 */
#include "ui/framework/data_table.h"

#include <nlohmann/json.hpp>

#include "engine/log.h"

namespace {

using Json = nlohmann::json;

DataRow RowOf(const Json& node) {
    DataRow row;
    if (!node.is_object()) return row;
    for (const auto& [key, value] : node.items()) {
        // dump() would put quotes around a string, so strings are taken directly; 5 becomes "5",
        // null becomes "null" and a nested object its JSON text.
        row[key] = std::string(value.is_string() ? value.get<std::string>() : value.dump());
    }
    return row;
}

std::optional<Json> Parse(std::string_view text) {
    Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
        engine::log::Warning("data table: text is not JSON");
        return std::nullopt;
    }
    return parsed;
}

}  // namespace

// The reference lasts until another key is added, since the vector may then reallocate.
std::any& DataRow::operator[](std::string_view key) {
    for (Entry& entry : _entries) {
        if (entry.first == key) return entry.second;
    }
    return _entries.emplace_back(std::string(key), std::any()).second;
}

const std::any* DataRow::Find(std::string_view key) const {
    for (const Entry& entry : _entries) {
        if (entry.first == key) return &entry.second;
    }
    return nullptr;
}

// any_cast wants the exact type, so an unsigned value gives nothing. A double 2.0 reads "2.0" and
// so differs from an int 2.
std::optional<std::string> TextOf(const std::any& value) {
    if (const auto* s = std::any_cast<std::string>(&value)) return *s;
    if (const auto* c = std::any_cast<const char*>(&value)) return std::string(*c ? *c : "");
    if (const auto* i = std::any_cast<int>(&value)) return std::to_string(*i);
    if (const auto* l = std::any_cast<int64_t>(&value)) return std::to_string(*l);
    if (const auto* b = std::any_cast<bool>(&value)) return std::string(*b ? "True" : "False");
    if (const auto* f = std::any_cast<float>(&value)) return Json(*f).dump();
    if (const auto* d = std::any_cast<double>(&value)) return Json(*d).dump();
    return std::nullopt;
}

DataTable::DataTable(std::string_view json) {
    if (!json.empty()) Load(json);
}

void DataTable::Load(std::string_view content) {
    _rows.clear();
    const std::optional<Json> root = Parse(content);
    if (!root || !root->is_structured()) return;
    // An object root gives one row per member value and drops the member names; an element that is
    // not an object gives an empty row.
    for (const Json& child : *root) _rows.push_back(RowOf(child));
}

void DataTable::Load(std::vector<DataRow> rows) {
    _rows = std::move(rows);
}

// The reference lasts until the next row is added.
DataRow& DataTable::NewRow() {
    return _rows.emplace_back();
}

void DataTable::AddRow(DataRow row) {
    _rows.push_back(std::move(row));
}

void DataTable::AddKeyRow(std::string key, std::any value) {
    DataRow& row = NewRow();
    row["key"] = std::move(key);
    row["value"] = std::move(value);
}

void DataTable::AddKeyRow(std::string key, std::any value1, std::any value2) {
    DataRow& row = NewRow();
    row["key"] = std::move(key);
    row["value1"] = std::move(value1);
    row["value2"] = std::move(value2);
}

const DataRow* DataTable::FindRecord(std::string_view key, const std::any& value) const {
    const std::optional<std::string> wanted = TextOf(value);
    for (const DataRow& row : _rows) {
        const std::any* held = row.Find(key);
        // Without the check on wanted, two values with no text form would compare equal as empty
        // optionals.
        if (held && wanted && TextOf(*held) == wanted) return &row;
    }
    return nullptr;
}

DataRow DataTable::MakeRow(std::string_view json) {
    const std::optional<Json> node = Parse(json);
    return node ? RowOf(*node) : DataRow();
}
