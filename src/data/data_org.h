#pragma once
// A competition: a league season, a continental club cup or a national-team cup.

#include <memory>
#include <string>

#include "data/data_base.h"
#include "data/enums.h"

class DataOrg : public DataBase {
  public:
    int id = 0;
    TeamType takim_tur = TeamType::none;
    Zone bolge = Zone::none;
    int num = 0;  // which of a team's two competition slots this competition uses
    int takim_say = 0;
    std::string ulke;
    std::string kod;
    std::string ad;

    // Derives the texture paths from the fields; called once they are filled.
    void DefineFiles();
    engine::TextureRef icon();

  private:
    engine::TextureRef _icon;
};
using DataOrgPtr = std::shared_ptr<DataOrg>;
