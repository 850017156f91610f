// The stadium crowd: the bed under a match, the "ooh" of a near miss, the roar of a goal and
// the send-off at the end.

#include "content/sounds/crowd_layers.h"
#include "content/sounds/sounds.h"

namespace Sounds {
namespace {

// One envelope for both channels keeps the stereo balance. The calls are qualified to reach the
// single-channel Shape.
void Shape(Stereo& stereo, const Envelope& envelope) {
    Sounds::Shape(stereo.left, envelope);
    Sounds::Shape(stereo.right, envelope);
}

// The fades come first, so the level is set on the sound as it will be heard. Both channels go
// into one call to be levelled together.
engine::AudioClip Finish(Stereo& stereo, float peak) {
    FadeOut(stereo.left, 0.3f);
    FadeOut(stereo.right, 0.3f);
    NormalizeTo(peak, {&stereo.left, &stereo.right});
    return StereoClip(stereo);
}

}  // namespace

engine::AudioClip CrowdLoop() {
    const float seconds = 12, overlap = 1.5f;
    // Renders 13.5 seconds, giving FoldLoop 1.5 seconds of extra sound to work into the join.
    // There is no fade-out as in Finish, which would leave a dip at each repeat.
    Stereo bed = Babble(51, seconds + overlap, 1);
    FoldLoop(bed.left, Frames(overlap));
    FoldLoop(bed.right, Frames(overlap));
    // A bed under everything else: well below the events on top of it.
    NormalizeTo(0.45f, {&bed.left, &bed.right});
    return StereoClip(bed);
}

engine::AudioClip EffectiveShot() {
    const float seconds = 2.6f;
    Stereo out = Babble(61, seconds, 1.2f);
    Shape(out, Envelope{{0, 0.3f}, {0.5f, 0.8f}, {seconds, 0.2f}});
    // Pitch and level crest at about the same moment as the babble, near half a second, then sink
    // together.
    const ChorusShape ooh{50,
                          110,
                          300,
                          kOoh,
                          kOh,
                          Envelope{{0, 0.95f}, {0.5f, 1.04f}, {1.2f, 0.98f}, {seconds, 0.85f}},
                          Envelope{{0, 0}, {0.45f, 1}, {1.1f, 0.75f}, {2.5f, 0}},
                          0.2f};
    out.Add(Chorus(62, seconds, ooh), 0, 1.6f);
    return Finish(out, 0.85f);
}

engine::AudioClip GoalRoar() {
    const float seconds = 6;
    Stereo out = Babble(71, seconds, 1.5f);
    Shape(out, Envelope{{0, 0.2f}, {0.35f, 1}, {3, 0.9f}, {seconds, 0.25f}});
    const ChorusShape cheer{40,
                            180,
                            420,
                            kAh,
                            kEh,
                            Envelope{{0, 0.85f}, {0.4f, 1.05f}, {2.5f, 1}, {seconds, 0.9f}},
                            Envelope{{0, 0}, {0.25f, 1}, {2.8f, 0.8f}, {5.5f, 0}},
                            0.3f};
    out.Add(Chorus(72, seconds, cheer), 0, 1.4f);
    // The clapping joins a second into the roar and is rendered a second shorter, so it ends with
    // the clip.
    out.Add(Applause(73, seconds - 1, 30), Frames(1), 0.5f);
    return Finish(out, 0.9f);
}

engine::AudioClip CrowdEnd() {
    const float seconds = 6;
    Stereo out = Babble(81, seconds, 0.9f);
    // Starts loud and only falls, as the crowd is already cheering. The voices are gone soon after
    // five seconds, leaving the applause over the babble.
    Shape(out, Envelope{{0, 0.8f}, {seconds, 0.3f}});
    const ChorusShape cheer{30,
                            160,
                            380,
                            kAh,
                            kOh,
                            Envelope{{0, 1}, {seconds, 0.9f}},
                            Envelope{{0, 0.6f}, {1.5f, 0.5f}, {5, 0}},
                            0.5f};
    out.Add(Chorus(82, seconds, cheer), 0, 1.2f);
    out.Add(Applause(83, seconds, 40), 0, 0.8f);
    return Finish(out, 0.85f);
}

}  // namespace Sounds
