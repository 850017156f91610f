/*
 * Gives each texture test fresh search roots, an empty data cache and registered generators, plus
 * helpers to read a pixel and measure colour difference.
 */
#pragma once
// Shared set-up for the texture tests: the shipped content and the registered generators.

#include <gtest/gtest.h>

#include <cmath>

#include "content/textures/canvas.h"
#include "content/textures/register.h"
#include "data/data_manager.h"
#include "engine/resources.h"

class TextureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::resources::SetSearchRoots(engine::resources::DefaultSearchRoots());
        DataManager::ClearCache();
        RegisterTextureGenerators();
    }
};

inline Textures::Colour PixelAt(const engine::Image& image, int x, int y) {
    // Rows are packed four bytes to a pixel: at width 8, x=3, y=2 starts at byte (2*8+3)*4 = 76.
    // Both must lie inside the image.
    const uint8_t* p = &image.rgba[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
    return Textures::Colour(p[0], p[1], p[2], p[3]) / 255.0f;
}

inline float RgbDistance(Textures::Colour a, Textures::Colour b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) +
                     (a.b - b.b) * (a.b - b.b));
}
