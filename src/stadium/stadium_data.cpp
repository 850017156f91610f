/*
 * Turns JSON text into a StadiumData, reporting problems and dropping damaged entries while the
 * rest is kept. Reader checks single values, the Read functions build whole entries from them, and
 * ParseStadiumData runs these in an order that matters: materials first, then the sets that name
 * them, then the sections and police that are checked against them. Top-level settings that are
 * absent or damaged keep the defaults of the struct.
 */
#include "stadium/stadium_data.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/content_faults.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace {

using nlohmann::json;

// Checks values from one source. Each reading method reports a failure itself under the key it was
// given and then returns nothing, so a caller can skip the entry without a message of its own.
class Reader {
  public:
    explicit Reader(std::string_view where) : _where(where) {}

    void Problem(const std::string& key, const std::string& what) const {
        engine::content::Report(_where, key, what);
    }

    std::optional<float> Number(const json& value, const std::string& key) const {
        // The type is tested first because the JSON library throws when a non-number is read as a
        // double.
        if (!value.is_number() || !std::isfinite(value.get<double>())) {
            Problem(key, "is not a number");
            return std::nullopt;
        }
        return value.get<float>();
    }
    std::optional<glm::vec3> Vec3(const json& value, const std::string& key) const {
        glm::vec3 v(0);
        if (!value.is_array() || value.size() != 3) {
            Problem(key, "is not three numbers");
            return std::nullopt;
        }
        for (int i = 0; i < 3; ++i) {
            const json& item = value[size_t(i)];
            if (!item.is_number() || !std::isfinite(item.get<double>())) {
                Problem(key, "is not three numbers");
                return std::nullopt;
            }
            v[i] = item.get<float>();
        }
        return v;
    }
    // Callers pass a null value for a key that is absent, so a missing name is reported here in
    // the same way as one of the wrong type or an empty one.
    std::optional<std::string> Name(const json& value, const std::string& key) const {
        if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
            Problem(key, "is not a name");
            return std::nullopt;
        }
        return value.get<std::string>();
    }
    std::optional<std::vector<std::string>> Names(const json& value, const std::string& key) const {
        if (!value.is_array() || value.empty()) {
            Problem(key, "is not a list of names");
            return std::nullopt;
        }
        std::vector<std::string> names;
        for (size_t i = 0; i < value.size(); ++i) {
            auto name = Name(value[i], key + "[" + std::to_string(i) + "]");
            // One bad name rejects the whole list. Its message carries the index, so a fault in
            // the third clip is reported under "clips[2]".
            if (!name) return std::nullopt;
            names.push_back(std::move(*name));
        }
        return names;
    }

  private:
    std::string _where;
};

// The match is exact, including case. An unknown kind gives nothing and is reported by
// ReadFigures, which knows the key.
std::optional<Meshes::FigureKind> KindOf(const std::string& kind) {
    if (kind == "standing") return Meshes::FigureKind::Standing;
    if (kind == "seated") return Meshes::FigureKind::Seated;
    if (kind == "police") return Meshes::FigureKind::Police;
    return std::nullopt;
}

void ReadFigures(const Reader& read, const json& list, StadiumData& data) {
    if (!list.is_array()) return read.Problem("figures", "is not a list");
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string key = "figures[" + std::to_string(i) + "]";
        const json& entry = list[i];
        if (!entry.is_object()) {
            read.Problem(key, "is not an object");
            continue;
        }
        // All fields are read before any of them decides the entry's fate, so a single load can
        // report several problems of the same figure.
        auto name = read.Name(entry.value("template", json()), key + ".template");
        auto kindName = read.Name(entry.value("kind", json()), key + ".kind");
        std::optional<Meshes::FigureKind> kind = kindName ? KindOf(*kindName) : std::nullopt;
        // A missing or mistyped kind was already reported by Name; this message is for a name that
        // was read but is not known.
        if (kindName && !kind) read.Problem(key + ".kind", "is not standing, seated or police");
        const json& animated = entry.value("animated", json(false));
        if (!animated.is_boolean()) read.Problem(key + ".animated", "is not true or false");
        if (!name || !kind || !animated.is_boolean()) continue;
        data.figures.push_back({*name, *kind, animated.get<bool>()});
    }
}

