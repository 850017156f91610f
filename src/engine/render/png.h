#pragma once
// Images to PNG files, for screenshots.

#include <string>

#include "engine/resources.h"

namespace engine {

// 8-bit RGBA, top row first; false (logged) when the image is empty or the file cannot be
// written.
bool WritePng(const Image& image, const std::string& path);

}  // namespace engine
