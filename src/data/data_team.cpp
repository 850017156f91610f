/*
 * Derives a team's paths, competition values and kit looks from the fields read for it. A kit text
 * holding '#' is a colour and gets the shared plain texture; another text names its own texture.
 */
#include "data/data_team.h"

#include <cctype>
#include <cstdlib>

void DataTeam::DefineFiles() {
    _flagFile = "flags/" + ulke;
    _logoFile = (tur == TeamType::club ? "logos/club_" : "logos/nat_") + std::to_string(id);
    activeUniform = 1;
    DefineOrg(1);
}

// Copies the slot's values over org_id, guc and torba; the slots themselves stay, so switching
// back loses nothing.
void DataTeam::DefineOrg(int num) {
    if (num == 1) {
        org_id = org1_id;
        guc = guc1;
        torba = tor1;
    } else if (num == 2) {
        org_id = org2_id;
        guc = guc2;
        torba = tor2;
    }
}

std::string DataTeam::UniformTexturePath(const std::string& kit) {
    return kit.find('#') != std::string::npos ? "uniforms/duz_1" : "uniforms/" + kit;
}

glm::vec4 DataTeam::UniformColorOf(const std::string& kit) {
    return kit.find('#') != std::string::npos ? HexToColor(kit) : glm::vec4(0.0f);
}

engine::TextureRef DataTeam::uniform1Texture() {
    return LoadCached(_uniform1Texture, UniformTexturePath(forma1));
}

engine::TextureRef DataTeam::uniform2Texture() {
    return LoadCached(_uniform2Texture, UniformTexturePath(forma2));
}

glm::vec4 DataTeam::HexToColor(const std::string& value) {
    // Strips '#' from both ends; a text of nothing else leaves no digits and gives black.
    size_t begin = value.find_first_not_of('#');
    size_t end = value.find_last_not_of('#');
    std::string digits = begin == std::string::npos ? "" : value.substr(begin, end - begin + 1);
    // Malformed digits read as 0 (black) rather than failing a whole kit.
    unsigned long rgb = std::strtoul(digits.c_str(), nullptr, 16) & 0xFFFFFFul;
    // Only the low 24 bits remain, so "11FF8000" gives the same colour as "FF8000".
    return {float((rgb >> 16) & 0xFF) / 255.0f, float((rgb >> 8) & 0xFF) / 255.0f,
            float(rgb & 0xFF) / 255.0f, 1.0f};
}
