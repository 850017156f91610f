/*
 * Follows text from raw bytes to drawn quads: UTF-8 decoding, measuring and wrapping, placing
 * glyphs on the pixel grid, baking atlases, and a label drawn through a stage. Sizes are mostly
 * compared with each other or held within tolerances, so the expectations depend little on the
 * font's exact metrics. The tests that need glyphs skip themselves when the regular face is not
 * available.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/gui/fonts.h"
#include "engine/gui/label.h"
#include "engine/gui/text_layout.h"
#include "engine/gui/utf8.h"
#include "gui_test_support.h"

namespace engine::gui::test {
namespace {

// The loop header has no increment: NextCodepoint moves i itself. It has to advance by at least
// one byte even on damaged input, or this would never end.
std::vector<uint32_t> Decode(std::string_view text) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < text.size();) out.push_back(NextCodepoint(text, i));
    return out;
}

TEST(Utf8, DecodesLettersAndSurvivesDamage) {
    EXPECT_EQ(Decode("ğİış€"), (std::vector<uint32_t>{0x11F, 0x130, 0x131, 0x15F, 0x20AC}));
    const uint32_t bad = kReplacementCharacter;
    // 0xC4 opens a two-byte sequence whose second byte is absent, so it yields one replacement
    // after the intact 'a'.
    EXPECT_EQ(Decode("a\xC4"), (std::vector<uint32_t>{'a', bad})) << "cut short";
    // These two bytes would spell '/' in more bytes than it needs. Each byte is replaced on its
    // own, so decoding resumes at the very next byte.
    EXPECT_EQ(Decode("\xC0\xAF"), (std::vector<uint32_t>{bad, bad})) << "overlong";
    // The three bytes would encode U+D800, half of a UTF-16 pair and not a character by itself.
    EXPECT_EQ(Decode("\xED\xA0\x80"), (std::vector<uint32_t>{bad, bad, bad})) << "surrogate";
    // The literal is split because "\xFFb" would read the b as another hex digit. The 'b' must
    // survive the bad byte before it.
    EXPECT_EQ(Decode("\xFF"
                     "b"),
              (std::vector<uint32_t>{bad, 'b'}));
}

class TextTest : public ::testing::Test {
  protected:
    // A skip in SetUp also keeps the test body from running, so the bodies can use the regular
    // face without checking it.
    void SetUp() override {
        if (!Fonts::Face(FontWeight::Regular)) GTEST_SKIP() << "DejaVu Sans is not installed";
    }
};

TEST_F(TextTest, AccentedLettersHaveTheirOwnGlyphsAndWidths) {
    const TextStyle style{18};
    // Each letter against the '?' that stands in for a missing glyph.
    for (const char* letter : {"ç", "ğ", "ı", "İ", "ö", "ş", "ü", "Ç", "Ğ", "Ş", "é", "ñ", "ß", "å",
                               "ø", "ł", "ő", "ž"}) {
        const GlyphAtlas* atlas = Fonts::Atlas(FontWeight::Regular, 18);
        size_t at = 0;
        const uint32_t cp = NextCodepoint(letter, at);
        // Compares addresses, not contents: Find returns the same '?' entry for a letter that was
        // not baked, so a different address means the letter has its own.
        EXPECT_NE(&atlas->Find(cp), &atlas->Find('?')) << letter << " is baked";
        EXPECT_GT(MeasureText(letter, style).x, 0) << letter;
    }
    EXPECT_LT(MeasureText("ı", style).x, MeasureText("i", style).x + 0.01f);
    EXPECT_GT(MeasureText("Ğ", style).x, MeasureText("ı", style).x);
}

TEST_F(TextTest, MeasuresLinesAndScalesWithSize) {
    const glm::vec2 small = MeasureText("Şampiyonlar Ligi", {14});
    const glm::vec2 large = MeasureText("Şampiyonlar Ligi", {28});
    EXPECT_NEAR(large.x, small.x * 2, 0.01f) << "measuring does not round";
    EXPECT_NEAR(large.y, small.y * 2, 0.01f);
    EXPECT_GT(small.y, 14) << "a line is taller than the em";
    EXPECT_LT(small.y, 14 * 1.4f);

    const glm::vec2 two = MeasureText("Gol atıldı\nÖdül", {18});
    // The height counts lines and the width is that of the longest line, here the first.
    EXPECT_NEAR(two.y, 2 * MeasureText("Gol", {18}).y, 0.01f);
    EXPECT_NEAR(two.x, MeasureText("Gol atıldı", {18}).x, 0.01f);
    EXPECT_GT(MeasureText("GOL", {18, FontWeight::Bold}).x, MeasureText("GOL", {18}).x);
    // Empty text has no height either, not the height of one blank line.
    EXPECT_EQ(MeasureText("", {18}), glm::vec2(0));
}

TEST_F(TextTest, WrapsAtSpacesWithinTheWidth) {
    const TextStyle style{18};
    const std::string text = "Türkiye Süper Ligi şampiyonu";
    const float wide = MeasureText(text, style).x;
    // At 0.6 of the full width the text cannot fit on one line, but two are enough.
    const glm::vec2 wrapped = MeasureText(text, style, wide * 0.6f);
    EXPECT_LE(wrapped.x, wide * 0.6f);
    EXPECT_NEAR(wrapped.y, 2 * MeasureText("T", style).y, 0.01f);
    const glm::vec2 word = MeasureText("Şampiyonluk", style, 10);
    EXPECT_NEAR(word.x, MeasureText("Şampiyonluk", style).x, 0.01f)
        << "a word longer than the width stands alone";
}

TEST_F(TextTest, GlyphsLandOnWholePixelsInsideTheAnchoredBox) {
    TextLayout layout;
    const glm::vec2 box(300, 60);
    for (float scale : {1.0f, 1.5f}) {
        LayOutText("Maç Sonucu", {24}, box, TextAnchor::MiddleCenter, false, scale, layout);
        ASSERT_FALSE(layout.glyphs.empty());
        // Starts inside out, so the first glyph replaces both corners whatever its position.
        Rect ink{glm::vec2(1e9f), glm::vec2(-1e9f)};
        for (const TextLayout::GlyphQuad& g : layout.glyphs) {
            for (glm::vec2 corner : {g.box.min, g.box.max}) {
                // Boxes are in virtual units. At scale 1.5 a whole pixel is 2/3 of a unit, so it
                // is the scaled corner that must be whole.
                const glm::vec2 pixels = corner * scale;
                EXPECT_NEAR(pixels.x, std::round(pixels.x), 1e-3f) << "at scale " << scale;
                EXPECT_NEAR(pixels.y, std::round(pixels.y), 1e-3f) << "at scale " << scale;
            }
            ink = {glm::min(ink.min, g.box.min), glm::max(ink.max, g.box.max)};
        }
        const glm::vec2 centre = (ink.min + ink.max) * 0.5f;
        EXPECT_NEAR(centre.x, box.x / 2, 3) << "centred across";
        // Looser than across, because the ink need not fill the line's height evenly above and
        // below.
        EXPECT_NEAR(centre.y, box.y / 2, 5) << "centred down";
    }
    LayOutText("Skor", {24}, box, TextAnchor::LowerRight, false, 1, layout);
    EXPECT_GT(layout.glyphs.back().box.max.x, box.x - 3);
    EXPECT_LE(layout.glyphs.back().box.max.x, box.x + 1);
}

TEST_F(TextTest, AtlasesAreSharpAtTheScreenSize) {
    // At 1.5 pixels per virtual pixel an 18 px label bakes at 27: one texel per pixel.
    const GlyphAtlas* atlas = Fonts::Atlas(FontWeight::Bold, 27);
    ASSERT_TRUE(atlas);
    const GlyphAtlas::Glyph& m = atlas->Find('M');
    // uv is a fraction of the texture, so multiplying by the image size gives texels to compare
    // with the box in pixels.
    const glm::vec2 texels =
        m.uv.size() * glm::vec2(atlas->texture()->image().width, atlas->texture()->image().height);
    EXPECT_NEAR(texels.x, m.box.size().x, 1e-3f);
    EXPECT_NEAR(texels.y, m.box.size().y, 1e-3f);
    EXPECT_GT(m.box.size().y, 15);
    EXPECT_EQ(Fonts::Atlas(FontWeight::Bold, 27), atlas) << "baked once";
}

TEST_F(StageTest, LabelsDrawTheirGlyphsFromTheAtlas) {
    // StageTest is another fixture, so the check in TextTest's SetUp does not cover this test.
    if (!Fonts::Face(FontWeight::Regular)) GTEST_SKIP() << "DejaVu Sans is not installed";
    auto* label = window->Add<Label>("score", "2 - 1");
    label->location = {100, 100};
    label->size = {200, 40};
    label->color = {0.72f, 0.94f, 0.23f, 1};
    const DrawList& list = stage.Draw();
    // Five characters, two of them spaces, leave three quads.
    ASSERT_EQ(list.quads().size(), 3u) << "spaces draw nothing";
    for (const DrawQuad& q : list.quads()) {
        // A quad holds an index into the list's textures. No font size is set above, so the
        // label's defaults must lead to the regular atlas at 18.
        EXPECT_EQ(list.textures()[q.texture].texture,
                  Fonts::Atlas(FontWeight::Regular, 18)->texture());
        EXPECT_EQ(q.color, label->color);
        EXPECT_GE(q.corners[0].x, 100);
    }
    label->SetText("\xFF\xFE broken but drawn");
    // The 14 plain letters alone pass 10, so this shows that bad bytes do not stop the rest from
    // being drawn.
    EXPECT_GT(stage.Draw().quads().size(), 10u);
}

}  // namespace
}  // namespace engine::gui::test
