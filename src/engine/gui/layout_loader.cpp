/*
 * Builds a tree of controls from JSON text and reports what is wrong with it. ReadControl makes
 * one control per object: MakeKind reads the keys of its kind, ReadCommon the shared ones, then
 * the children follow by recursion. A Node wraps each object and notes the keys asked for, so a
 * final check can refuse the rest. Faults in the layout are thrown as LayoutError, and ParseLayout
 * turns them into a report, an error text and a null result. LoadLayout adds a cache of parsed
 * trees, and LoadWindowLayout insists on a window at the root.
 */
#include "engine/gui/layout_loader.h"

#include <array>
#include <functional>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/content_faults.h"
#include "engine/gui/button.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/gui/model_view.h"
#include "engine/gui/scroll_view.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace engine::gui {
namespace {

using Json = nlohmann::json;

// Thrown inside the reader only; the entry points turn it into an error text.
struct LayoutError {
    // The source followed by the path to the fault, as in source.children[2].rect.
    std::string where;
    std::string what;
};

// One node being read: checks each key's type and remembers which keys were understood.
class Node {
  public:
    // Both the value and the place are set before the check, as Fail builds its message from
    // _where.
    Node(const Json& json, std::string where) : _json(json), _where(std::move(where)) {
        if (!json.is_object()) Fail("", "expected an object");
    }

    const std::string& where() const { return _where; }
    [[noreturn]] void Fail(const std::string& key, const std::string& what) const {
        throw LayoutError{key.empty() ? _where : _where + "." + key, what};
    }
    // A fault the layout survives; the resource path is where's part up to its first dot.
    void Report(const std::string& what) const {
        const size_t dot = _where.find('.');
        content::Report(_where.substr(0, dot),
                        dot == std::string::npos ? "" : _where.substr(dot + 1), what);
    }

    const Json* Get(const std::string& key) {
        // Asking is what makes a key allowed, even when it is absent. A key that is read only
        // under a condition is therefore refused whenever the condition fails.
        _known.insert(key);
        auto it = _json.find(key);
        return it == _json.end() ? nullptr : &*it;
    }
    void String(const std::string& key, const std::function<void(const std::string&)>& apply) {
        // apply runs only when the key is present, so a missing key leaves the control's default
        // in place.
        if (const Json* v = Get(key)) {
            if (!v->is_string()) Fail(key, "expected text");
            apply(v->get<std::string>());
        }
    }
    void Bool(const std::string& key, bool& out) {
        if (const Json* v = Get(key)) {
            if (!v->is_boolean()) Fail(key, "expected true or false");
            out = v->get<bool>();
        }
    }
    void Number(const std::string& key, float& out) {
        if (const Json* v = Get(key)) out = AsNumber(*v, key);
    }
    // Exactly n numbers.
    template <size_t N>
    bool Numbers(const std::string& key, std::array<float, N>& out) {
        // False means the key is absent and out is untouched. Callers pass uninitialised arrays,
        // so they may read them only after true.
        const Json* v = Get(key);
        if (!v) return false;
        if (!v->is_array() || v->size() != N) {
            Fail(key, "expected " + std::to_string(N) + " numbers");
        }
        for (size_t i = 0; i < N; ++i) out[i] = AsNumber((*v)[i], key);
        return true;
    }
    // A number for every component, or one of each.
    template <size_t N>
    bool NumberOrNumbers(const std::string& key, std::array<float, N>& out) {
        const Json* v = Get(key);
        if (!v) return false;
        if (v->is_number()) {
            // A single number fills the array: a border of 8 becomes 8 on each of the four sides.
            out.fill(AsNumber(*v, key));
            return true;
        }
        _known.erase(key);
        return Numbers(key, out);
    }

    void RejectUnknownKeys() const {
        // Has to run after the last read of this node, since a key not yet asked for counts as
        // unknown. This is how a misspelt key becomes an error and not a silently kept default.
        for (auto it = _json.begin(); it != _json.end(); ++it) {
            if (!_known.contains(it.key())) Fail(it.key(), "unknown key");
        }
    }

  private:
    float AsNumber(const Json& v, const std::string& key) const {
        if (!v.is_number()) Fail(key, "expected a number");
        return v.get<float>();
    }

