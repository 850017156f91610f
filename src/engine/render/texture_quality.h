#pragma once
// The texture quality limit: how many mip steps below full resolution the 3D scene's textures
// are drawn from (0 full resolution, 1 half, ...). The GUI always draws at full resolution, as
// its art is shown at its own size. A change reaches textures already on the GPU with the next
// frame that draws them.

namespace engine {

class TextureQuality {
  public:
    static constexpr int kMaxLimit = 3;

    // Clamped to 0..kMaxLimit.
    static void SetLimit(int mipSteps);
    static int limit() { return _limit; }

  private:
    static inline int _limit = 0;
};

}  // namespace engine
