/*
 * Loads the crowd's clips and registers the named recipes that build spectators and confetti. Each
 * recipe is a function that fills a root object with components. It captures its values by copy,
 * so it does not depend on the StadiumData, which the scene builder drops when it returns. Meshes
 * and the plain clothing are kept in statics and shared between figures.
 */
#include "stadium/stadium_templates.h"

#include <map>
#include <string>

#include "engine/animation/animation.h"
#include "engine/animation/animation_library.h"
#include "engine/object.h"
#include "engine/object_template.h"
#include "stadium/confetti_burst.h"
#include "stadium/crowd_figure.h"
#include "stadium/destroyer.h"

namespace {

engine::MeshRef FigureMesh(Meshes::FigureKind kind) {
    static std::map<Meshes::FigureKind, engine::MeshRef> meshes;
    // Indexing the map adds an empty entry for a new kind, which the next line fills, so each
    // kind's mesh is built once.
    engine::MeshRef& mesh = meshes[kind];
    if (!mesh) mesh = Meshes::CrowdFigure(kind);
    return mesh;
}

// Until a crowd section dresses it.
engine::MaterialRef PlainClothing() {
    static const engine::MaterialRef plain = std::make_shared<engine::Material>("clothing");
    return plain;
}

}  // namespace

std::vector<engine::AnimationClipRef> LoadCrowdClips(const StadiumData& data) {
    std::vector<engine::AnimationClipRef> clips;
    for (const std::string& path : data.clips) {
        // A clip that does not load is skipped and the later ones move up: if the second of three
        // fails, the third becomes "anim_2".
        if (engine::AnimationClipRef clip = engine::animations::LoadClip(path)) {
            clips.push_back(std::move(clip));
        }
    }
    return clips;
}

void RegisterStadiumTemplates(const StadiumData& data,
                              const std::vector<engine::AnimationClipRef>& clips) {
    for (const StadiumFigure& figure : data.figures) {
        const engine::MeshRef mesh = FigureMesh(figure.kind);
        const float hips = Meshes::FigureHips(figure.kind);
        const bool animated = figure.animated;
        engine::Templates::Register(
            figure.name, [mesh, hips, animated, clips](engine::Object& root) {
                root.AddComponent<CrowdFigure>(mesh, PlainClothing(), hips);
                if (!animated) return;
                // The player names the clips and keeps which one plays; the crowd shader moves
                // the figure, so the player needs no frames of its own.
                auto* player = root.AddComponent<engine::Animation>();
                player->enabled = false;
                for (size_t i = 0; i < clips.size(); ++i) {
                    player->AddClip(clips[i], "anim_" + std::to_string(i + 1));
                }
            });
    }
    const int pieces = data.confettiPieces;
    const float lifeTime = data.confettiLifeTime;
    engine::Templates::Register(kConfettiTemplate, [pieces, lifeTime](engine::Object& root) {
        auto* burst = root.AddComponent<ConfettiBurst>();
        burst->pieces = pieces;
        // Settling and vanishing together end 0.3 before lifeTime. With a lifeTime of 7 and a
        // vanishTime of 1, settling takes 5.7. A short life gives 0, not a negative time.
        burst->settleTime = std::max(0.0f, lifeTime - burst->vanishTime - 0.3f);
        auto* destroyer = root.AddComponent<Destroyer>();
        destroyer->lifeTime = lifeTime;
        destroyer->destroyEnabled = true;
        // The burst names its own root as the object to destroy, which is why StadiumController
        // tests that its confetti is still live before destroying it.
        destroyer->destroyObjects = {&root};
    });
}
