/*
 * Loads the regular and bold faces on first request and bakes a glyph atlas for each pixel size
 * asked for, keeping them in static storage for later calls. Face and Atlas both go through
 * LoadedFor, which fills the slot of a weight once.
 */
#include "engine/gui/fonts.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include "engine/log.h"
#include "engine/resources.h"

namespace engine::gui {
namespace {

struct Loaded {
    std::unique_ptr<FontFace> face;
    std::map<int, std::unique_ptr<GlyphAtlas>> atlases;
};

std::optional<std::string> ReadFontFile(const std::string& file) {
    if (auto bytes = resources::LoadText("fonts/" + file)) return bytes;
    std::ifstream in("/usr/share/fonts/truetype/dejavu/" + file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Loaded& LoadedFor(FontWeight weight) {
    static std::array<std::optional<Loaded>, 2> loaded;
    std::optional<Loaded>& slot = loaded[weight == FontWeight::Bold ? 1 : 0];
    if (!slot) {
        // The slot is filled before the file is read, so a failed load leaves a null face behind
        // and is neither tried nor logged again.
        slot.emplace();
        const std::string file =
            weight == FontWeight::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
        if (auto bytes = ReadFontFile(file)) slot->face = FontFace::FromBytes(std::move(*bytes));
        if (!slot->face) log::Exception("font " + file + " could not be read; text is not shown");
    }
    return *slot;
}

}  // namespace

const FontFace* Fonts::Face(FontWeight weight) {
    return LoadedFor(weight).face.get();
}

const GlyphAtlas* Fonts::Atlas(FontWeight weight, int pixelSize) {
    Loaded& loaded = LoadedFor(weight);
    if (!loaded.face) return nullptr;
    // Clamped before the lookup, so that sizes 128 and 200 share one atlas, and 0 becomes 1.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    std::unique_ptr<GlyphAtlas>& atlas = loaded.atlases[pixelSize];
    if (!atlas) {
        const std::string name =
            std::string(weight == FontWeight::Bold ? "gui/glyphs_bold_" : "gui/glyphs_") +
            std::to_string(pixelSize);
        atlas = GlyphAtlas::Bake(*loaded.face, pixelSize, name);
    }
    return atlas.get();
}

}  // namespace engine::gui
