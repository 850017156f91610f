/*
 * Answers audio loads by path from a table of maker functions. PrepareSounds can start the makers
 * early and park their futures in a map; the registered generator takes a clip from there if it
 * finds one and otherwise runs the maker on the spot. The worker threads only run makers, while
 * the map is touched by the code that prepares and loads.
 */
#include "content/sounds/register.h"

#include <functional>
#include <future>
#include <map>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "content/sounds/sounds.h"
#include "engine/resources.h"

namespace Sounds {
namespace {

using Maker = std::function<engine::AudioClip()>;

// The one table behind loading, preparing and SoundPaths; its order is the order SoundPaths
// reports.
const std::vector<std::pair<std::string, Maker>>& Makers() {
    static const std::vector<std::pair<std::string, Maker>> makers = {
        {"sounds/kick_1", [] { return Kick(1); }},
        {"sounds/kick_2", [] { return Kick(2); }},
        {"sounds/kick_3", [] { return Kick(3); }},
        {"sounds/whistle", Whistle},
        {"sounds/post", PostPing},
        {"sounds/net", NetSwish},
        {"sounds/goal", GoalRoar},
        {"sounds/clap_short", ClapShort},
        {"sounds/clap_long", ClapLong},
        {"sounds/crowd_loop", CrowdLoop},
        {"sounds/crowd_end", CrowdEnd},
        {"sounds/effective_shot", EffectiveShot},
        {"sounds/xp", XpBlip},
        {"sounds/menu_music", MenuMusic},
    };
    return makers;
}

// Clips being made ahead, by path, until loaded; filled once on the main thread, before any
// load reads it.
std::map<std::string, std::future<engine::AudioClip>, std::less<>>& Prepared() {
    // std::less<> lets find take the string_view directly, without building a string.
    static std::map<std::string, std::future<engine::AudioClip>, std::less<>> prepared;
    return prepared;
}

}  // namespace

void RegisterSoundGenerators() {
    engine::resources::RegisterAudioGenerator(
        "sounds/", [](std::string_view path) -> std::optional<engine::AudioClip> {
            if (auto ahead = Prepared().find(path); ahead != Prepared().end()) {
                // Waits if the clip is still being made. A future gives its result only once, so
                // the entry is erased next and a later load of the same path runs the maker again.
                engine::AudioClip clip = ahead->second.get();
                Prepared().erase(ahead);  // the store keeps it from here
                return clip;
            }
            for (const auto& [known, make] : Makers()) {
                if (known == path) return make();
            }
            return std::nullopt;
        });
}

void PrepareSounds() {
    static bool started = false;
    if (started) return;
    started = true;
    for (const auto& [path, make] : Makers()) {
        try {
            // The async policy forces a thread; the default could put the work off until get.
            Prepared().emplace(path, std::async(std::launch::async, make));
        } catch (const std::system_error&) {
            return;  // no thread to spare: the rest are made when loaded
        }
    }
}

const std::vector<std::string>& SoundPaths() {
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> all;
        for (const auto& entry : Makers()) all.push_back(entry.first);
        return all;
    }();
    return paths;
}

}  // namespace Sounds
