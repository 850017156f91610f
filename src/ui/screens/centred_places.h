#pragma once
// Grids laid out in a fixed block of places and filled from the first. When only a few are
// shown their rows move to the middle of the whole block's height, so a short group stage does
// not leave the lower half of its panel empty.

#include <cstddef>
#include <map>
#include <vector>

class GridController;

class CentredPlaces {
  public:
    // Moves the first `shown` grids (centred, or back to their places); the rest are left.
    void Arrange(const std::vector<GridController*>& grids, size_t shown, bool centre);

  private:
    // The layout's heights of the places, by screen shape (tall or wide).
    std::map<bool, std::vector<float>> _placeY;
};
