#pragma once
// A sound held in memory: float samples at one rate, mono or stereo.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    // The rate every clip is made or converted at; the mixer resamples only if the device
    // insists on another.
    static constexpr int kSampleRate = 44100;

    std::string name;
    int sampleRate = kSampleRate;
    int channels = 1;            // 1 or 2
    std::vector<float> samples;  // interleaved frames, nominally within [-1, 1]

    size_t frames() const { return channels > 0 ? samples.size() / size_t(channels) : 0; }
    float length() const { return sampleRate > 0 ? float(frames()) / float(sampleRate) : 0.0f; }
};
using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
