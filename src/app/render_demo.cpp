/*
 * Builds a demo scene out of generated meshes and textures, with no asset files read here, and
 * registers it under kSceneName. Build sets up the camera and light first, then the pitch, the
 * solid shapes, a see-through sphere, a sprite and a line, and ends with the crowd and the sky.
 * AddShape makes the single-colour solids, and AddCrowd uses it too, for the steps of the stand.
 */
#include "app/render_demo.h"

#include <cmath>
#include <memory>
#include <random>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/object.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/camera.h"
#include "engine/render/instanced_mesh_renderer.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"

namespace render_demo {
namespace {

// Takes channels from 0 to 255 and scales them to 0 to 1, so Rgb(255, 0, 255) is (1, 0, 1, 1).
// Alpha is opaque unless given.
glm::vec4 Rgb(int r, int g, int b, int a = 255) {
    return glm::vec4(r, g, b, a) / 255.0f;
}

// Two mown shades in stripes across the pitch.
engine::TextureRef GrassStripes(int stripes) {
    auto texture = std::make_shared<engine::Texture>();
    texture->path = "demo/grass";
    engine::Image& image = texture->image();
    // Each stripe is 16 texels wide, so 12 stripes make an image of 192 by 4.
    image.width = stripes * 16;
    image.height = 4;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Texels 0 to 15 are light, 16 to 31 darker, and so on in turn. Both shades are close
            // to white because the green itself is the grass material's colour.
            const bool light = (x / 16) % 2 == 0;
            const glm::vec4 c = light ? Rgb(255, 255, 255) : Rgb(222, 232, 215);
            for (int k = 0; k < 4; ++k) image.rgba.push_back(static_cast<uint8_t>(c[k] * 255));
        }
    }
    return texture;
}

// A soft white disc, for the sprite.
engine::TextureRef Disc(int size) {
    auto texture = std::make_shared<engine::Texture>();
    texture->path = "demo/disc";
    engine::Image& image = texture->image();
    image.width = image.height = size;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Maps the texel's centre to the range -1 to 1 on both axes. With size 64, x = 0 gives
            // about -0.98 and x = 31 about -0.02, so the disc sits evenly in the image.
            const glm::vec2 p = (glm::vec2(x, y) + 0.5f) / float(size) * 2.0f - 1.0f;
            // Opaque out to 5/6 of the radius, then a linear fade to nothing at the rim: a
            // distance of 0.9 gives 0.6. The clamp handles the corners, where the distance is
            // above 1 and the value negative.
            const float alpha = glm::clamp((1 - glm::length(p)) * 6, 0.0f, 1.0f);
            image.rgba.insert(image.rgba.end(), {255, 255, 255, uint8_t(alpha * 255)});
        }
    }
    return texture;
}

// Makes a new material for each shape, so changing one shape's colour leaves the others alone.
void AddShape(engine::Scene& scene, const char* name, engine::MeshRef mesh, glm::vec3 position,
              glm::vec4 color) {
    engine::Object* object = scene.CreateObject(name);
    object->transform().SetPosition(position);
    auto material = std::make_shared<engine::Material>(name, color);
    object->AddComponent<engine::MeshRenderer>(std::move(mesh),
                                               std::vector<engine::MaterialRef>{material});
}

