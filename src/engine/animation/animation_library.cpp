/*
 * Loads skeletons, clips and controllers from text resources and shares one parsed object per
 * cache key. The inner readers look in the cache, read and parse on a miss, and pass failures back
 * as text; the public loaders report that text and return null. A controller is parsed with the
 * same inner readers, so the skeletons and clips it refers to share the cache with direct loads.
 */
#include "engine/animation/animation_library.h"

#include <map>
#include <string>

#include "engine/animation/clip_reader.h"
#include "engine/animation/controller_reader.h"
#include "engine/animation/skeleton_reader.h"
#include "engine/content_faults.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace engine::animations {
namespace {

struct Cache {
    std::map<std::string, SkeletonRef, std::less<>> skeletons;
    // Each clip keeps the skeleton it was read for alive, so the address in its key stays unique.
    std::map<std::string, std::pair<SkeletonRef, AnimationClipRef>, std::less<>> clips;
    std::map<std::string, AnimatorControllerRef, std::less<>> controllers;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

std::optional<std::string> Text(const std::string& path, std::string& error) {
    auto text = resources::LoadText(path);
    if (!text) error = path + ": file not found";
    return text;
}

SkeletonRef ReadSkeletonAt(const std::string& path, std::string& error) {
    if (auto found = TheCache().skeletons.find(path); found != TheCache().skeletons.end())
        return found->second;
    auto text = Text(path, error);
    if (!text) return nullptr;
    auto skeleton = ReadSkeleton(*text, path, error);
    if (!skeleton) return nullptr;
    auto shared = std::make_shared<const Skeleton>(std::move(*skeleton));
    // Reached only on success, so a path that failed is read and parsed again at the next request.
    TheCache().skeletons.emplace(path, shared);
    return shared;
}

AnimationClipRef ReadClipAt(const std::string& clip, bool mirror, const SkeletonRef& skeleton,
                            std::string& error) {
    const std::string path = "animation/clips/" + clip;
    // One file can yield several clips, since bone indexes depend on the skeleton and mirroring
    // changes the keys. "keeper/start" mirrored gives "animation/clips/keeper/start#mirror@"
    // followed by the skeleton's address as a number.
    const std::string key = path + (mirror ? "#mirror" : "") + "@" +
                            std::to_string(reinterpret_cast<uintptr_t>(skeleton.get()));
    if (auto found = TheCache().clips.find(key); found != TheCache().clips.end())
        return found->second.second;
    auto text = Text(path, error);
    if (!text) return nullptr;
    auto read = ReadClip(*text, path, skeleton.get(), error);
    if (!read) return nullptr;
    auto shared = std::make_shared<const AnimationClip>(mirror ? read->Mirrored(skeleton.get())
                                                               : std::move(*read));
    // Storing the skeleton next to the clip stops its address from being reused by another
    // skeleton, which would then match this key.
    TheCache().clips.emplace(key, std::make_pair(skeleton, shared));
    return shared;
}

}  // namespace

SkeletonRef LoadSkeleton(std::string_view path) {
    std::string error;
    SkeletonRef skeleton = ReadSkeletonAt(std::string(path), error);
    // Reporting happens here and not in ReadSkeletonAt, so a skeleton that fails inside a
    // controller leads to one report, under the controller's path.
    if (!skeleton) content::Report(std::string(path), "", error);
    return skeleton;
}

AnimationClipRef LoadClip(std::string_view clip, bool mirror, const SkeletonRef& skeleton) {
    std::string error;
    AnimationClipRef read = ReadClipAt(std::string(clip), mirror, skeleton, error);
    if (!read) content::Report(std::string(clip), "", error);
    return read;
}

AnimatorControllerRef LoadController(std::string_view path) {
    const std::string key(path);
    if (auto found = TheCache().controllers.find(key); found != TheCache().controllers.end())
        return found->second;
    std::string error;
    std::optional<AnimatorController> controller;
    if (auto text = Text(key, error)) {
        // The two readers are passed as callbacks; they fill the same error string, which is
        // reported below if no controller results.
        controller = ReadController(*text, key, ReadSkeletonAt, ReadClipAt, error);
    }
    if (!controller) {
        content::Report(key, "", error);
        return nullptr;
    }
    auto shared = std::make_shared<const AnimatorController>(std::move(*controller));
    TheCache().controllers.emplace(key, shared);
    return shared;
}

void ClearCache() {
    // Drops only the cache's own references. Objects still held elsewhere live on, and a later
    // load creates new ones beside them.
    TheCache() = Cache{};
}

}  // namespace engine::animations
