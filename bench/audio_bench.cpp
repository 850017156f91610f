// Cost of making each synthesised sound, and of mixing a busy moment of play.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "content/sounds/register.h"
#include "engine/audio/mixer.h"
#include "engine/resources.h"

namespace {

void MakeSound(benchmark::State& state, const std::string& path) {
    // With no search roots there is no folder to read a sound from, which leaves the registered
    // generators as the source.
    engine::resources::SetSearchRoots({});
    Sounds::RegisterSoundGenerators();
    for (auto _ : state) {
        // Without this, passes after the first could be answered from the cache and would time a
        // lookup instead of the synthesis. The clearing itself is inside the timed loop.
        engine::resources::ClearCache();
        benchmark::DoNotOptimize(engine::resources::LoadAudio(path));
    }
}

void MakeEverySound(benchmark::State& state) {
    engine::resources::SetSearchRoots({});
    Sounds::RegisterSoundGenerators();
    for (auto _ : state) {
        // The cache is cleared once per pass, not once per sound, so the figure is for making the
        // whole set from an empty cache.
        engine::resources::ClearCache();
        for (const std::string& path : Sounds::SoundPaths()) {
            benchmark::DoNotOptimize(engine::resources::LoadAudio(path));
        }
    }
}
BENCHMARK(MakeEverySound)->Unit(benchmark::kMillisecond);

// The constant exists to run this lambda during static initialisation, which puts one benchmark
// per sound in the list before main() runs them. SoundPaths() is therefore called before any
// RegisterSoundGenerators().
const bool kRegistered = [] {
    for (const std::string& path : Sounds::SoundPaths()) {
        benchmark::RegisterBenchmark(("MakeSound/" + path).c_str(), MakeSound, path)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

// 10 ms of output with 16 voices, a mix of looping beds and one-shots, mono and stereo.
void Mix16Voices(benchmark::State& state) {
    engine::resources::SetSearchRoots({});
    Sounds::RegisterSoundGenerators();
    const std::vector<std::string> paths = {"sounds/crowd_loop", "sounds/menu_music",
                                            "sounds/kick_1", "sounds/post"};
    engine::Mixer mixer;
    // The index wraps over the four paths, so each sound gets four voices: voices 0, 4, 8 and 12
    // play the crowd.
    for (int v = 0; v < 16; ++v) {
        mixer.Play(engine::resources::LoadAudio(paths[size_t(v) % paths.size()]), 0.5f, true);
    }
    constexpr int kFrames = engine::AudioClip::kSampleRate / 100;
    std::vector<float> out(size_t(kFrames) * engine::Mixer::kChannels);
    for (auto _ : state) {
        mixer.Mix(out.data(), kFrames);
        benchmark::DoNotOptimize(out.data());
    }
    // Each iteration counts frames times 16 voices, so the rate stays comparable if the voice
    // count is changed here and in the loop above.
    state.SetItemsProcessed(state.iterations() * kFrames * 16);
}
BENCHMARK(Mix16Voices)->Unit(benchmark::kMicrosecond);

}  // namespace