// A dome of vertex colours: deep blue overhead, paler at the horizon.
void AddSky(engine::Scene& scene) {
    // The camera stands about 17 units from the centre, so the farthest point of the dome is about
    // 267 away, inside the far plane at 300. A larger radius needs a larger farClipPlane.
    engine::MeshRef dome = engine::meshes::Sphere(250, 32, 16);
    for (engine::Vertex& v : dome->EditVertices()) {
        // Height as a fraction of the radius; the half below the horizon clamps to 0 and keeps the
        // pale colour. The square root brings the deep blue in early: a quarter of the way up, the
        // mix is already half.
        const float up = glm::clamp(v.position.y / 250, 0.0f, 1.0f);
        v.color = glm::mix(Rgb(58, 74, 128), Rgb(8, 16, 44), std::sqrt(up));
    }
    dome->VerticesChanged();
    auto sky = std::make_shared<engine::Material>("sky");
    // Unlit keeps the vertex colours as they were set, whatever the sun does. Double-sided because
    // the camera looks at the sphere from inside.
    sky->shader = engine::shaders::Unlit();
    sky->doubleSided = true;
    auto* renderer = scene.CreateObject("sky")->AddComponent<engine::MeshRenderer>(
        dome, std::vector<engine::MaterialRef>{sky});
    // The dome encloses the whole scene, so as a caster it would stand between the sun and the
    // pitch.
    renderer->castShadows = false;
}

void AddCrowd(engine::Scene& scene, int rows, int perRow) {
    engine::Object* stand = scene.CreateObject("crowd");
    stand->transform().SetPosition({0, 0, 24});
    // The fixed seed gives the same crowd on each run, which keeps screenshots comparable.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> jitter(-0.12f, 0.12f);
    const glm::vec4 kShirts[] = {Rgb(230, 40, 50),  Rgb(250, 250, 250), Rgb(40, 90, 220),
                                 Rgb(250, 200, 30), Rgb(30, 160, 80),   Rgb(240, 120, 20),
                                 Rgb(120, 50, 170), Rgb(20, 20, 30)};
    std::vector<engine::Instance> instances;
    for (int row = 0; row < rows; ++row) {
        for (int i = 0; i < perRow; ++i) {
            // Spreads a row evenly over 72 units around x = 0: with 100 figures the first is at
            // -35.64 and the last at 35.64, before a jitter of up to 0.12. The 0.55 is half a
            // figure's height. These are offsets from the stand, which is already at z 24.
            const glm::vec3 at(-36 + 72.0f * (i + 0.5f) / perRow + jitter(random),
                               row * 0.45f + 0.55f, row * 0.8f + jitter(random));
            engine::Instance instance;
            instance.transform = glm::translate(glm::mat4(1), at);
            instance.color = kShirts[random() % std::size(kShirts)];
            instances.push_back(instance);
        }
    }
    // The steps the crowd stands on.
    for (int row = 0; row < rows; row += 2) {
        // A step serves two rows, its depth of 1.6 being twice the row distance of 0.8. Centring
        // it at half its height puts its base on the ground: for row 2 the box is 1.1 high and
        // centred at 0.55. Unlike the figures, the steps are placed in world space, so the 24 is
        // added here.
        AddShape(scene, "step", engine::meshes::Box({76, row * 0.45f + 0.2f, 1.6f}),
                 {0, (row * 0.45f + 0.2f) * 0.5f, 24 + row * 0.8f + 0.4f}, Rgb(70, 76, 90));
    }
    // One mesh and one material serve the whole crowd, 2000 figures with the counts Build passes;
    // just the transform and colour differ per instance.
    auto figure = engine::meshes::Capsule(0.2f, 1.1f, 10, 6);
    auto material = std::make_shared<engine::Material>("crowd", glm::vec4(1));
    auto* crowd = stand->AddComponent<engine::InstancedMeshRenderer>(figure, material);
    crowd->SetInstances(std::move(instances));
}

