#pragma once
// A squad member at run time: the reference record with his career statistics.

#include <glm/vec4.hpp>
#include <memory>
#include <string>

#include "data/data_player.h"
#include "data/data_player_stats.h"

class Player {
  public:
    DataPlayerPtr data;
    DataPlayerStatsPtr stats;  // shared with the career file

    engine::TextureRef flag();
    engine::TextureRef photo();  // a generic picture chosen by skin colour

    std::string mainPosName() const;
    const std::string& surname();
    const std::string& shortName();
    std::string numName(const std::string& separator) const;
    std::string numShortName(const std::string& separator);
    std::string numSurname(const std::string& separator);

    glm::vec4 GetSkinColor() const;
    glm::vec4 GetHeadColor() const;
    glm::vec4 GetHairColor() const;
    glm::vec4 GetPosColor() const;

  private:
    engine::TextureRef _flag;
    engine::TextureRef _photo;
    std::string _shortName;
    std::string _surname;
};
using PlayerPtr = std::shared_ptr<Player>;
