/*
 * Derives what is shown of a player, his names, labels, pictures and colours, from his reference
 * record. Textures and the two shortened names are kept after their first use, so a later change
 * to the record doesn't reach them. Every method reads data without a check, so it must be set
 * first.
 */
#include "data/player.h"

#include <vector>

namespace {

// Takes channels from 0 to 255 and returns an opaque colour: 200, 140, 115 gives about 0.78, 0.55,
// 0.45.
glm::vec4 Rgb(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

// Splits at every single space: consecutive spaces give empty words.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    size_t start = 0;
    for (;;) {
        size_t space = text.find(' ', start);
        // For the last word space is npos; the count is then huge and substr stops at the end of
        // the text.
        words.push_back(text.substr(start, space - start));
        // The last word is added before this return, so the result has at least one word, even for
        // an empty text. The callers' back() and w[0] rely on that.
        if (space == std::string::npos) return words;
        start = space + 1;
    }
}

// With all the bytes of its UTF-8 sequence: names carry accents ("Íñigo" gives "Í").
std::string FirstLetter(const std::string& word) {
    // Starts after the lead byte and passes the continuation bytes, whose top bits are 10. "Í" is
    // C3 8D, so end goes from 1 to 2.
    size_t end = word.empty() ? 0 : 1;
    while (end < word.size() && (static_cast<unsigned char>(word[end]) & 0xC0) == 0x80) ++end;
    return word.substr(0, end);
}

}  // namespace

engine::TextureRef Player::flag() {
    if (!_flag) _flag = engine::resources::LoadTexture("flags/" + data->ulke);
    return _flag;
}

engine::TextureRef Player::photo() {
    if (!_photo) {
        // The picture depends on the skin's number alone: SkinColor::dark is 1 and gives
        // "photos/p1".
        _photo = engine::resources::LoadTexture("photos/p" + std::to_string(int(data->ten)));
    }
    return _photo;
}

std::string Player::mainPosName() const {
    switch (data->mevki) {
        case MainPos::D:
            return "Defender";
        case MainPos::M:
            return "Mildfielder";
        case MainPos::F:
            return "Forwarder";
        default:
            return "Goalkeeper";
    }
}

const std::string& Player::surname() {
    if (_surname.empty()) _surname = Words(data->ad).back();
    return _surname;
}

const std::string& Player::shortName() {
    if (_shortName.empty()) {
        std::vector<std::string> w = Words(data->ad);
        if (w.size() == 1) {
            _shortName = w[0];
        } else if (w.size() == 2) {
            _shortName = FirstLetter(w[0]) + ". " + w[1];
        } else {
            // Uses the second and third words and drops any further ones: "Aa Bb Cc Dd" becomes
            // "A. Bb Cc".
            _shortName = FirstLetter(w[0]) + ". " + w[1] + " " + w[2];
        }
    }
    return _shortName;
}

std::string Player::numName(const std::string& separator) const {
    return std::to_string(data->num) + separator + data->ad;
}

std::string Player::numShortName(const std::string& separator) {
    return std::to_string(data->num) + separator + shortName();
}

std::string Player::numSurname(const std::string& separator) {
    return std::to_string(data->num) + separator + surname();
}

glm::vec4 Player::GetSkinColor() const {
    switch (data->ten) {
        case SkinColor::white:
            return Rgb(200, 140, 115);
        case SkinColor::dark:
            return Rgb(110, 80, 65);
        case SkinColor::black:
            return Rgb(60, 45, 40);
    }
    // Only a number outside SkinColor gets here; the record is kept even when its value is out of
    // range.
    return Rgb(0, 0, 0);
}

glm::vec4 Player::GetHeadColor() const {
    switch (data->ten) {
        case SkinColor::white:
            return Rgb(255, 255, 255);
        case SkinColor::dark:
            return Rgb(175, 175, 175);
        case SkinColor::black:
            return Rgb(90, 90, 90);
    }
    return Rgb(0, 0, 0);
}

glm::vec4 Player::GetHairColor() const {
    switch (data->sac) {
        case HairColor::black:
            return Rgb(110, 110, 110);
        case HairColor::light:
            return Rgb(169, 161, 119);
        case HairColor::white:
            return Rgb(205, 205, 205);
        case HairColor::Brown:
            return Rgb(208, 137, 47);
        case HairColor::yellow:
            return Rgb(255, 204, 69);
    }
    return Rgb(0, 0, 0);
}

glm::vec4 Player::GetPosColor() const {
    switch (data->mevki) {
        case MainPos::D:
            return Rgb(255, 235, 4);
        case MainPos::M:
            return Rgb(255, 0, 0);
        case MainPos::F:
            return Rgb(0, 255, 255);
        default:
            return Rgb(0, 255, 0);
    }
}
