/*
 * Decides which directories the game stores its data in, and saves and loads record files and
 * shipped resources. The first call that needs a path runs BuildPaths, which lists the candidate
 * directories in order of preference and clears stale temporaries; the list then holds until the
 * next Configure. Record files such as those of SaveString and LoadString use the first directory
 * alone, while SaveData and GetPersistentFile work through the whole list. All of it shares one
 * State for the process.
 */
#include "core/data_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>

#include "engine/content_faults.h"
#include "engine/platform.h"

namespace fs = std::filesystem;

namespace DataFile {
namespace {

struct State {
    // Until Configure the desktop default, looked up only when storage is first used: finding
    // the per-user directory creates it.
    std::optional<Platform> platform;
    // Set even when no directory was found, so the search is not repeated until Configure clears
    // it.
    bool built = false;
    std::vector<std::string> paths;
    std::string internal;
    std::string external;
    // Configure leaves this alone, so the count covers the whole process.
    int failedWrites = 0;
};

State& TheState() {
    static State state;
    return state;
}

const Platform& ThePlatform() {
    State& s = TheState();
    if (!s.platform) s.platform = DesktopPlatform("");
    return *s.platform;
}

// The temporary names our own writes use in the data directory: a record file's name and
// ".tmp" (WriteFileAtomically), and the probe of IsDirectoryWritable.
bool IsOwnTemporary(const std::string& name) {
    // The whole name must match: "game_12_2.tmp" and ".probe-123" are removed, "notes.tmp" stays.
    // A record file with a new kind of name has to be added here, or its leftovers are never
    // cleared.
    static const std::regex pattern(
        R"((settings|game_fm|game_hs|game_[0-9]+(_2)?)\.tmp|\.probe-[0-9]+)");
    return std::regex_match(name, pattern);
}

// What a write killed half-way left behind; the record itself is whole (old or new).
void RemoveStaleTemporaries(const std::string& dir) {
    // With an error code, a directory that cannot be opened gives an empty loop instead of an
    // exception.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file(ec) || !IsOwnTemporary(entry.path().filename().string())) {
            continue;
        }
        engine::log::Info("removing stale temporary file: " + entry.path().string());
        fs::remove(entry.path(), ec);
    }
}

// Tries the candidates in order and stops at the first usable one. GetPersistentDataPath may
// create a directory, so those after the accepted one are not touched.
std::string FirstAccepted(std::initializer_list<std::vector<std::string>> candidates) {
    for (const auto& components : candidates) {
        std::string dir = GetPersistentDataPath(components);
        if (!dir.empty()) return dir;
    }
    return "";
}

void BuildPaths() {
    State& s = TheState();
    if (s.built) return;
    s.built = true;
    s.paths.clear();
    const Platform& p = ThePlatform();
    if (p.isPhone) {
        const std::string& id = p.applicationIdentifier;
        s.internal = FirstAccepted({{"storage", "emulated", "0", "Android", "data", id, "files"},
                                    {"data", "data", id, "files"}});
        s.external =
            FirstAccepted({{"storage", "sdcard0"}, {"storage", "sdcard1"}, {"mnt", "sdcard"}});
    } else {
        s.internal = p.ownDirectory;
        s.external = "";
    }
    // The order is the order of preference, and persistentDataPath takes the first. On a desktop
    // internal and ownDirectory are the same, and the duplicate check leaves a single entry.
    for (const std::string& dir : {s.internal, s.external, p.ownDirectory}) {
        if (!dir.empty() && std::find(s.paths.begin(), s.paths.end(), dir) == s.paths.end()) {
            s.paths.push_back(dir);
        }
    }
    for (const std::string& dir : s.paths) RemoveStaleTemporaries(dir);
}

// An error while looking, such as a parent that may not be searched, counts as not there.
bool DirectoryExists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

void RemoveIfExists(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
}

