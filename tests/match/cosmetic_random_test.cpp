/*
 * Checks that game logic and cosmetic effects draw from two separate random streams. Each test
 * seeds the streams, records sequences through the two draw helpers and compares them after
 * reseeding. The streams are global state, so a sequence is repeatable only when its stream is
 * seeded right before drawing.
 */
#include "math/cosmetic_random.h"

#include <gtest/gtest.h>

#include <vector>

#include "match/geom_random.h"

namespace {

std::vector<int> LogicDraws(int count) {
    std::vector<int> drawn;
    for (int i = 0; i < count; ++i) drawn.push_back(Geom::Randomize(0, 1000));
    return drawn;
}

std::vector<int> CosmeticDraws(int count) {
    std::vector<int> drawn;
    for (int i = 0; i < count; ++i) drawn.push_back(Cosmetic::Randomize(0, 1000));
    return drawn;
}

// Each stream repeats its seed's sequence however much is drawn from the other in between.
TEST(CosmeticRandom, TheTwoStreamsDoNotShiftEachOther) {
    Geom::Seed(7);
    Cosmetic::Seed(7);
    const std::vector<int> logic = LogicDraws(40);
    const std::vector<int> cosmetic = CosmeticDraws(40);

    Geom::Seed(7);
    std::vector<int> logicInterleaved;
    for (int i = 0; i < 40; ++i) {
        // Draws 0 to 4 cosmetic values before each logic one, 80 in all, so a shared state would
        // show up as a shifted logic sequence.
        for (int n = 0; n < i % 5; ++n) Cosmetic::SelectRandomObject(std::vector<int>{1, 2, 3});
        logicInterleaved.push_back(Geom::Randomize(0, 1000));
    }
    Cosmetic::Seed(7);
    std::vector<int> cosmeticInterleaved;
    for (int i = 0; i < 40; ++i) {
        for (int n = 0; n < i % 3; ++n) Geom::Randomize(0, 10);
        cosmeticInterleaved.push_back(Cosmetic::Randomize(0, 1000));
    }
    EXPECT_EQ(logicInterleaved, logic);
    EXPECT_EQ(cosmeticInterleaved, cosmetic);
}

// A run's seed gives the cosmetic stream a sequence of its own, and the same one each time.
TEST(CosmeticRandom, TheRunSeedGivesTheCosmeticStreamItsOwnSequence) {
    for (const uint64_t runSeed : {0ull, 5ull, 6ull, 0xFFFFFFFFull, 0x100000005ull}) {
        SCOPED_TRACE(runSeed);
        // The logic seed keeps only the low 32 bits, so 5 and 0x100000005 start the same logic
        // sequence, while SeedFor receives all 64.
        Geom::Seed(static_cast<uint32_t>(runSeed));
        Cosmetic::Seed(Cosmetic::SeedFor(runSeed));
        const std::vector<int> cosmetic = CosmeticDraws(20);
        EXPECT_NE(cosmetic, LogicDraws(20));
        Cosmetic::Seed(Cosmetic::SeedFor(runSeed));
        EXPECT_EQ(CosmeticDraws(20), cosmetic);
    }
    EXPECT_NE(Cosmetic::SeedFor(5), Cosmetic::SeedFor(6));
    EXPECT_NE(Cosmetic::SeedFor(5), Cosmetic::SeedFor(0x100000005ull)) << "the high bits count";
}

}  // namespace
