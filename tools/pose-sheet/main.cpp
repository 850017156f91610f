// pose-sheet OUT_DIR CONTROLLER [STATE...]: contact sheets of a controller's states as stick
// figures, side view (the body's right side, facing right) and front view, at several times.
//   CONTROLLER  "animation/controllers/keeper"
//   STATE...    only these states (default: all of layer 0)
//   --frames N  samples per state, start and end included (default 6)
//   --zoom P    pixels per metre (default 45)
//   --times A,B list of clip times in seconds instead of even samples
// Event frames are added to the samples; clips with a "strike" event show a ball 2 m ahead of
// the start.
// Writes OUT_DIR/NAME_PAGE.png, twelve states a page. Exit status 0 when all were written, 1 when
// the controller or a file failed, 2 on bad arguments.

#include <stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "content/textures/text.h"
#include "engine/animation/animation_library.h"
#include "engine/log.h"
#include "stick_figure.h"

namespace {

// Width in pixels of the strip left of the cells that holds the state's name and clip length.
constexpr int kLabelWidth = 210;
constexpr int kRowsPerPage = 12;

// When times is not empty, frames has no effect.
struct Options {
    std::filesystem::path outDir;
    std::string controller;
    std::vector<std::string> states;
    int frames = 6;
    std::vector<float> times;
    pose_sheet::Layout layout;
};

// Options may stand anywhere among the other arguments. What is left over is read by position:
// directory, controller, then state names.
bool ParseArgs(int argc, char** argv, Options& options) {
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) {
            // The lower limit of 2 also keeps the division by frames - 1 in SampleTimes() from
            // being by zero. Text that is no number reads as 0 and becomes 2.
            options.frames = std::clamp(std::atoi(argv[++i]), 2, 16);
        } else if (arg == "--times" && i + 1 < argc) {
            // Each round reads one number and steps over one comma, so "0.1,0.5" gives two times.
            // If strtof consumes nothing, as at the second comma of "0.1,,0.5", the arguments are
            // rejected.
            for (const char* p = argv[++i]; *p;) {
                char* end = nullptr;
                const float t = std::strtof(p, &end);
                if (end == p) return false;
                options.times.push_back(t);
                p = *end == ',' ? end + 1 : end;
            }
        } else if (arg == "--zoom" && i + 1 < argc) {
            options.layout.pixelsPerMetre = float(std::clamp(std::atoi(argv[++i]), 20, 200));
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.size() < 2) return false;
    options.outDir = positional[0];
    options.controller = positional[1];
    options.states.assign(positional.begin() + 2, positional.end());
    return true;
}

// Called once to measure a page and again to draw it, so it must return the same times for the
// same clip and options.
std::vector<float> SampleTimes(const engine::AnimationClip& clip, const Options& options) {
    std::vector<float> times;
    if (!options.times.empty()) {
        // Given times keep their order and get no event frames. One past the end is moved to the
        // end, so a short clip may show its last pose more than once.
        for (float t : options.times) times.push_back(std::clamp(t, 0.0f, clip.length));
        return times;
    }
    const int frames = options.frames;
    // Both ends are included: 1.5 s with 6 frames gives 0, 0.3, 0.6, 0.9, 1.2 and 1.5.
    for (int i = 0; i < frames; ++i) times.push_back(clip.length * float(i) / float(frames - 1));
    // Events make the number of columns differ between clips. An event that falls on an even
    // sample gives two equal columns.
    for (const engine::ClipEvent& e : clip.events) times.push_back(e.time);
    std::sort(times.begin(), times.end());
    return times;
}