// Writes bytes to one candidate, creating its directory; a failure is logged and the file removed.
bool SaveTo(const std::string& full, std::span<const uint8_t> bytes) {
    std::string dir = fs::path(full).parent_path().string();
    std::error_code ec;
    if (!DirectoryExists(dir)) {
        engine::log::Info("creating directory: " + dir);
        fs::create_directories(dir, ec);
    }
    Status written = WriteFileAtomically(full, bytes);
    if (written.ok()) return true;
    engine::log::Warning("couldn't save data to: " + full);
    engine::log::Exception(written.message());
    RemoveIfExists(full);
    return false;
}

}  // namespace

// Clears the very vector that persistentDataPaths hands out by reference, so do not call this
// while looping over that list.
void Configure(Platform platform) {
    State& s = TheState();
    s.platform = std::move(platform);
    s.built = false;
    s.paths.clear();
}

Platform DesktopPlatform(const std::string& dataDirOverride) {
    Platform p;
    p.isPhone = false;
    p.applicationIdentifier = engine::platform::ApplicationIdentifier();
    // With an override the per-user directory is not looked up, and so not created either.
    p.ownDirectory =
        dataDirOverride.empty() ? engine::platform::UserDataDirectory("setpiece") : dataDirOverride;
    return p;
}

const std::vector<std::string>& persistentDataPaths() {
    BuildPaths();
    return TheState().paths;
}

std::string persistentDataPath() {
    const auto& paths = persistentDataPaths();
    return paths.empty() ? "" : paths.front();
}

std::string persistentDataPathInternal() {
    BuildPaths();
    return TheState().internal;
}

std::string persistentDataPathExternal() {
    BuildPaths();
    return TheState().external;
}

// Joins the components under the platform's root and makes only the last one: for "storage",
// "sdcard0" the storage directory must already exist. Gives "" when the parent is missing or the
// directory is not writable, and turns exceptions into a log entry and "".
std::string GetPersistentDataPath(const std::vector<std::string>& components) {
    try {
        std::string dir = ThePlatform().root;
        for (const std::string& c : components) dir += "/" + c;
        if (!DirectoryExists(fs::path(dir).parent_path().string())) return "";
        if (!DirectoryExists(dir)) {
            engine::log::Info("creating directory: " + dir);
            fs::create_directory(dir);
        }
        if (IsDirectoryWritable(dir)) return dir;
        engine::log::Warning("persistent data path not writable: " + dir);
        return "";
    } catch (const std::exception& e) {
        engine::log::Exception(e.what());
        return "";
    }
}

// Finds out by really creating a file and removing it again. The random name keeps the probe from
// hitting a file that is already there.
bool IsDirectoryWritable(const std::string& path) {
    if (!DirectoryExists(path)) return false;
    std::random_device device;
    std::string probe = path + "/.probe-" + std::to_string(device()) + std::to_string(device());
    {
        // The inner block closes the stream before the file is removed.
        std::ofstream out(probe, std::ios::binary);
        if (!out) return false;
    }
    std::error_code ec;
    // remove also gives false, without an error, when the file is not there; a probe that has
    // vanished counts as a failure too.
    return fs::remove(probe, ec) && !ec;
}

bool FileExists(const std::string& path, const std::string& relativePath) {
    std::error_code ec;
    return DirectoryExists(path) && fs::is_regular_file(path + "/" + relativePath, ec);
}

std::string GetPersistentFile(const std::string& relativePath) {
    if (relativePath.empty()) return "";
    // The first directory that has the file wins, so a copy in an earlier directory hides those in
    // later ones.
    for (const std::string& dir : persistentDataPaths()) {
        if (FileExists(dir, relativePath)) return dir + "/" + relativePath;
    }
    return "";
}

bool SaveData(const std::string& relativePath, std::span<const uint8_t> bytes) {
    // A file is written where it already lives; otherwise one kept in the second directory would
    // get a newer copy in the first while the old one stayed behind. When that write fails, the
    // whole list is tried from the start.
    std::string existing = GetPersistentFile(relativePath);
    if (!existing.empty() && SaveTo(existing, bytes)) return true;
    return SaveData(relativePath, bytes, 0);
}

