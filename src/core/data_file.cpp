#include "core/data_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/platform.h"

namespace fs = std::filesystem;

namespace DataFile {
namespace {

struct State {
    Platform platform = DesktopPlatform("");
    bool built = false;
    std::vector<std::string> paths;
    std::string internal;
    std::string external;
};

State& TheState() {
    static State state;
    return state;
}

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
    const Platform& p = s.platform;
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
    for (const std::string& dir : {s.internal, s.external, p.ownDirectory}) {
        if (!dir.empty() && std::find(s.paths.begin(), s.paths.end(), dir) == s.paths.end()) {
            s.paths.push_back(dir);
        }
    }
}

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
    p.ownDirectory =
        dataDirOverride.empty() ? engine::platform::UserDataDirectory("setpiece") : dataDirOverride;
    if (!dataDirOverride.empty()) {
        std::error_code ec;
        fs::create_directories(dataDirOverride, ec);
    }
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

std::string GetPersistentDataPath(const std::vector<std::string>& components) {
    try {
        std::string dir = TheState().platform.root;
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

bool IsDirectoryWritable(const std::string& path) {
    if (!DirectoryExists(path)) return false;
    std::random_device device;
    std::string probe = path + "/.probe-" + std::to_string(device()) + std::to_string(device());
    {
        std::ofstream out(probe, std::ios::binary);
        if (!out) return false;
    }
    std::error_code ec;
    return fs::remove(probe, ec) && !ec;
}

bool FileExists(const std::string& path, const std::string& relativePath) {
    std::error_code ec;
    return DirectoryExists(path) && fs::is_regular_file(path + "/" + relativePath, ec);
}

std::string GetPersistentFile(const std::string& relativePath) {
    if (relativePath.empty()) return "";
    for (const std::string& dir : persistentDataPaths()) {
        if (FileExists(dir, relativePath)) return dir + "/" + relativePath;
    }
    return "";
}

bool SaveData(const std::string& relativePath, std::span<const uint8_t> bytes) {
    std::string existing = GetPersistentFile(relativePath);
    if (!existing.empty() && SaveTo(existing, bytes)) return true;
    return SaveData(relativePath, bytes, 0);
}

bool SaveData(const std::string& relativePath, std::span<const uint8_t> bytes, size_t pathIndex) {
    const auto& paths = persistentDataPaths();
    for (size_t i = pathIndex; i < paths.size(); ++i) {
        if (SaveTo(paths[i] + "/" + relativePath, bytes)) return true;
    }
    engine::log::Warning("couldn't save data to any persistent data path");
    return false;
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
    std::string path = RecordPath(filename);
    if (path.empty()) return Status::Error("no writable persistent data path");
    std::string line = text + "\n";
    return WriteFileAtomically(path, {reinterpret_cast<const uint8_t*>(line.data()), line.size()});
}

std::string LoadString(const std::string& filename) {
    if (!Exists(filename)) return "";
    std::string error;
    auto bytes = ReadWholeFile(RecordPath(filename), &error);
    if (!bytes) {
        engine::log::Exception("LoadString() Error! : " + error);
        return "";
    }
    std::string text(bytes->begin(), bytes->end());
    return text.substr(0, text.find('\n'));
}

std::optional<std::string> LoadResText(const std::string& path) {
    std::optional<std::string> text = engine::resources::LoadText(path);
    if (!text) engine::log::Exception("text resource not found: " + path);
    return text;
}

std::optional<nlohmann::json> LoadResJSon(const std::string& path) {
    std::optional<std::string> text = LoadResText(path);
    if (!text) return std::nullopt;
    nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
    if (document.is_discarded()) {
        // Parse again for the place of the fault; the first pass avoids exceptions on good data.
        try {
            nlohmann::json again = nlohmann::json::parse(*text);
        } catch (const nlohmann::json::parse_error& e) {
            engine::log::Exception("resource " + path + " is not valid JSON: " + e.what());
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
