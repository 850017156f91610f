// sound-render [--out DIR] [PATH...]: writes synthesised sounds ("sounds/goal"; all of them
// when none is named) as 16-bit .wav files named after the path's last part, and prints each
// one's length, peak, loudness and time to make.
// Exit status: 0 when every sound was written; 1 when one is unknown or cannot be written;
// 2 on bad arguments.

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "content/sounds/register.h"
#include "engine/audio/wav_file.h"
#include "engine/resources.h"

namespace {

double RmsDecibels(const engine::AudioClip& clip) {
    double sum = 0;
    for (float s : clip.samples) sum += double(s) * double(s);
    const double rms = clip.samples.empty() ? 0 : std::sqrt(sum / double(clip.samples.size()));
    return rms > 0 ? 20 * std::log10(rms) : -INFINITY;
}

float Peak(const engine::AudioClip& clip) {
    float peak = 0;
    for (float s : clip.samples) peak = std::max(peak, std::abs(s));
    return peak;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path outDir = ".";
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            outDir = argv[++i];
        } else if (arg.starts_with("--")) {
            std::fprintf(stderr, "usage: sound-render [--out DIR] [PATH...]\n");
            return 2;
        } else {
            paths.push_back(arg);
        }
    }
    if (paths.empty()) paths = Sounds::SoundPaths();

    // Only the generators answer: a real file under assets/ would hide the synthesised sound.
    engine::resources::SetSearchRoots({});
    Sounds::RegisterSoundGenerators();
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);

    int status = 0;
    for (const std::string& path : paths) {
        const auto start = std::chrono::steady_clock::now();
        const engine::AudioClipRef clip = engine::resources::LoadAudio(path);
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        if (!clip) {
            std::fprintf(stderr, "sound-render: %s: no such sound\n", path.c_str());
            status = 1;
            continue;
        }
        const std::filesystem::path file =
            outDir / (std::filesystem::path(path).filename().string() + ".wav");
        std::string error;
        if (!engine::WriteWavFile(file, *clip, error)) {
            std::fprintf(stderr, "sound-render: %s: %s\n", path.c_str(), error.c_str());
            status = 1;
            continue;
        }
        std::printf("%-22s %6.3f s  %s  peak %.3f  rms %6.1f dBFS  made in %6.1f ms  -> %s\n",
                    path.c_str(), clip->length(), clip->channels == 2 ? "stereo" : "mono  ",
                    Peak(*clip), RmsDecibels(*clip), took.count(), file.string().c_str());
    }
    return status;
}