    // Borrowed: the parsed document has to outlive the node.
    const Json& _json;
    std::string _where;
    std::set<std::string> _known;
};

glm::vec4 ParseColor(Node& node, const std::string& key, const Json& v) {
    if (v.is_string()) {
        const std::string text = v.get<std::string>();
        const bool shapeOk = text.size() == 7 || text.size() == 9;
        // The digits are checked before std::stoul, which would throw an exception of its own on
        // text without digits and would stop quietly at the first bad one.
        if (shapeOk && text[0] == '#' &&
            text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
            const unsigned long bits = std::stoul(text.substr(1), nullptr, 16);
            // Six digits get an opaque alpha appended: #FF8000 gives 0xFF8000FF, so the result is
            // 1, 0.502, 0, 1.
            const unsigned long rgba = text.size() == 7 ? (bits << 8) | 0xFF : bits;
            return glm::vec4((rgba >> 24) & 0xFF, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF,
                             rgba & 0xFF) /
                   255.0f;
        }
    } else if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        // Starting from 255 leaves alpha opaque when the array has three numbers.
        glm::vec4 c(255);
        for (size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_number() || v[i].get<float>() < 0 || v[i].get<float>() > 255) {
                node.Fail(key, "expected bytes 0 to 255");
            }
            c[int(i)] = v[i].get<float>();
        }
        return c / 255.0f;
    }
    node.Fail(key, "expected \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a] bytes");
}

Anchors ParseAnchors(Node& node, const std::string& text) {
    if (text == "all") return Anchors::All();
    // Named sides are switched on from nothing, so "left top" leaves right and bottom off, and an
    // empty text means the same as "none".
    Anchors a{false, false, false, false};
    if (text == "none") return a;
    const std::map<std::string, bool Anchors::*> sides = {{"left", &Anchors::left},
                                                          {"right", &Anchors::right},
                                                          {"top", &Anchors::top},
                                                          {"bottom", &Anchors::bottom}};
    size_t start = 0;
    while (start < text.size()) {
        // The last word has no space after it, so npos is cut back to the text's end. For "left
        // top" the words end at 4 and 8, and start then becomes 9, which stops the loop.
        const size_t end = std::min(text.find(' ', start), text.size());
        const std::string word = text.substr(start, end - start);
        // Repeated spaces give empty words, which are passed over.
        if (!word.empty()) {
            auto it = sides.find(word);
            if (it == sides.end()) node.Fail("anchors", "unknown side \"" + word + "\"");
            a.*(it->second) = true;
        }
        start = end + 1;
    }
    return a;
}

TextAnchor ParseTextAnchor(Node& node, const std::string& text) {
    static const std::array<const char*, 9> names = {"upperLeft",  "upperCenter",  "upperRight",
                                                     "middleLeft", "middleCenter", "middleRight",
                                                     "lowerLeft",  "lowerCenter",  "lowerRight"};
    for (size_t i = 0; i < names.size(); ++i) {
        // The position in names is the enumerator's value, so the names have to keep the order of
        // TextAnchor: "middleCenter" is 4.
        if (text == names[i]) return TextAnchor(i);
    }
    node.Fail("textAnchor", "unknown anchor \"" + text + "\"");
}

TextureRef LoadImageAt(Node& node, const std::string& path) {
    TextureRef texture = resources::LoadTexture(path);
    // A missing texture is not fatal: the control draws flat instead.
    if (!texture) node.Report("no texture \"" + path + "\"");
    return texture;
}

void ReadStyle(Node& node, ImageStyle& style, const std::string& imageKey) {
    // The key differs by caller: a window's is "background", an image's and a button's is "image".
    node.String(imageKey, [&](const std::string& p) { style.texture = LoadImageAt(node, p); });
    std::array<float, 4> border;
    if (node.NumberOrNumbers("border", border)) {
        style.border = {border[0], border[1], border[2], border[3]};
    }
    std::array<float, 4> uv;
    // Two corners, minimum then maximum, unlike "rect", which gives a corner and a size.
    if (node.Numbers("uv", uv)) style.uv = {{uv[0], uv[1]}, {uv[2], uv[3]}};
}

// "rect", "anchors" and "center", over what the placement already holds.
void ReadPlacement(Node& node, Placement& p) {
    std::array<float, 4> rect;
    if (node.Numbers("rect", rect)) {
        p.location = {rect[0], rect[1]};
        p.size = {rect[2], rect[3]};
        // Zero is allowed. Throwing after the assignment does no harm, because p is the caller's
        // local copy and is dropped.
        if (rect[2] < 0 || rect[3] < 0) node.Fail("rect", "width and height must not be negative");
    }
    node.String("anchors", [&](const std::string& v) { p.anchors = ParseAnchors(node, v); });
    node.String("center", [&](const std::string& v) {
        if (v != "horizontal" && v != "vertical" && v != "both") {
            node.Fail("center", "expected \"horizontal\", \"vertical\" or \"both\"");
        }
        // Both flags are written each time, so "horizontal" in a portrait block also switches off
        // vertical centring taken over from the control.
        p.centerHorizontal = v != "vertical";
        p.centerVertical = v != "horizontal";
    });
}

