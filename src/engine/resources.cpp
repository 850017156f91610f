/*
 * Finds resources by path, from disk or from registered generators, and caches textures and clips.
 * LoadTexture and LoadAudio take the same road: cache, then FindFile over the roots, then the
 * generator with the longest matching prefix; only successes are stored, so a miss is looked up
 * again. LoadText stops at files and caches nothing. All of it shares one store without locks, so
 * calls must not overlap across threads.
 */
#include "engine/resources.h"

#include <stb_image.h>

#include <fstream>
#include <map>
#include <sstream>
#include <utility>

#include "engine/audio/wav_file.h"
#include "engine/log.h"

namespace engine::resources {
namespace {

// DefaultSearchRoots runs while the store is being constructed, so it must not call TheStore().
// std::less<> lets the maps be searched by string_view without building a string.
struct Store {
    std::vector<std::filesystem::path> roots = DefaultSearchRoots();
    std::map<std::string, TextureGenerator, std::less<>> textureGenerators;
    std::map<std::string, TextureRef, std::less<>> textures;
    std::map<std::string, AudioGenerator, std::less<>> audioGenerators;
    std::map<std::string, AudioClipRef, std::less<>> clips;
};

Store& TheStore() {
    static Store store;
    return store;
}

std::optional<std::filesystem::path> FindFile(std::string_view path,
                                              std::initializer_list<const char*> extensions) {
    if (!IsSafePath(path)) {
        log::Warning("resource path refused: " + std::string(path));
        return std::nullopt;
    }
    // Roots come before extensions: a .bmp in the first root beats a .png in the second.
    for (const auto& root : TheStore().roots) {
        for (const char* ext : extensions) {
            std::filesystem::path candidate = root / (std::string(path) + ext);
            std::error_code ec;
            if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
        }
    }
    return std::nullopt;
}

std::optional<Image> LoadImageFile(const std::filesystem::path& file) {
    int w = 0, h = 0, channels = 0;
    // Asking for 4 channels makes stb_image convert the file's format to RGBA, so the copy below
    // can count on 4 bytes a pixel.
    stbi_uc* pixels = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
    if (!pixels) {
        log::Warning("texture could not be read: " + file.string() + " (" + stbi_failure_reason() +
                     ")");
        return std::nullopt;
    }
    Image image{w, h, std::vector<uint8_t>(pixels, pixels + size_t(w) * size_t(h) * 4)};
    stbi_image_free(pixels);
    return image;
}

template <typename Generator>
const Generator* FindGenerator(const std::map<std::string, Generator, std::less<>>& generators,
                               std::string_view path) {
    const Generator* best = nullptr;
    size_t bestLength = 0;
    for (const auto& [prefix, generator] : generators) {
        // An empty prefix matches any path with length 0, which never beats bestLength; the null
        // test lets it in as the fallback.
        if (path.starts_with(prefix) && (best == nullptr || prefix.size() > bestLength)) {
            best = &generator;
            bestLength = prefix.size();
        }
    }
    return best;
}

}  // namespace

void SetSearchRoots(std::vector<std::filesystem::path> roots) {
    TheStore().roots = std::move(roots);
    ClearCache();
}

const std::vector<std::filesystem::path>& SearchRoots() {
    return TheStore().roots;
}

std::vector<std::filesystem::path> DefaultSearchRoots() {
    std::filesystem::path root = SETPIECE_CONTENT_DIR;
    root = root.parent_path();
    // An installed game keeps content/ beside bin/.
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // The compiled-in root wins when it has a content folder; otherwise a program at
    // /opt/game/bin/run uses /opt/game, if content is there.
    if (!ec && std::filesystem::is_directory(exe.parent_path().parent_path() / "content", ec) &&
        !std::filesystem::exists(root / "content", ec)) {
        root = exe.parent_path().parent_path();
    }
    return {root / "assets", root / "content"};
}

bool IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos) {
        return false;
    }
    size_t start = 0;
    // The <= lets a trailing slash be caught: for "a/" the second round starts at 2, the length,
    // and finds an empty part.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> LoadText(std::string_view path) {
    auto file = FindFile(path, {".json", ".txt", ".bytes", ".csv", ""});
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void RegisterTextureGenerator(std::string prefix, TextureGenerator generator) {
    TheStore().textureGenerators[std::move(prefix)] = std::move(generator);
}

TextureRef LoadTexture(std::string_view path) {
    Store& store = TheStore();
    if (auto it = store.textures.find(path); it != store.textures.end()) return it->second;

    TextureRef texture;
    if (auto file = FindFile(path, {".png", ".jpg", ".jpeg", ".tga", ".bmp"})) {
        if (std::optional<Image> image = LoadImageFile(*file)) {
            texture = std::make_shared<Texture>(std::string(path), std::move(*image));
        }
    }
    // FindFile refuses an unsafe path but returns the same nothing as for a missing file, so the
    // generators need this test of their own.
    if (!texture && IsSafePath(path)) {
        if (const auto* generator = FindGenerator(store.textureGenerators, path)) {
            // An empty painter ends the search; a generator with a shorter prefix is not asked.
            if (TexturePainter painter = (*generator)(path)) {
                texture = std::make_shared<Texture>(std::string(path), std::move(painter));
            }
        }
    }
    if (!texture) return nullptr;  // a missing texture is not an error; asked again next time
    store.textures.emplace(std::string(path), texture);
    return texture;
}

void RegisterAudioGenerator(std::string prefix, AudioGenerator generator) {
    TheStore().audioGenerators[std::move(prefix)] = std::move(generator);
}

AudioClipRef LoadAudio(std::string_view path) {
    Store& store = TheStore();
    if (auto it = store.clips.find(path); it != store.clips.end()) return it->second;

    std::optional<AudioClip> clip;
    if (auto file = FindFile(path, {".wav"})) clip = ReadWavFile(*file);
    if (!clip && IsSafePath(path)) {
        if (const auto* generator = FindGenerator(store.audioGenerators, path)) {
            clip = (*generator)(path);
        }
    }
    if (!clip) return nullptr;
    clip->name = std::string(path);
    auto ref = std::make_shared<const AudioClip>(std::move(*clip));
    store.clips.emplace(std::string(path), ref);
    return ref;
}

// References held elsewhere keep their objects alive, and a later load makes a new one beside
// them. Generators stay registered.
void ClearCache() {
    TheStore().textures.clear();
    TheStore().clips.clear();
}

}  // namespace engine::resources

namespace engine {

void Texture::Paint() const {
    // The painter is taken out before it runs, so reading image() from inside it returns the still
    // empty image instead of painting again.
    const TexturePainter painter = std::exchange(_painter, nullptr);
    _image = painter();
}

}  // namespace engine
