// texture-sheet OUT_DIR ITEM...: writes generated textures as PNG files for people to look at.
//   ITEM "flags/es"      one texture, written as OUT_DIR/flags_es.png
//   ITEM "@flags"        a contact sheet of a family (see GeneratedTexturePaths), OUT_DIR/flags.png
//   ITEM "@crests:EPL"   the crests of one competition's clubs only
//   ITEM "@all"          a sheet of every family
//   ITEM "@pick:A,B,..." a sheet of the listed paths, OUT_DIR/pick.png
//   "--cell N" before items makes later sheets' cells N pixels wide (zoom in or out)
// Exit status: 0 when everything was written, 1 when a texture or file failed, 2 on bad arguments.

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "content/textures/canvas.h"
#include "content/textures/register.h"
#include "content/textures/text.h"
#include "data/data_manager.h"
#include "engine/log.h"

namespace {

using Textures::Canvas;
using Textures::Colour;

// Passes 4 channels and a row stride of width * 4, so the image must hold tightly packed RGBA
// bytes. The result is both printed and returned, which lets callers carry a failed write through
// to the exit status.
bool WritePng(const std::filesystem::path& file, const engine::Image& image) {
    bool ok = stbi_write_png(file.string().c_str(), image.width, image.height, 4, image.rgba.data(),
                             image.width * 4) != 0;
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", file.string().c_str());
    return ok;
}

// Takes the path by value so it can be edited in place. Replacing the slashes puts each file
// directly in the output directory, with no subdirectories to create.
std::string FileName(std::string path) {
    std::replace(path.begin(), path.end(), '/', '_');
    return path + ".png";
}

// Box-filtered copy of image into the cell at (x, y) of size w x h.
void Place(Canvas& sheet, const engine::Image& image, float x, float y, float w, float h) {
    Canvas source(image);
    // The smaller ratio keeps the proportions and the rest of the cell becomes margin: a 256x128
    // image in a 64x64 cell gets scale 0.25, is drawn 64x32 and starts 16 pixels down.
    float scale = std::min(w / float(image.width), h / float(image.height));
    float dw = float(image.width) * scale, dh = float(image.height) * scale;
    float ox = x + (w - dw) / 2, oy = y + (h - dh) / 2;
    // One tap per source pixel covered along each axis: scale 0.25 gives 4, so 16 samples per
    // sheet pixel. When enlarging, 1 / scale is below 1 and a single tap with zero offset remains.
    int taps = std::max(1, int(std::ceil(1 / scale)));
    auto paint = [&](glm::vec2 p) {
        Colour sum{0, 0, 0, 0};
        for (int j = 0; j < taps; ++j) {
            for (int i = 0; i < taps; ++i) {
                glm::vec2 offset{(float(i) + 0.5f) / float(taps) - 0.5f,
                                 (float(j) + 0.5f) / float(taps) - 0.5f};
                Colour c = source.Sample((p + offset - glm::vec2(ox, oy)) / scale);
                // Colours are weighted by alpha before summing, so transparent pixels do not tint
                // the edges. Averaging opaque white with fully transparent black gives white at
                // alpha 0.5, not grey.
                sum += Colour(glm::vec3(c) * c.a, c.a);
            }
        }
        sum /= float(taps * taps);
        // Undoes the alpha weighting; a fully transparent sum is returned as it is to avoid
        // dividing by zero.
        return sum.a > 0 ? Colour(glm::vec3(sum) / sum.a, sum.a) : sum;
    };
    sheet.Fill(Textures::Rect({ox, oy, ox + dw, oy + dh}), paint);
}

// cell 0 sizes the cells by the images, up to 256 pixels.
bool WriteSheet(const std::filesystem::path& file, const std::vector<std::string>& paths,
                int cell) {
    std::vector<std::pair<std::string, engine::TextureRef>> textures;
    int cellW = 32, cellH = 32;
    bool ok = true;
    for (const std::string& path : paths) {
        engine::TextureRef texture = engine::resources::LoadTexture(path);
        // A missing texture makes the result false, but the sheet is still drawn from those that
        // loaded.
        if (!texture) {
            std::printf("MISSING %s\n", path.c_str());
            ok = false;
            continue;
        }
        // The scale comes from the width alone and the height follows: with cell 512, a 256x128
        // image asks for 512x256. The largest request on each axis sets one cell size for the
        // whole sheet.
        float scale = cell > 0 ? float(cell) / float(texture->image().width) : 1;
        int limit = cell > 0 ? 4096 : 256;
        cellW = std::max(cellW, std::min(int(float(texture->image().width) * scale), limit));
        cellH = std::max(cellH, std::min(int(float(texture->image().height) * scale), limit));
        textures.emplace_back(path, texture);
    }
    // Also the outcome for an empty path list, such as CrestsOf gives when it finds no
    // competition: no file is written and the item counts as failed.
    if (textures.empty()) return false;
    int gap = 8, label = 14;
    // Keeps the sheet near 1600 pixels wide: 256-pixel cells plus the gap give 1600 / 264 = 6
    // columns. Cells wider than 1592 would give 0, hence the lower bound of 1, which the division
    // for rows relies on.
    int columns = std::max(1, std::min(int(textures.size()), 1600 / (cellW + gap)));
    int rows = (int(textures.size()) + columns - 1) / columns;
    Canvas sheet(columns * (cellW + gap) + gap, rows * (cellH + gap + label) + gap,
                 {0.16f, 0.17f, 0.19f, 1});
    for (size_t i = 0; i < textures.size(); ++i) {
        float x = float(gap + int(i) % columns * (cellW + gap));
        float y = float(gap + int(i) / columns * (cellH + gap + label));
        // A checkerboard behind each cell shows what is transparent.
        for (int cy = 0; cy < cellH; cy += 8) {
            // Squares are cut off at the cell's edge when its size is not a multiple of 8: in a
            // cell 100 wide the last one starts at 96 and is 4 wide.
            for (int cx = 0; cx < cellW; cx += 8) {
                bool light = (cx / 8 + cy / 8) % 2 == 0;
                sheet.Fill(Textures::Rect({x + float(cx), y + float(cy),
                                           x + float(std::min(cx + 8, cellW)),
                                           y + float(std::min(cy + 8, cellH))}),
                           light ? Colour{0.42f, 0.42f, 0.45f, 1} : Colour{0.32f, 0.32f, 0.35f, 1});
            }
        }
        const engine::Image& image = textures[i].second->image();
        Place(sheet, image, x, y, float(cellW), float(cellH));
        // Labels drop the part up to the first slash, "flags/es" becoming "es". Without a slash,
        // npos + 1 wraps to 0 and the whole path is kept.
        std::string name = textures[i].first.substr(textures[i].first.find('/') + 1);
        Textures::Mask ink = Textures::RenderText(name, 12);
        sheet.DrawMask(ink, {x, y + float(cellH) + 12 - ink.baseline}, {0.85f, 0.87f, 0.9f, 1});
    }
    // The write stands first because && would skip it once ok is false.
    return WritePng(file, sheet.ToImage()) && ok;
}

std::vector<std::string> CrestsOf(const std::string& code) {
    std::vector<std::string> paths;
    if (DataOrgPtr org = DataManager::CreateOrg(code)) {
        for (const DataTeamPtr& team : DataManager::CreateTeams(org->id)) {
            paths.push_back((team->tur == TeamType::club ? "logos/club_" : "logos/nat_") +
                            std::to_string(team->id));
        }
    }
    return paths;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: texture-sheet OUT_DIR (PATH | @GROUP | @crests:CODE | @all)...\n");
        return 2;
    }
    engine::log::SetQuiet(true);
    RegisterTextureGenerators();
    std::filesystem::path out = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    auto groups = GeneratedTexturePaths();
    bool ok = true;
    int cell = 0;
    for (int i = 2; i < argc; ++i) {
        std::string item = argv[i];
        if (item == "--cell" && i + 1 < argc) {
            // Stays in force for later items until the next --cell. Text that is not a number
            // reads as 0, which returns to sizing by the images.
            cell = std::clamp(std::atoi(argv[++i]), 0, 2048);
        } else if (item == "@all") {
            for (const auto& [name, paths] : groups)
                ok = WriteSheet(out / (name + ".png"), paths, cell) && ok;
        } else if (item.starts_with("@crests:")) {
            ok = WriteSheet(out / ("crests_" + item.substr(8) + ".png"), CrestsOf(item.substr(8)),
                            cell) &&
                 ok;
        } else if (item.starts_with("@pick:")) {
            std::vector<std::string> paths;
            // Splits at commas, starting after the 6 characters of "@pick:". For "@pick:a/b,,c/d",
            // start goes 6, 10, 11, 15: the empty piece at 10 is skipped, and 15 is past the
            // length of 14, ending the loop.
            for (size_t start = 6; start <= item.size();) {
                size_t end = std::min(item.find(',', start), item.size());
                if (end > start) paths.push_back(item.substr(start, end - start));
                start = end + 1;
            }
            ok = WriteSheet(out / "pick.png", paths, cell) && ok;
        } else if (item.starts_with("@")) {
            // This test must come after the other "@" forms, which would otherwise be looked up as
            // group names.
            auto it = groups.find(item.substr(1));
            if (it == groups.end()) {
                std::fprintf(stderr, "unknown group %s\n", item.c_str());
                // Stops at once, unlike a missing texture; files from earlier items stay written.
                return 2;
            }
            ok = WriteSheet(out / (it->first + ".png"), it->second, cell) && ok;
        } else if (engine::TextureRef texture = engine::resources::LoadTexture(item)) {
            // Written at its own size; --cell affects sheets only.
            ok = WritePng(out / FileName(item), texture->image()) && ok;
        } else {
            std::printf("MISSING %s\n", item.c_str());
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
