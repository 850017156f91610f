/*
 * Keeps one shared settings object in step with its file. Load always leaves an object in current,
 * either the stored one or a new default, and Save writes that object through ToNrbf. FromNrbf
 * must ask for the same member names and types that ToNrbf writes.
 */
#include "core/settings.h"

#include "core/data_file.h"
#include "core/nrbf/shape.h"
#include "engine/log.h"

std::shared_ptr<Settings> Settings::current;

Status Settings::Load() {
    current = DataFile::LoadClass<Settings>(kFileName);
    if (current) {
        if (current->version != dataVersion) {
            // Only the banner count is reset; the other stored choices survive. Save then stamps
            // the new version.
            current->bannerShowCount = 0;
            Status saved = Save();
            engine::log::Info("Settings data version changed!");
            return saved;
        }
        return Status::Ok();
    }
    // Must be set before Save, which writes nothing while current is null.
    current = std::make_shared<Settings>();
    return Save();
}

Status Settings::Save() {
    if (!current) return Status::Ok();
    current->version = dataVersion;
    return DataFile::SaveClass(kFileName, *current);
}

nrbf::ObjectRef Settings::ToNrbf() const {
    return nrbf::ClassBuilder(kClassName)
        .String("version", version)
        .Enum("graphicLevel", "GraphicLevel", int(graphicLevel))
        .Enum("gameLevel", "GameLevel", int(gameLevel))
        .Bool("show_dribblingTutorial", show_dribblingTutorial)
        .Int("bannerShowCount", bannerShowCount)
        .Bool("show_shotTutorial", show_shotTutorial)
        .Build();
}

std::shared_ptr<Settings> Settings::FromNrbf(const nrbf::ObjectRef& object, std::string* error) {
    auto s = std::make_shared<Settings>();
    int graphic = 0, game = 0;
    nrbf::ClassReader r(object, kClassName);
    r.String("version", s->version).Enum("graphicLevel", "GraphicLevel", graphic);
    r.Enum("gameLevel", "GameLevel", game)
        .Bool("show_dribblingTutorial", s->show_dribblingTutorial);
    r.Int("bannerShowCount", s->bannerShowCount);
    // Asking for an absent member would fail the whole read; skipping it keeps the default of
    // true.
    if (r.Has("show_shotTutorial")) r.Bool("show_shotTutorial", s->show_shotTutorial);
    // The reader keeps its first failure, so one check covers all the reads above.
    if (!r.Report(error)) return nullptr;
    s->graphicLevel = GraphicLevel(graphic);
    s->gameLevel = GameLevel(game);
    return s;
}
