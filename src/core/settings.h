#pragma once
// The persisted user settings and their one live instance.

#include <memory>
#include <string>

#include "core/nrbf/graph.h"
#include "core/status.h"

enum class GraphicLevel { low = 0, high = 1 };
enum class GameLevel { easy = 0, hard = 1 };

class Settings {
  public:
    static constexpr const char* dataVersion = "1.0";
    static constexpr const char* kFileName = "settings";

    std::string version = dataVersion;
    GraphicLevel graphicLevel = GraphicLevel::high;
    GameLevel gameLevel = GameLevel::hard;
    bool show_dribblingTutorial = true;
    int bannerShowCount = 0;
    // The shot hint is shown until the player has scored once. Files from before it lack it.
    bool show_shotTutorial = true;

    // Null until Load runs; code that runs earlier must cope with that.
    static std::shared_ptr<Settings> current;

    // Reads the file, upgrading a record of another version or creating the default one.
    // The write that follows may fail; the returned status says so.
    static Status Load();
    static Status Save();

    static constexpr const char* kClassName = "Settings";
    nrbf::ObjectRef ToNrbf() const;
    static std::shared_ptr<Settings> FromNrbf(const nrbf::ObjectRef& object, std::string* error);
};
