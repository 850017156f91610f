/*
 * Turns JSON text into a Skeleton, or into an error message and an empty result. ReadBones
 * resolves each parent name to an index among the bones read so far, which gives the parents-first
 * order the Skeleton constructor depends on. Problems travel as exceptions up to ReadSkeleton,
 * which catches them and puts the source name in front.
 */
#include "engine/animation/skeleton_reader.h"

#include "engine/animation/data_reader.h"

namespace engine {
namespace {

using animation_data::Node;

std::vector<Bone> ReadBones(const Node& top) {
    const Node list = top["bones"];
    if (list.size() == 0) list.Fail("needs at least one bone");
    std::vector<Bone> bones;
    auto find = [&bones](const std::string& name) {
        for (size_t i = 0; i < bones.size(); ++i) {
            if (bones[i].name == name) return static_cast<int>(i);
        }
        return -1;
    };
    for (size_t i = 0; i < list.size(); ++i) {
        const Node node = list[i];
        Bone bone;
        const Node name = node["name"];
        bone.name = name.String();
        if (bone.name.empty() || find(bone.name) >= 0) name.Fail("empty or repeated bone name");
        if (auto parent = node.Find("parent")) {
            // The current bone is not in the list yet, so naming itself as parent fails just like
            // naming a later bone.
            bone.parent = find(parent->String());
            if (bone.parent < 0) parent->Fail("not an earlier bone");
        } else if (i > 0) {
            node.Fail("only the first bone may have no parent");
        }
        if (auto position = node.Find("position")) bone.restPosition = position->Vec3();
        if (auto rotation = node.Find("rotation")) bone.restRotation = rotation->Rotation();
        bones.push_back(std::move(bone));
    }
    return bones;
}

}  // namespace

std::optional<Skeleton> ReadSkeleton(std::string_view text, const std::string& source,
                                     std::string& error) {
    try {
        const nlohmann::json json = animation_data::Parse(text);
        // Node keeps a reference to the JSON value, so json must stay alive until ReadBones
        // returns.
        return Skeleton(ReadBones(Node(json, "")));
    } catch (const std::exception& e) {
        error = source + ": " + e.what();
        return std::nullopt;
    }
}

}  // namespace engine
