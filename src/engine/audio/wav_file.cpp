/*
 * Converts between WAV files and float clips. Reading lets SDL decode the file, converts the
 * samples in one buffer and copies them into a clip; each failure goes through Unreadable, which
 * logs it and gives the empty result to return. Writing builds the whole file in memory, header
 * first, then puts it on disk in one write.
 */
#include "engine/audio/wav_file.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/log.h"

namespace engine {
namespace {

std::optional<AudioClip> Unreadable(const std::filesystem::path& file, const std::string& why) {
    log::Warning("audio file could not be read: " + file.string() + " (" + why + ")");
    return std::nullopt;
}

// Lowest byte first, whatever the machine's own order: 44100 (0xAC44) in 4 bytes becomes 44 AC 00
// 00.
void PutLittleEndian(std::vector<char>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(char((value >> (8 * i)) & 0xff));
}

}  // namespace

std::optional<AudioClip> ReadWavFile(const std::filesystem::path& file) {
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (SDL_LoadWAV(file.string().c_str(), &format, &data, &bytes) == nullptr) {
        return Unreadable(file, SDL_GetError());
    }
    const int channels = std::min<int>(format.channels, 2);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_F32SYS,
                          Uint8(channels), AudioClip::kSampleRate) < 0) {
        SDL_FreeWAV(data);
        return Unreadable(file, SDL_GetError());
    }
    // SDL converts in place and the data can grow on the way, so the buffer needs len_mult times
    // the source size.
    std::vector<Uint8> buffer(size_t(bytes) * size_t(std::max(cvt.len_mult, 1)));
    std::memcpy(buffer.data(), data, bytes);
    SDL_FreeWAV(data);
    cvt.buf = buffer.data();
    cvt.len = int(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return Unreadable(file, SDL_GetError());
    const size_t converted = cvt.needed ? size_t(cvt.len_cvt) : size_t(bytes);

    AudioClip clip;
    clip.name = file.stem().string();
    clip.channels = channels;
    // Rounds down to whole frames: 20 bytes of stereo are 5 floats, of which 4 are kept.
    clip.samples.resize(converted / sizeof(float) / size_t(channels) * size_t(channels));
    std::memcpy(clip.samples.data(), buffer.data(), clip.samples.size() * sizeof(float));
    for (float& s : clip.samples) {
        if (!std::isfinite(s)) s = 0;  // a float file can carry anything
    }
    if (clip.frames() == 0) return Unreadable(file, "no samples");
    return clip;
}

bool WriteWavFile(const std::filesystem::path& file, const AudioClip& clip, std::string& error) {
    if (clip.channels < 1 || clip.channels > 2 || clip.sampleRate <= 0) {
        error = "unsupported clip format";
        return false;
    }
    const auto dataBytes = uint32_t(clip.samples.size() * 2);
    const auto channels = uint32_t(clip.channels);
    const auto rate = uint32_t(clip.sampleRate);
    std::vector<char> out;
    out.reserve(44 + dataBytes);
    auto tag = [&out](const char* four) { out.insert(out.end(), four, four + 4); };
    tag("RIFF");
    // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the format chunk
    // and 8 for the data chunk's header make 36.
    PutLittleEndian(out, 36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 1, 2);  // PCM
    PutLittleEndian(out, channels, 2);
    PutLittleEndian(out, rate, 4);
    // Bytes per second, then bytes per frame below: 44100 Hz stereo gives 176400 and 4.
    PutLittleEndian(out, rate * channels * 2, 4);
    PutLittleEndian(out, channels * 2, 2);
    PutLittleEndian(out, 16, 2);
    tag("data");
    PutLittleEndian(out, dataBytes, 4);
    for (float s : clip.samples) {
        const float clamped = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
        // Scaling by 32767 keeps both ends within 16 bits, -1 becoming -32767. The cast through
        // uint16_t keeps the two's complement bits of negative samples.
        PutLittleEndian(out, uint32_t(uint16_t(int16_t(std::lround(clamped * 32767.0f)))), 2);
    }
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(out.data(), std::streamsize(out.size()));
    // A failed open also shows up here, since writing to a failed stream does nothing and leaves
    // it failed.
    if (!stream) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace engine
