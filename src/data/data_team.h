#pragma once
// A club or a national team, seen inside the competition selected by DefineOrg.

#include <glm/vec4.hpp>
#include <memory>
#include <string>

#include "data/data_base.h"
#include "data/enums.h"

class DataTeam : public DataBase {
  public:
    int id = 0;
    int org_id = 0;
    TeamType tur = TeamType::none;
    Zone bolge = Zone::none;
    std::string ulke;
    std::string kisa_ad;
    std::string ad;
    UniformColor forma1_renk = UniformColor::none;
    UniformColor forma2_renk = UniformColor::none;
    int guc = 0;    // strength in the selected competition
    int torba = 0;  // seeding pot in the selected competition
    int activeUniform = 1;

    // The two competition slots as read from the reference data.
    int org1_id = 0, org2_id = 0;
    int guc1 = 0, guc2 = 0;
    int tor1 = 0, tor2 = 0;
    std::string forma1, forma2;  // a texture name, or '#' and six hex digits

    // Derives texture paths and selects the first competition slot; called once filled.
    void DefineFiles();
    // 1 or 2 selects that competition slot; anything else changes nothing.
    void DefineOrg(int num);

    engine::TextureRef uniform1Texture();
    engine::TextureRef uniform2Texture();
    glm::vec4 uniform1Color() const { return UniformColorOf(forma1); }
    glm::vec4 uniform2Color() const { return UniformColorOf(forma2); }

    // "#FF8000" -> (1, 128/255, 0, 1); white space around the digits is allowed.
    static glm::vec4 HexToColor(const std::string& value);

  private:
    engine::TextureRef _uniform1Texture;
    engine::TextureRef _uniform2Texture;

    // A plain kit is the plain texture tinted; a named kit is its own texture, untinted.
    static std::string UniformTexturePath(const std::string& kit);
    static glm::vec4 UniformColorOf(const std::string& kit);
};
using DataTeamPtr = std::shared_ptr<DataTeam>;
