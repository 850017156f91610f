// The XP gain: two quick rising notes, bright and short.

#include "content/sounds/sounds.h"
#include "content/sounds/synth.h"

namespace Sounds {
namespace {

struct BlipNote {
    // Pitch as a MIDI note number, then the start, length and decay, all in seconds.
    float midi, start, seconds, decay;
};
constexpr BlipNote kNotes[] = {{88, 0, 0.08f, 0.04f}, {95, 0.06f, 0.2f, 0.07f}};  // E6, B6

}  // namespace

engine::AudioClip XpBlip() {
    Samples out;
    // The second note starts at 0.06, before the first ends at 0.08, so they overlap briefly and
    // the mix ends at 0.26 seconds. Levelling waits until both are in.
    for (const BlipNote& note : kNotes) {
        Samples tone(Frames(note.seconds));
        Phase phase;
        const float hz = MidiToHz(note.midi);
        for (size_t i = 0; i < tone.size(); ++i) {
            const float t = Seconds(i);
            tone[i] =
                Harmonics(phase.Advance(hz), {1, 0.3f, 0.15f}) * Strike(t, 0.002f, note.decay);
        }
        FadeOut(tone, 0.01f);
        Add(out, tone, Frames(note.start));
    }
    NormalizeTo(0.7f, {&out});
    return MonoClip(std::move(out));
}

}  // namespace Sounds