void ReadMaterials(const Reader& read, const json& table, StadiumData& data) {
    if (!table.is_object()) return read.Problem("materials", "is not an object");
    for (const auto& [name, rgb] : table.items()) {
        const std::string key = "materials." + name;
        if (auto colour = read.Vec3(rgb, key)) {
            // The bounds themselves are allowed: 0 and 255 both pass.
            if (glm::any(glm::lessThan(*colour, glm::vec3(0))) ||
                glm::any(glm::greaterThan(*colour, glm::vec3(255)))) {
                read.Problem(key, "is not three values from 0 to 255");
                continue;
            }
            // Colours are written as 0 to 255 and stored as 0 to 1 with full alpha: [51, 102, 255]
            // becomes (0.2, 0.4, 1, 1).
            data.materials[name] = glm::vec4(*colour / 255.0f, 1);
        }
    }
}

// A list of material names, or the name of a set of them.
std::optional<std::vector<std::string>> MaterialNames(
    const Reader& read, const json& value, const std::string& key,
    const std::map<std::string, std::vector<std::string>>& sets, const StadiumData& data) {
    std::optional<std::vector<std::string>> names;
    // A string is taken as the name of a set, never as a single material; one material still has
    // to be written as a list.
    if (value.is_string()) {
        const auto set = sets.find(value.get<std::string>());
        if (set == sets.end()) {
            read.Problem(key, "names no material set");
            return std::nullopt;
        }
        names = set->second;
    } else {
        names = read.Names(value, key);
    }
    if (!names) return std::nullopt;
    // Every name must already be in data.materials, so the materials have to be read before this
    // runs. AddSection relies on the check when it looks the names up with at(), which throws on
    // an unknown one.
    for (const std::string& name : *names) {
        if (!data.materials.contains(name)) {
            read.Problem(key, "names no material \"" + name + "\"");
            return std::nullopt;
        }
    }
    return names;
}

// One level of repetition. The count includes the box at the starting place, so a count of 1 adds
// no further box.
struct Repeat {
    int count = 1;
    glm::vec3 step{0};
};

std::optional<std::vector<Repeat>> Repeats(const Reader& read, const json& list,
                                           const std::string& key) {
    std::vector<Repeat> repeats;
    // An absent list is valid and means a single box. That is the empty vector; an empty optional
    // means a damaged list, which drops the section.
    if (list.is_null()) return repeats;
    if (!list.is_array()) {
        read.Problem(key, "is not a list");
        return std::nullopt;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = key + "[" + std::to_string(i) + "]";
        const json& entry = list[i];
        // An entry that is not an object is turned into a null count, so the check below reports
        // it too.
        const json& count = entry.is_object() ? entry.value("count", json()) : json();
        if (!count.is_number_integer() || count.get<int>() < 1 || count.get<int>() > 1000) {
            read.Problem(at + ".count", "is not a whole number from 1 to 1000");
            return std::nullopt;
        }
        auto step = read.Vec3(entry.value("step", json()), at + ".step");
        if (!step) return std::nullopt;
        repeats.push_back({count.get<int>(), *step});
    }
    // Each repeat multiplies the boxes; together they are bounded as each one is.
    long long boxes = 1;
    for (const Repeat& repeat : repeats) boxes *= repeat.count;
    // Counts can be fine one by one and still be too many together: 40 and 30 both pass above, but
    // their product of 1200 is refused.
    if (boxes > 1000) {
        read.Problem(key, "lays out more than 1000 boxes");
        return std::nullopt;
    }
    return repeats;
}

