/*
 * Synthesises the layers that crowd sounds are mixed from: murmuring, sung vowels and clapping.
 * Each layer is built from filtered noise or sawtooth voices, with its variation drawn from
 * generators started from the caller's seed. Slow controls such as pitch, level and filter tuning
 * are stepped once per small block, while the audio itself is worked out sample by sample. Results
 * are not levelled here, so that is left to the caller.
 */
#include "content/sounds/crowd_layers.h"

#include <algorithm>
#include <vector>

namespace Sounds {
namespace {

// Sums the three formant bands of the vowel, gliding from one vowel to the other.
void SingVowel(Samples& samples, const Vowel& from, const Vowel& to) {
    Biquad f1, f2, f3;
    for (size_t i = 0; i < samples.size(); ++i) {
        // Retuning every 64 samples is enough for a slow glide. The first pass, at i = 0, also
        // tunes the filters before they are used.
        if (i % 64 == 0) {
            const float k = float(i) / float(samples.size());
            f1.SetBandPass(from.f1 + (to.f1 - from.f1) * k, 4);
            f2.SetBandPass(from.f2 + (to.f2 - from.f2) * k, 9);
            f3.SetBandPass(from.f3 + (to.f3 - from.f3) * k, 16);
        }
        const float x = samples[i];
        samples[i] = f1.Process(x) + 0.5f * f2.Process(x) + 0.25f * f3.Process(x);
    }
}

Samples Clap(Random& random, uint64_t seed) {
    const float hz = random.Range(900, 2400);
    Samples clap = NoiseBurst(seed, 0.08f, hz, random.Range(1.2f, 2.5f), 0.0007f,
                              random.Range(0.006f, 0.014f));
    // Fingers meet a moment after the palms.
    Add(clap, NoiseBurst(seed + 1, 0.04f, hz * 1.6f, 2, 0.0005f, 0.004f),
        Frames(random.Range(0.002f, 0.005f)), 0.5f);
    return clap;
}

}  // namespace

Stereo Babble(uint64_t seed, float seconds, float brightness) {
    Stereo out(Frames(seconds));
    constexpr int kTalkers = 10;
    for (int channel = 0; channel < 2; ++channel) {
        Samples& samples = channel == 0 ? out.left : out.right;
        // Separate seeds make the channels differ, which gives the murmur its width. Seed 51 gives
        // 51000 on the left and 51100 on the right, and the offsets used below stay under 100, so
        // the two do not meet.
        const uint64_t base = seed * 1000 + uint64_t(channel) * 100;
        PinkNoise pink(base);
        Biquad low = Biquad::LowPass(1400 * brightness), high = Biquad::HighPass(180);
        Wander swell(base + 1, 1.6f, 0.7f, 1.0f);
        for (float& s : samples) s = high.Process(low.Process(pink.Next())) * swell.Next();
        std::vector<Biquad> bands;
        std::vector<Wander> syllables;
        Random random(base + 10);
        // Syllables come a few a second: their level is stepped once per block.
        constexpr size_t kBlock = 32;
        for (int k = 0; k < kTalkers; ++k) {
            bands.push_back(
                Biquad::BandPass(random.Range(300, 2000) * brightness, random.Range(2, 4)));
            // Next is called once per block, so the generator is told a rate 32 times lower than
            // the audio's; otherwise syllables would crawl.
            syllables.emplace_back(base + 50 + uint64_t(k), random.Range(0.12f, 0.25f), 0, 1,
                                   kRate / kBlock);
        }
        float gains[kTalkers];
        for (size_t block = 0; block < samples.size(); block += kBlock) {
            for (int k = 0; k < kTalkers; ++k) {
                const float x = syllables[size_t(k)].Next();
                // Squaring pushes middling levels down, so a few talkers stand out at a time: 0.5
                // gives 0.15, while 1 gives 0.6.
                gains[k] = 0.6f * x * x;
            }
            // Talkers side by side in the inner loop: their filters run in parallel.
            for (size_t i = block; i < std::min(block + kBlock, samples.size()); ++i) {
                float sum = 0;
                for (int k = 0; k < kTalkers; ++k) {
                    sum += gains[k] * bands[size_t(k)].Process(random.Bipolar());
                }
                samples[i] += sum;
            }
        }
        // Distance takes the hiss off a crowd.
        Biquad::LowPass(3000 * brightness).Process(samples);
    }
    return out;
}

Stereo Chorus(uint64_t seed, float seconds, const ChorusShape& shape) {
    Stereo out(Frames(seconds));
    Random random(seed);
    Samples voice(out.frames());
    for (int v = 0; v < shape.voices; ++v) {
        const float baseHz = random.Range(shape.lowHz, shape.highHz);
        const float onset = random.Range(0, shape.onsetSpread);
        const float vibratoHz = random.Range(4, 6.5f);
        const float gain = random.Range(0.5f, 1);
        const float pan = random.Range(-0.8f, 0.8f);
        // Random starting phases keep the voices from lining up into one loud buzz.
        Phase phase(random.Uniform()), vibratoPhase(random.Uniform());
        // The buffer is reused, and the loop writes only between onset and end, so the last voice
        // would otherwise show through.
        std::fill(voice.begin(), voice.end(), 0.0f);
        // Pitch and level move slowly: worked out once per block, not per sample.
        constexpr size_t kBlock = 32;
        // A late voice's envelope may run past the clip, so it is cut at the buffer's end.
        const size_t end = std::min(voice.size(), Frames(onset + shape.level.end()));
        for (size_t block = Frames(onset); block < end; block += kBlock) {
            const float t = Seconds(block) - onset;
            // Advanced once per block, so the rate is multiplied by the block length to move 32
            // samples' worth. The pitch sways by 1.2 percent either way.
            const float vibrato = 1 + 0.012f * Sine(vibratoPhase.Advance(vibratoHz * kBlock));
            const float hz = baseHz * shape.pitch.At(t) * vibrato;
            const float level = shape.level.At(t);
            const float increment = hz / kRate;
            for (size_t i = block; i < std::min(block + kBlock, end); ++i) {
                voice[i] = Saw(phase.Advance(hz), increment) * level;
            }
        }
        out.Add(voice, 0, gain, pan);
    }
    // All the voices share one mouth shape, so the formants are applied once to the sum.
    SingVowel(out.left, shape.from, shape.to);
    SingVowel(out.right, shape.from, shape.to);
    return out;
}

Stereo Applause(uint64_t seed, float seconds, int clappers) {
    Random random(seed);
    std::vector<Samples> claps;
    constexpr int kClapKinds = 16;
    // Seeds step by two because a clap uses its own seed and the next one. Sixteen claps are
    // rendered once and reused by all the clappers.
    for (int k = 0; k < kClapKinds; ++k)
        claps.push_back(Clap(random, seed * 100 + uint64_t(k) * 2));

    Stereo out(Frames(seconds));
    for (int c = 0; c < clappers; ++c) {
        const float pace = random.Range(3.2f, 5.5f);
        const float pan = random.Range(-0.9f, 0.9f);
        const float gain = random.Range(0.4f, 1);
        // Clappers give up at different times, between 60 percent of the length and 0.1 seconds
        // before its end, so the round thins out.
        const float stop = random.Range(0.6f * seconds, seconds - 0.1f);
        // A pace of 4 means a gap of 0.25 seconds, varied afresh each time between 0.23 and 0.27
        // so that nobody claps like a machine.
        for (float t = random.Range(0, 0.25f); t < stop; t += random.Range(0.92f, 1.08f) / pace) {
            // Fades over a clapper's last 0.8 seconds: with 0.4 seconds to go the factor is 0.5.
            const float tailing = std::min(1.0f, (stop - t) / 0.8f);
            out.Add(claps[size_t(random.Below(kClapKinds))], Frames(t),
                    gain * tailing * random.Range(0.7f, 1), pan);
        }
    }
    // Holds both channels to the requested length, whatever the added claps did to it.
    out.left.resize(Frames(seconds));
    out.right.resize(Frames(seconds));
    return out;
}

}  // namespace Sounds