void Build(engine::Scene& scene) {
    engine::Object* cameraObject = scene.CreateObject("camera");
    cameraObject->transform().SetPosition({-4, 5.5f, -16});
    cameraObject->transform().LookAt({0, 1, 4});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->fieldOfView = 50;
    camera->farClipPlane = 300;
    camera->backgroundColor = Rgb(14, 26, 58);

    // A warm key light from high behind the camera's shoulder, a cool fill.
    engine::Object* sun = scene.CreateObject("sun");
    sun->transform().SetPosition({-10, 14, -14});
    sun->transform().LookAt({0, 0, 0});
    auto* light = sun->AddComponent<engine::Light>();
    light->color = glm::vec3(1.0f, 0.92f, 0.78f);
    light->intensity = 1.15f;
    light->ambientSky = glm::vec3(0.36f, 0.44f, 0.64f);
    light->ambientGround = glm::vec3(0.2f, 0.24f, 0.2f);

    engine::Object* pitch = scene.CreateObject("pitch");
    auto grass = std::make_shared<engine::Material>("grass", Rgb(70, 150, 60));
    grass->mainTexture = GrassStripes(12);
    pitch->AddComponent<engine::MeshRenderer>(engine::meshes::Plane({72, 46}, {8, 8}),
                                              std::vector<engine::MaterialRef>{grass});

    // The solids are centred on their position, so y is half the height for a shape that rests on
    // the ground, as 0.75 for this box of 1.5.
    AddShape(scene, "box", engine::meshes::Box({1.5f, 1.5f, 1.5f}), {-3, 0.75f, 2},
             Rgb(230, 60, 50));
    AddShape(scene, "tall box", engine::meshes::Box({0.8f, 2.4f, 0.8f}), {3.5f, 1.2f, 5},
             Rgb(250, 250, 250));
    AddShape(scene, "ball", engine::meshes::Sphere(0.6f), {0, 0.6f, 0}, Rgb(250, 250, 245));
    AddShape(scene, "big sphere", engine::meshes::Sphere(1.1f, 32, 20), {-6.5f, 1.1f, 7},
             Rgb(40, 110, 230));
    AddShape(scene, "player", engine::meshes::Capsule(0.35f, 1.8f), {1.5f, 0.9f, 1.5f},
             Rgb(184, 240, 58));
    AddShape(scene, "keeper", engine::meshes::Capsule(0.35f, 1.85f), {0.5f, 0.925f, 9},
             Rgb(255, 0, 255));
    // The posts stand 7.32 apart and 2.44 high, the size of a full football goal.
    AddShape(scene, "post", engine::meshes::Cylinder(0.06f, 2.44f), {-3.66f, 1.22f, 11},
             Rgb(250, 250, 250));
    AddShape(scene, "post", engine::meshes::Cylinder(0.06f, 2.44f), {3.66f, 1.22f, 11},
             Rgb(250, 250, 250));

    engine::Object* ghost = scene.CreateObject("ghost");
    ghost->transform().SetPosition({5.5f, 1, 0});
    auto glass = std::make_shared<engine::Material>("glass", Rgb(120, 200, 255, 128));
    // The colour's alpha of 128 is about half; Fade mode is what has the sphere blended with what
    // lies behind it.
    glass->SetRenderMode(engine::RenderMode::Fade);
    ghost->AddComponent<engine::MeshRenderer>(engine::meshes::Sphere(0.9f),
                                              std::vector<engine::MaterialRef>{glass});

    engine::Object* marker = scene.CreateObject("marker");
    marker->transform().SetPosition({0, 2.2f, 0});
    auto* sprite = marker->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = Disc(64);
    sprite->color = Rgb(255, 220, 80, 230);
    sprite->size = {0.6f, 0.6f};

    engine::Object* path = scene.CreateObject("path");
    auto* line = path->AddComponent<engine::LineRenderer>();
    line->alignment = engine::LineRenderer::Alignment::Ground;
    line->width = 0.12f;
    line->color = Rgb(184, 240, 58, 220);
    // 25 points from the ball at the origin to z = 10. The curve swings out to x of about 2.5 near
    // the middle and returns to about 0.35 at the end. The height of 0.02 keeps the line from
    // coinciding with the pitch surface.
    for (int i = 0; i <= 24; ++i) {
        const float t = i / 24.0f;
        line->points.push_back({std::sin(t * 3.0f) * 2.5f, 0.02f, t * 10});
    }

    AddCrowd(scene, 20, 100);
    AddSky(scene);
}

}  // namespace

void Register() {
    engine::Scenes::Register(kSceneName, Build);
}

}  // namespace render_demo
