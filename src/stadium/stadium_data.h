#pragma once
// What the stadium scene puts on the ground, read from "scenes/stadium": the crowd's clips,
// figures (templates) and clothing, the stand sections to fill, and the police. A section may
// repeat, shifted by a step each time (blocks along a stand, rows up it).

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "content/meshes/crowd_figure.h"
#include "stadium/crowd.h"

inline constexpr const char* kStadiumDataPath = "scenes/stadium";

struct StadiumFigure {
    std::string name;  // the template's
    Meshes::FigureKind kind = Meshes::FigureKind::Standing;
    bool animated = false;  // carries the clip player, and so cheers
};

struct StadiumSection {
    std::string name;
    glm::vec3 position{0};  // the box's centre
    glm::vec3 size{0};
    CrowdDirection direction = CrowdDirection::x;
    int startDirection = 1;
    float lookAngle = 0;
    float scale = 1;
    std::vector<std::string> objects;  // template names
    std::vector<std::string> mats;     // material names
};

struct StadiumPolice {
    std::string name;
    std::string object;  // template name
    glm::vec3 position{0};
    float lookAngle = 0;
    std::string mat;
};

struct StadiumData {
    // The goal at x = +55: its frame, and its net (which the play scene may bring, moving).
    bool nearGoal = true;
    bool nearNet = false;
    std::vector<std::string> clips;  // under animation/clips/; they become "anim_1" on
    std::vector<StadiumFigure> figures;
    std::map<std::string, glm::vec4> materials;  // colours, 0 to 1
    std::vector<StadiumSection> sections;        // repeats laid out
    std::vector<StadiumPolice> police;
    int confettiPieces = 240;
    float confettiLifeTime = 7;
};

// Nothing for text that is not a JSON object. A damaged entry is left out; every problem is
// logged as "<where>: <key>: <problem>".
std::optional<StadiumData> ParseStadiumData(std::string_view text, std::string_view where);
// Nothing, logged, when the resource is missing or not an object.
std::optional<StadiumData> LoadStadiumData(std::string_view path = kStadiumDataPath);
