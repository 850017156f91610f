/*
 * Checks that an image's bytes match its size, then writes them through stb_image_write.
 */
#include "engine/render/png.h"

#include <stb_image_write.h>

#include "engine/log.h"

namespace engine {

bool WritePng(const Image& image, const std::string& path) {
    // The writer is given no buffer length, so the size is checked here: 2 by 3 pixels need 24
    // bytes.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != size_t(image.width) * size_t(image.height) * 4) {
        log::Warning("no image to write to " + path);
        return false;
    }
    if (stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(),
                       image.width * 4) == 0) {
        log::Warning("could not write " + path);
        return false;
    }
    return true;
}

}  // namespace engine
