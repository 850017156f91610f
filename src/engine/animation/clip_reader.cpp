/*
 * Turns a clip's JSON into an AnimationClip, or into one error string. ReadClip parses the text
 * and hands the top node to ReadClipNode, which passes the frames one by one to ReadFrame; that
 * spreads each frame's bones over per-bone tracks kept for the whole loop. Bad data throws from
 * any depth and ReadClip alone catches it, so a caller gets a whole clip or none.
 */
#include "engine/animation/clip_reader.h"

#include <map>

#include "engine/animation/data_reader.h"

namespace engine {
namespace {

using animation_data::Node;

// Frames arrive grouped by time but a clip stores keys by bone, so each member adds one key to its
// bone's track. As frame times strictly increase, each track's keys end up in time order without a
// sort.
void ReadFrame(const Node& frame, float previousTime, float length, const Skeleton* skeleton,
               std::map<std::string, ClipTrack>& tracks, AnimationClip& clip) {
    const Node timeNode = frame["t"];
    const float time = timeNode.Number();
    if (time < 0 || time > length) timeNode.Fail("outside the clip's length");
    if (time <= previousTime) timeNode.Fail("frame times must increase");
    for (const auto& [member, value] : frame.Object().items()) {
        if (member == "t") continue;
        const Node node(value, frame.key() + "." + member);
        if (member == "root") {
            clip.root.push_back({time, node.Vec3()});
            continue;
        }
        int bone = -1;
        if (skeleton) {
            bone = skeleton->FindBone(member);
            if (bone < 0) node.Fail("no such bone");
        }
        // The first frame that names a bone creates its track; later frames append to it.
        ClipTrack& track = tracks[member];
        track.bone = member;
        track.boneIndex = bone;
        track.keys.push_back({time, node.Rotation()});
    }
}

AnimationClip ReadClipNode(const Node& top, const Skeleton* skeleton) {
    AnimationClip clip;
    const Node lengthNode = top["length"];
    clip.length = lengthNode.Number();
    if (clip.length <= 0) lengthNode.Fail("must be above zero");
    clip.loop = top.BoolOr("loop", false);

    const Node frames = top["frames"];
    if (frames.size() == 0) frames.Fail("needs at least one frame");
    std::map<std::string, ClipTrack> tracks;
    // Below any permitted time, so a first frame at 0 passes the strictly increasing check.
    float previous = -1;
    for (size_t i = 0; i < frames.size(); ++i) {
        const Node frame = frames[i];
        ReadFrame(frame, previous, clip.length, skeleton, tracks, clip);
        previous = frame["t"].Number();
    }
    for (auto& [name, track] : tracks) clip.tracks.push_back(std::move(track));

    if (auto events = top.Find("events")) {
        for (size_t i = 0; i < events->size(); ++i) {
            const Node event = (*events)[i];
            const Node timeNode = event["t"];
            const float time = timeNode.Number();
            if (time < 0 || time > clip.length) timeNode.Fail("outside the clip's length");
            clip.events.push_back({time, event["name"].String()});
        }
    }
    return clip;
}

}  // namespace

std::optional<AnimationClip> ReadClip(std::string_view text, const std::string& source,
                                      const Skeleton* skeleton, std::string& error) {
    try {
        const nlohmann::json json = animation_data::Parse(text);
        AnimationClip clip = ReadClipNode(Node(json, ""), skeleton);
        clip.name = source;
        return clip;
    } catch (const std::exception& e) {
        error = source + ": " + e.what();
        return std::nullopt;
    }
}

}  // namespace engine
