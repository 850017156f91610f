/*
 * Finds the first reason why a save file can't be accepted and returns it as text, or nullopt when
 * there is none. Fault checks that the file exists, picks the record type from its name and loads
 * it through Unreadable; a career must also pass CareerCheck and carry ids that lead back to the
 * same file name.
 */
#include "app/save_check.h"

#include "competition/career_check.h"
#include "competition/fm_game_data.h"
#include "competition/game_data.h"
#include "competition/hs_game_data.h"
#include "core/data_file.h"
#include "core/serializer.h"
#include "core/settings.h"

namespace SaveCheck {
namespace {

template <class T>
std::optional<std::string> Unreadable(const std::string& path, std::shared_ptr<T>* record) {
    std::string error;
    *record = Serializer::Load<T>(path, &error);
    if (*record) return std::nullopt;
    // A null record without an error text means that nothing failed in reading, but the file held
    // no record of type T.
    if (error.empty()) return std::string("it holds no ") + T::kClassName + " record";
    return "it does not read back: " + error;
}

template <class T>
std::optional<std::string> Unreadable(const std::string& path) {
    std::shared_ptr<T> record;
    return Unreadable<T>(path, &record);
}

}  // namespace

std::optional<std::string> Fault(const std::string& fileName) {
    const std::string path = DataFile::RecordPath(fileName);
    if (path.empty()) return "there is no data directory";
    if (!DataFile::Exists(fileName)) return "there is no " + path;
    if (fileName == Settings::kFileName) return Unreadable<Settings>(path);
    if (fileName == FMGameData::kFileName) return Unreadable<FMGameData>(path);
    if (fileName == HSGameData::kFileName) return Unreadable<HSGameData>(path);
    // The fixed names are compared before this, since the friendly and challenge saves also begin
    // with "game_" and would be taken for careers.
    if (!fileName.starts_with("game_")) return "no record type is saved as " + fileName;
    GameDataPtr career;
    if (auto fault = Unreadable<GameData>(path, &career)) return fault;
    if (std::string fault = CareerCheck::FirstFault(*career); !fault.empty()) {
        return "the career is not one the game could have written: " + fault;
    }
    const std::string own = GameData::FileName(career->org_id, career->parentOrg_id);
    if (own != fileName) return "the career inside belongs in " + own;
    return std::nullopt;
}

}  // namespace SaveCheck
