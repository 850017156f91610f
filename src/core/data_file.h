#pragma once
// The one way the game touches storage: the persistent directory with its record files, and the
// read-only resources shipped with the game.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/serializer.h"
#include "core/status.h"
#include "engine/log.h"
#include "engine/object_template.h"
#include "engine/resources.h"

namespace DataFile {

// Where the candidate directories come from. A phone builds its own list of device paths
// (under root, which tests point at a scratch folder); elsewhere the platform's own directory
// is the only candidate.
struct Platform {
    bool isPhone = false;
    std::string root;  // prefix of the device paths; "" on a real device
    std::string applicationIdentifier;
    std::string ownDirectory;  // the platform's persistent data directory
};
// Replaces the platform and forgets the candidate list, which is then built again on first use.
void Configure(Platform platform);
// The desktop platform: --data-dir when given, else the per-user application data directory.
Platform DesktopPlatform(const std::string& dataDirOverride);

const std::vector<std::string>& persistentDataPaths();
// "" stands for no directory (null).
std::string persistentDataPath();
std::string persistentDataPathInternal();
std::string persistentDataPathExternal();

std::string GetPersistentDataPath(const std::vector<std::string>& components);
bool IsDirectoryWritable(const std::string& path);
bool FileExists(const std::string& path, const std::string& relativePath);
std::string GetPersistentFile(const std::string& relativePath);
bool SaveData(const std::string& relativePath, std::span<const uint8_t> bytes);
bool SaveData(const std::string& relativePath, std::span<const uint8_t> bytes, size_t pathIndex);

// The full path of a record file, or "" when there is no persistent directory.
std::string RecordPath(const std::string& filename);
bool Exists(const std::string& filename);

// The full path to write a record file to. The persistent directory is made here when it is
// missing, so that nothing is created until something is saved.
Status PathToWrite(const std::string& filename, std::string* path);
// Counts a failed write of a record file and hands the result on.
Status Counted(Status written);
// How many record files could not be written in this process, whoever saw the error: a tool
// must not report success after a lost save.
int FailedWrites();

template <class T>
Status SaveClass(const std::string& filename, const T& data) {
    std::string path;
    Status ready = PathToWrite(filename, &path);
    return Counted(ready.ok() ? Serializer::Save(path, data) : ready);
}

// Null when the file is missing, damaged (logged) or holds another class.
template <class T>
std::shared_ptr<T> LoadClass(const std::string& filename) {
    std::string path = RecordPath(filename);
    if (path.empty() || !Exists(filename)) return nullptr;
    std::string error;
    std::shared_ptr<T> record = Serializer::Load<T>(path, &error);
    if (!record && !error.empty()) engine::log::Exception("LoadClass() Error! : " + error);
    return record;
}

void DeleteFile(const std::string& filename);
Status SaveString(const std::string& filename, const std::string& text);
std::string LoadString(const std::string& filename);

// A missing text resource is an error: it is logged with its path and gives nothing.
std::optional<std::string> LoadResText(const std::string& path);
// As LoadResText, parsed; a parse error is logged with the path and the place.
std::optional<nlohmann::json> LoadResJSon(const std::string& path);
// Null when there is no texture at path; that is not an error.
engine::TextureRef LoadResTexture(const std::string& path);
// The object template registered under path ("objects/ball"), or null; that is not an error.
const engine::ObjectTemplate* LoadResObj(const std::string& path);

}  // namespace DataFile