// {"rect", "anchors", "center"} for a screen taller than wide, each defaulting to the
// control's own; a window may name its "fitSize" there too.
void ReadPortrait(Node& node, Control& c) {
    const Json* v = node.Get("portrait");
    if (!v) return;
    // The block is a node of its own, with its own set of known keys, so it needs its own check
    // for unknown ones below.
    Node portrait(*v, node.where() + ".portrait");
    // Begins as a copy of the normal placement, so keys left out of the block keep those values.
    // ReadCommon has to set the normal placement first.
    Placement p = c.placement();
    ReadPlacement(portrait, p);
    // "fitSize" is asked for on windows only; in the portrait block of another control it is
    // refused as unknown.
    if (auto* window = dynamic_cast<Window*>(&c)) {
        std::array<float, 2> fit;
        if (portrait.Numbers("fitSize", fit)) window->portraitFitSize = glm::vec2(fit[0], fit[1]);
    }
    portrait.RejectUnknownKeys();
    c.SetPortraitPlacement(p);
}

void ReadCommon(Node& node, Control& c) {
    node.String("name", [&](const std::string& v) { c.name = v; });
    // Edited as a copy and handed back whole, so the control receives the finished placement in
    // one call.
    Placement placement = c.placement();
    ReadPlacement(node, placement);
    c.SetPlacement(placement);
    ReadPortrait(node, c);
    node.Bool("visible", c.visible);
    node.Bool("enabled", c.enabled);
    if (const Json* v = node.Get("color")) c.color = ParseColor(node, "color", *v);
    node.Number("alpha", c.alpha);
    std::array<float, 2> pair;
    // One number scales both axes alike.
    if (node.NumberOrNumbers("scale", pair)) c.scale = {pair[0], pair[1]};
    node.Number("rotation", c.rotation);
    if (node.Numbers("pivot", pair)) c.pivot = {pair[0], pair[1]};
}

std::shared_ptr<Control> MakeKind(Node& node, const std::string& kind) {
    // Each branch asks only for its own kind's keys, so "wrap" on an image, for example, ends as
    // an unknown key. ReadControl reads the shared keys afterwards.
    if (kind == "window") {
        auto w = std::make_shared<Window>();
        ReadStyle(node, w->background, "background");
        std::array<float, 2> fit;
        if (node.Numbers("fitSize", fit)) w->fitSize = {fit[0], fit[1]};
        return w;
    }
    if (kind == "group") return std::make_shared<Group>();
    if (kind == "label") {
        auto l = std::make_shared<Label>();
        node.String("text", [&](const std::string& v) { l->SetText(v); });
        node.Number("fontSize", l->fontSize);
        node.Bool("bold", l->bold);
        node.Bool("wrap", l->wrap);
        node.String("textAnchor",
                    [&](const std::string& v) { l->textAnchor = ParseTextAnchor(node, v); });
        return l;
    }
    if (kind == "image" || kind == "sprite") {
        auto i = std::make_shared<Image>();
        ReadStyle(node, i->image, "image");
        return i;
    }
    if (kind == "button") {
        auto b = std::make_shared<Button>();
        ReadStyle(node, b->normal, "image");
        // The other states name just a texture and take over the normal state's border, so
        // ReadStyle has to have filled that in first.
        for (auto [key, style] : {std::pair{"hover", &b->hover}, std::pair{"pressed", &b->pressed},
                                  std::pair{"disabled", &b->disabled}}) {
            node.String(key, [&, style = style](const std::string& p) {
                style->texture = LoadImageAt(node, p);
            });
            style->border = b->normal.border;
        }
        return b;
    }
    if (kind == "scroll") {
        auto s = std::make_shared<ScrollView>();
        node.Bool("horizontal", s->horizontal);
        node.Bool("vertical", s->vertical);
        node.Bool("inertia", s->inertia);
        return s;
    }
    if (kind == "modelView") {
        auto m = std::make_shared<ModelView>();
        std::array<float, 4> uv;
        if (node.Numbers("uv", uv)) m->uv = {{uv[0], uv[1]}, {uv[2], uv[3]}};
        std::array<float, 3> v;
        if (node.Numbers("cameraOffset", v)) m->cameraOffset = {v[0], v[1], v[2]};
        if (node.Numbers("aimOffset", v)) m->aimOffset = {v[0], v[1], v[2]};
        node.Number("fieldOfView", m->fieldOfView);
        // Tested even when the key is absent. Both ends are excluded: 0 would show nothing, and
        // half of 180 is an angle whose tangent is not finite.
        if (m->fieldOfView <= 0 || m->fieldOfView >= 180) {
            node.Fail("fieldOfView", "expected degrees between 0 and 180");
        }
        return m;
    }
    node.Fail("kind", "unknown kind \"" + kind + "\"");
}

