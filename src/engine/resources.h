#pragma once
// One store for everything the game loads by path ("datas/teams", "flags/es"). A real file under
// one of the search roots (assets/ first, then content/) wins; otherwise a registered generator
// makes the resource, so procedural content can be replaced by a file later.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes, rows top to bottom
};

// Makes a texture's pixels.
using TexturePainter = std::function<Image()>;

// A texture as the game sees it: its pixels, uploaded to the GPU by the renderer on first use.
// A generated one may be painted only when its pixels are first read, so a run that draws
// nothing never makes the art that only drawing reads.
class Texture {
  public:
    Texture() = default;
    Texture(std::string path, Image image) : path(std::move(path)), _image(std::move(image)) {}
    Texture(std::string path, TexturePainter painter)
        : path(std::move(path)), _painter(std::move(painter)) {}

    std::string path;
    const Image& image() const {
        if (_painter) Paint();
        return _image;
    }
    Image& image() {
        if (_painter) Paint();
        return _image;
    }
    // Whether the pixels have been made.
    bool painted() const { return !_painter; }

  private:
    void Paint() const;

    mutable TexturePainter _painter;
    mutable Image _image;
};
using TextureRef = std::shared_ptr<Texture>;

namespace resources {

// Replaces the folders searched for real files, in order.
void SetSearchRoots(std::vector<std::filesystem::path> roots);
const std::vector<std::filesystem::path>& SearchRoots();
// assets/ then content/ of the game's data root, found next to the program or in the source tree.
std::vector<std::filesystem::path> DefaultSearchRoots();

// A resource path is relative, with no "..", empty or absolute parts: data can never reach
// outside the search roots.
bool IsSafePath(std::string_view path);

// The text at path (any of .json, .txt, .bytes, .csv, or no extension), or nothing.
std::optional<std::string> LoadText(std::string_view path);

// A generator says at once whether it makes the path: it gives the painter of the pixels, or
// an empty one for a path it does not know. The texture runs the painter when its pixels are
// first read.
using TextureGenerator = std::function<TexturePainter(std::string_view path)>;
// Generators answer for every path starting with prefix; the longest matching prefix wins.
void RegisterTextureGenerator(std::string prefix, TextureGenerator generator);
// The texture at path from a file (.png, .jpg, .tga, .bmp) or a generator, cached by path;
// null when neither has it.
TextureRef LoadTexture(std::string_view path);

using AudioGenerator = std::function<std::optional<AudioClip>(std::string_view path)>;
// As for textures: the longest matching prefix wins.
void RegisterAudioGenerator(std::string prefix, AudioGenerator generator);
// The clip at path from a .wav file or a generator, cached by path and named by it; null when
// neither has it. A damaged file is logged and the generator answers instead.
AudioClipRef LoadAudio(std::string_view path);

void ClearCache();

}  // namespace resources
}  // namespace engine