// x and y are the top left corner of the text mask. Pixels outside the image are skipped, so a
// label may run over the edge.
void DrawLabel(engine::Image& image, const std::string& text, int x, int y, float size) {
    const Textures::Mask mask = Textures::RenderText(text, size);
    for (int my = 0; my < mask.height; ++my) {
        for (int mx = 0; mx < mask.width; ++mx) {
            const int px = x + mx, py = y + my;
            if (px < 0 || py < 0 || px >= image.width || py >= image.height) continue;
            const float a = mask.At(mx, my);
            uint8_t* p = &image.rgba[(size_t(py) * image.width + px) * 4];
            // Mixes towards dark grey 20 by the mask's coverage: white at 0.5 becomes 137. Alpha
            // is left alone.
            for (int c = 0; c < 3; ++c) p[c] = uint8_t(float(p[c]) * (1 - a) + 20 * a);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseArgs(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: pose-sheet OUT_DIR CONTROLLER [STATE...] [--frames N] [--times A,B] "
                     "[--zoom P]\n");
        return 2;
    }
    auto controller = engine::animations::LoadController(options.controller);
    if (!controller) return 1;
    const engine::AnimatorLayer& layer = controller->layers[0];
    // Points into the controller, which has to stay alive until the last page is drawn.
    std::vector<const engine::AnimatorState*> states;
    for (const auto& state : layer.states) {
        // Rows follow the controller's order, not that of the arguments. A name that matches no
        // state adds no row.
        if (options.states.empty() || std::find(options.states.begin(), options.states.end(),
                                                state.name) != options.states.end()) {
            states.push_back(&state);
        }
    }
    std::filesystem::create_directories(options.outDir);
    // "animation/controllers/keeper" gives "keeper", so the first page is keeper_1.png.
    const std::string base = std::filesystem::path(options.controller).filename().string();
    int status = 0;
    // 26 states make pages of 12, 12 and 2 rows. A page that fails to write sets the exit status,
    // but the following ones are still attempted.
    for (size_t first = 0, page = 1; first < states.size(); first += kRowsPerPage, ++page) {
        const size_t last = std::min(states.size(), first + kRowsPerPage);
        // The widest row sets the sheet's width, which must be known before the pixels are
        // allocated. Shorter rows leave white space at the right.
        size_t columns = 0;
        for (size_t i = first; i < last; ++i) {
            columns = std::max(columns, SampleTimes(*states[i]->clip, options).size());
        }
        engine::Image sheet;
        sheet.width = kLabelWidth + int(columns) * options.layout.CellWidth();
        sheet.height = int(last - first) * options.layout.CellHeight();
        // 255 in all four channels is opaque white. The drawing code changes only the colours, so
        // the sheet stays opaque.
        sheet.rgba.assign(size_t(sheet.width) * sheet.height * 4, 255);
        for (size_t i = first; i < last; ++i) {
            const int y = int(i - first) * options.layout.CellHeight();
            const engine::AnimatorState& state = *states[i];
            DrawLabel(sheet, state.name, 6, y + 8, 17);
            char info[64];
            std::snprintf(info, sizeof info, "%.2f s%s", state.clip->length,
                          state.clip->loop ? " loop" : "");
            DrawLabel(sheet, info, 6, y + 32, 14);
            const auto times = SampleTimes(*state.clip, options);
            for (size_t c = 0; c < times.size(); ++c) {
                // The cell is drawn before its time label, so the text lies on top of the figure.
                pose_sheet::DrawCell(sheet, options.layout,
                                     kLabelWidth + int(c) * options.layout.CellWidth(), y,
                                     *controller->skeleton, *state.clip, times[c]);
                char label[32];
                std::snprintf(label, sizeof label, "%.2f", times[c]);
                DrawLabel(sheet, label, kLabelWidth + int(c) * options.layout.CellWidth() + 4,
                          y + 4, 12);
            }
        }
        const auto file = options.outDir / (base + "_" + std::to_string(page) + ".png");
        // The last argument is the length of a row in bytes; rows follow each other without
        // padding. A result of 0 means failure.
        const bool ok = stbi_write_png(file.string().c_str(), sheet.width, sheet.height, 4,
                                       sheet.rgba.data(), sheet.width * 4) != 0;
        std::printf("%s %s\n", ok ? "wrote" : "FAILED", file.string().c_str());
        if (!ok) status = 1;
    }
    return status;
}