void ReadSections(const Reader& read, const json& list,
                  const std::map<std::string, std::vector<std::string>>& sets, StadiumData& data) {
    if (!list.is_array()) return read.Problem("sections", "is not a list");
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string key = "sections[" + std::to_string(i) + "]";
        const json& entry = list[i];
        if (!entry.is_object()) {
            read.Problem(key, "is not an object");
            continue;
        }
        StadiumSection section;
        auto name = read.Name(entry.value("name", json()), key + ".name");
        auto position = read.Vec3(entry.value("position", json()), key + ".position");
        auto size = read.Vec3(entry.value("size", json()), key + ".size");
        // A negative side clears the size, which makes the joint test further down drop the
        // section. A side of 0 is accepted.
        if (size && glm::any(glm::lessThan(*size, glm::vec3(0)))) {
            read.Problem(key + ".size", "has a negative side");
            size.reset();
        }
        const json& direction = entry.value("direction", json("x"));
        // Comparing a JSON value of another type with a string gives false, so a number or a list
        // here is reported and does not throw.
        const bool directionOk = direction == "x" || direction == "z";
        if (!directionOk) read.Problem(key + ".direction", "is not \"x\" or \"z\"");
        const json& start = entry.value("startDirection", json(1));
        // JSON numbers compare by value, so 1.0 passes as well as 1.
        const bool startOk = start == 1 || start == -1;
        if (!startOk) read.Problem(key + ".startDirection", "is not 1 or -1");
        auto lookAngle = read.Number(entry.value("lookAngle", json(0)), key + ".lookAngle");
        // A scale that is not a number becomes 0 and then fails the same test as a zero or
        // negative one. An absent scale is 1.
        const float scale = read.Number(entry.value("scale", json(1)), key + ".scale").value_or(0);
        if (!(scale > 0)) read.Problem(key + ".scale", "is not above 0");
        auto objects = read.Names(entry.value("objects", json()), key + ".objects");
        auto mats = MaterialNames(read, entry.value("mats", json()), key + ".mats", sets, data);
        auto repeats = Repeats(read, entry.value("repeat", json()), key + ".repeat");
        if (!name || !position || !size || !directionOk || !startOk || !lookAngle || !(scale > 0) ||
            !objects || !mats || !repeats) {
            continue;
        }
        section.direction = direction == "x" ? CrowdDirection::x : CrowdDirection::z;
        section.startDirection = start.get<int>();
        section.lookAngle = *lookAngle;
        section.scale = scale;
        section.size = *size;
        section.objects = std::move(*objects);
        section.mats = std::move(*mats);
        // Every combination of the repeats, each shifted by its steps.
        std::vector<std::pair<std::string, glm::vec3>> placed = {{*name, *position}};
        for (const Repeat& repeat : *repeats) {
            std::vector<std::pair<std::string, glm::vec3>> more;
            for (const auto& [placedName, at] : placed) {
                for (int n = 0; n < repeat.count; ++n) {
                    more.push_back(
                        {placedName + " " + std::to_string(n + 1), at + repeat.step * float(n)});
                }
            }
            placed = std::move(more);
        }
        // The section serves as a pattern: the copies differ in name and position and share all
        // other values.
        for (const auto& [placedName, at] : placed) {
            section.name = placedName;
            section.position = at;
            data.sections.push_back(section);
        }
    }
}

