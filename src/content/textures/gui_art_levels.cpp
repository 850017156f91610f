// The game level pictures of the settings screen, gui/level_easy and gui/level_hard (256x64):
// three rising bars, one lit for easy and all three for hard, beside the level's name.

#include "content/textures/generators.h"
#include "content/textures/palette.h"
#include "content/textures/text.h"

namespace Textures {
namespace {

engine::Image PaintLevel(bool hard) {
    Canvas canvas(256, 64);
    const Colour unlit = WithAlpha(Menu::white, 0.22f);
    for (int bar = 0; bar < 3; ++bar) {
        const float x = 8 + 22 * float(bar);
        const float top = 40 - 14 * float(bar);
        canvas.Fill(RoundedRect({x, top, x + 16, 56}, 3), bar == 0 || hard ? Menu::accent : unlit);
    }
    DrawText(canvas, hard ? "HARD" : "EASY", {84, 16, 248, 48}, Menu::white);
    return canvas.ToImage();
}

}  // namespace

engine::TexturePainter LevelArtPainter(std::string_view name) {
    const bool hard = name == "level_hard";
    if (!hard && name != "level_easy") return {};
    return [hard] { return PaintLevel(hard); };
}

}  // namespace Textures