// Starts at pathIndex and falls through to the next directory after each failure. An index past
// the end writes nothing and gives false.
bool SaveData(const std::string& relativePath, std::span<const uint8_t> bytes, size_t pathIndex) {
    const auto& paths = persistentDataPaths();
    for (size_t i = pathIndex; i < paths.size(); ++i) {
        if (SaveTo(paths[i] + "/" + relativePath, bytes)) return true;
    }
    engine::log::Warning("couldn't save data to any persistent data path");
    return false;
}

Status PathToWrite(const std::string& filename, std::string* path) {
    const std::string dir = persistentDataPath();
    if (dir.empty()) return Status::Error("no writable persistent data path");
    if (!DirectoryExists(dir)) {
        engine::log::Info("creating directory: " + dir);
        std::error_code ec;
        fs::create_directories(dir, ec);
        if (ec) return Status::Error("cannot create " + dir + ": " + ec.message());
    }
    *path = dir + "/" + filename;
    return Status::Ok();
}

Status Counted(Status written) {
    if (!written.ok()) TheState().failedWrites += 1;
    return written;
}

int FailedWrites() {
    return TheState().failedWrites;
}

std::string RecordPath(const std::string& filename) {
    std::string dir = persistentDataPath();
    return dir.empty() ? "" : dir + "/" + filename;
}

bool Exists(const std::string& filename) {
    std::string path = RecordPath(filename);
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

void DeleteFile(const std::string& filename) {
    std::string path = RecordPath(filename);
    if (!path.empty()) RemoveIfExists(path);
}

Status SaveString(const std::string& filename, const std::string& text) {
    std::string path;
    Status ready = PathToWrite(filename, &path);
    // Having no directory to write to is a lost save as well, so it is counted.
    if (!ready.ok()) return Counted(ready);
    // The newline marks the end of the record. LoadString reads up to the first one, so only
    // single-line text comes back whole: "a\nb" loads as "a".
    std::string line = text + "\n";
    return Counted(
        WriteFileAtomically(path, {reinterpret_cast<const uint8_t*>(line.data()), line.size()}));
}

// "" can mean a missing file, a failed read or an empty saved string; only the failed read is
// logged, and Exists tells a missing file apart.
std::string LoadString(const std::string& filename) {
    if (!Exists(filename)) return "";
    std::string error;
    auto bytes = ReadWholeFile(RecordPath(filename), &error);
    if (!bytes) {
        engine::log::Exception("LoadString() Error! : " + error);
        return "";
    }
    std::string text(bytes->begin(), bytes->end());
    // Without a newline find gives npos, and substr then returns the whole text.
    return text.substr(0, text.find('\n'));
}

std::optional<std::string> LoadResText(const std::string& path) {
    std::optional<std::string> text = engine::resources::LoadText(path);
    if (!text) engine::content::Report(path, "", "not found");
    return text;
}

std::optional<nlohmann::json> LoadResJSon(const std::string& path) {
    std::optional<std::string> text = LoadResText(path);
    if (!text) return std::nullopt;
    // The false turns exceptions off: bad input yields a discarded value, which must be checked
    // before use.
    nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
    if (document.is_discarded()) {
        // Parse again for the place of the fault; the first pass avoids exceptions on good data.
        try {
            nlohmann::json again = nlohmann::json::parse(*text);
        } catch (const nlohmann::json::parse_error& e) {
            // The byte position comes only with the exception, which is why the text is parsed a
            // second time.
            engine::content::Report(path, "", "not valid JSON at byte " + std::to_string(e.byte));
        }
        return std::nullopt;
    }
    return document;
}

engine::TextureRef LoadResTexture(const std::string& path) {
    return engine::resources::LoadTexture(path);
}

const engine::ObjectTemplate* LoadResObj(const std::string& path) {
    return engine::Templates::Find(path);
}

}  // namespace DataFile