void ReadPolice(const Reader& read, const json& list, StadiumData& data) {
    if (!list.is_array()) return read.Problem("police", "is not a list");
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string key = "police[" + std::to_string(i) + "]";
        const json& entry = list[i];
        if (!entry.is_object()) {
            read.Problem(key, "is not an object");
            continue;
        }
        auto name = read.Name(entry.value("name", json()), key + ".name");
        auto object = read.Name(entry.value("object", json()), key + ".object");
        auto position = read.Vec3(entry.value("position", json()), key + ".position");
        auto lookAngle = read.Number(entry.value("lookAngle", json(0)), key + ".lookAngle");
        auto mat = read.Name(entry.value("mat", json()), key + ".mat");
        // The material is checked here, since AddPolice looks it up with at(). The template name
        // is not: it is resolved when the scene is built, and a policeman without a template is
        // left out there.
        if (mat && !data.materials.contains(*mat)) {
            read.Problem(key + ".mat", "names no material \"" + *mat + "\"");
            mat.reset();
        }
        if (!name || !object || !position || !lookAngle || !mat) continue;
        data.police.push_back({*name, *object, *position, *lookAngle, *mat});
    }
}

}  // namespace

std::optional<StadiumData> ParseStadiumData(std::string_view text, std::string_view where) {
    const Reader read(where);
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // test catches. Empty text ends there too.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        read.Problem("", "is not a JSON object");
        return std::nullopt;
    }
    StadiumData data;
    // Pairs each key with the field it fills, so both flags go through the same checks. An absent
    // or mistyped flag leaves its field at the default.
    for (auto [key, field] : {std::pair{"nearGoal", &data.nearGoal}, {"nearNet", &data.nearNet}}) {
        if (!root.contains(key)) continue;
        if (root[key].is_boolean()) {
            *field = root[key].get<bool>();
        } else {
            read.Problem(key, "is not true or false");
        }
    }
    if (root.contains("clips")) {
        if (auto clips = read.Names(root["clips"], "clips")) data.clips = std::move(*clips);
    }
    if (root.contains("figures")) ReadFigures(read, root["figures"], data);
    if (root.contains("materials")) ReadMaterials(read, root["materials"], data);
    // Needed during parsing alone: sections store the material names of a set, not the name of the
    // set.
    std::map<std::string, std::vector<std::string>> sets;
    if (root.contains("materialSets")) {
        const json& table = root["materialSets"];
        if (!table.is_object()) {
            read.Problem("materialSets", "is not an object");
        } else {
            for (const auto& [name, list] : table.items()) {
                // The empty map means that a set cannot be defined by naming another set; it has
                // to be a list. A damaged set is left out, and sections that use it are then
                // reported and dropped.
                if (auto names = MaterialNames(read, list, "materialSets." + name, {}, data)) {
                    sets[name] = std::move(*names);
                }
            }
        }
    }
    if (root.contains("sections")) ReadSections(read, root["sections"], sets, data);
    if (root.contains("police")) ReadPolice(read, root["police"], data);
    if (root.contains("confetti")) {
        const json& confetti = root["confetti"];
        // The fallback of 240 is the struct's own default, for a confetti object without this key.
        // If confetti is not an object, the null value fails both checks and both defaults stay.
        const json& pieces = confetti.is_object() ? confetti.value("pieces", json(240)) : json();
        if (pieces.is_number_integer() && pieces.get<int>() >= 0 && pieces.get<int>() <= 5000) {
            data.confettiPieces = pieces.get<int>();
        } else {
            read.Problem("confetti.pieces", "is not a whole number from 0 to 5000");
        }
        const json& life = confetti.is_object() ? confetti.value("lifeTime", json(7)) : json();
        if (auto seconds = read.Number(life, "confetti.lifeTime"); seconds && *seconds > 0) {
            data.confettiLifeTime = *seconds;
        } else if (seconds) {
            // Reached for zero or a negative time. A value that is no number was already reported
            // by Number.
            read.Problem("confetti.lifeTime", "is not above 0");
        }
    }
    return data;
}

std::optional<StadiumData> LoadStadiumData(std::string_view path) {
    const std::optional<std::string> text = engine::resources::LoadText(path);
    if (!text) {
        engine::content::Report(std::string(path), "", "not found");
        return std::nullopt;
    }
    // The path doubles as the source name, so every problem found while parsing is logged under
    // it.
    return ParseStadiumData(*text, path);
}
