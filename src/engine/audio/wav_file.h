#pragma once
// WAV files in and out. Reading goes through SDL (any PCM, float or ADPCM file it knows) and
// converts to float at AudioClip::kSampleRate, mono or stereo; writing makes 16-bit PCM.

#include <filesystem>
#include <optional>
#include <string>

#include "engine/audio/audio_clip.h"

namespace engine {

// The clip in the file, named after it; nothing (with a log line naming the file) when it
// cannot be read or converted.
std::optional<AudioClip> ReadWavFile(const std::filesystem::path& file);
// False (with error set) when the file cannot be written.
bool WriteWavFile(const std::filesystem::path& file, const AudioClip& clip, std::string& error);

}  // namespace engine