// Deeper trees are damage, not design; the limit keeps the reader's stack small.
constexpr int kMaxDepth = 32;

std::shared_ptr<Control> ReadControl(const Json& json, const std::string& where, int depth) {
    Node node(json, where);
    // The root has depth 0, so depth 32 still passes and 33 fails. The test comes before this
    // node's children are read, which bounds the recursion.
    if (depth > kMaxDepth) node.Fail("", "nested deeper than " + std::to_string(kMaxDepth));
    std::string kind;
    node.String("kind", [&](const std::string& v) { kind = v; });
    // An empty kind is treated like a missing one.
    if (kind.empty()) node.Fail("kind", "missing");
    std::shared_ptr<Control> control = MakeKind(node, kind);
    ReadCommon(node, *control);
    if (auto* button = dynamic_cast<Button*>(control.get())) {
        // After the rect, which the caption fills.
        node.String("text", [&](const std::string& v) { button->SetText(v); });
        if (const Json* v = node.Get("fontSize")) {
            if (!v->is_number()) node.Fail("fontSize", "expected a number");
            button->label()->fontSize = v->get<float>();
        }
    }
    if (const Json* children = node.Get("children")) {
        if (!children->is_array()) node.Fail("children", "expected an array");
        for (size_t i = 0; i < children->size(); ++i) {
            // Children are added in array order. The index goes into the path, so a fault in the
            // third child is reported under children[2].
            control->AddChild(ReadControl(
                (*children)[i], where + ".children[" + std::to_string(i) + "]", depth + 1));
        }
    }
    // Last, once the kind's keys, the shared ones, the button's and "children" have been asked
    // for.
    node.RejectUnknownKeys();
    return control;
}

// where starts with the source: the rest is the key.
std::shared_ptr<Control> Failed(std::string_view source, const std::string& where,
                                const std::string& what, std::string* error) {
    // With the source "menu", a fault at menu.children[0].rect is reported under the key
    // children[0].rect; a fault of the whole layout has an empty key.
    std::string key = where.starts_with(source) ? where.substr(source.size()) : where;
    if (key.starts_with('.')) key.erase(0, 1);
    content::Report(std::string(source), key, what);
    // The full path goes to the caller, who may pass null when the report is enough.
    if (error) *error = where + ": " + what;
    return nullptr;
}

}  // namespace

std::shared_ptr<Control> ParseLayout(std::string_view text, std::string_view source,
                                     std::string* error) {
    // With exceptions turned off, bad JSON comes back as a discarded value and not as a throw.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) return Failed(source, std::string(source), "not valid JSON", error);
    try {
        // json lives until the reading is done, which the nodes rely on, as they hold references
        // into it.
        return ReadControl(json, std::string(source), 0);
    } catch (const LayoutError& e) {
        return Failed(source, e.where, e.what, error);
    }
}

std::shared_ptr<Control> LoadLayout(std::string_view path, std::string* error) {
    std::optional<std::string> text = resources::LoadText(path);
    if (!text) return Failed(path, std::string(path), "layout not found", error);
    // Each layout is parsed once (the content check at start-up reads them all before the
    // screens do): a later load of the same text is a copy of the tree parsed first.
    struct Parsed {
        std::string text;
        std::shared_ptr<Control> tree;
    };
    static std::map<std::string, Parsed, std::less<>> parsed;
    const auto it = parsed.find(path);
    // The text is loaded again on each call and compared, so a changed layout is parsed anew.
    // Handing out a clone keeps the caller's edits away from the cached tree.
    if (it != parsed.end() && it->second.text == *text) return it->second.tree->Clone();
    std::shared_ptr<Control> tree = ParseLayout(*text, path, error);
    // The cache keeps a clone while the caller gets the parsed tree. A failed layout is not
    // stored, so its fault is reported again on the next load. The text is moved only now, after
    // ParseLayout has read it.
    if (tree) parsed[std::string(path)] = {std::move(*text), tree->Clone()};
    return tree;
}

std::shared_ptr<Window> LoadWindowLayout(std::string_view path, std::string* error) {
    std::shared_ptr<Control> root = LoadLayout(path, error);
    // LoadLayout has already reported the fault and filled in the error.
    if (!root) return nullptr;
    auto window = std::dynamic_pointer_cast<Window>(root);
    // Called for its report and error text; window is already null and is what the caller
    // receives.
    if (!window) Failed(path, std::string(path) + ".kind", "the root must be a window", error);
    return window;
}

}  // namespace engine::gui
