#pragma once
// A player as the reference data describes him.

#include <memory>
#include <string>

#include "data/data_base.h"
#include "data/enums.h"

class DataPlayer : public DataBase {
  public:
    int id = 0;
    int takim_id = 0;  // the team he plays for now: his club or his national team
    std::string ulke;
    int kafa = 0;
    SkinColor ten = SkinColor::white;
    HairColor sac = HairColor::black;
    std::string ad;
    int num = 0;
    MainPos mevki = MainPos::G;
    TacticPos pozisyon = TacticPos::None;
    int teknik = 0;
    int hiz = 0;
    int guc = 0;  // (hiz + teknik) / 2

    int takim1_id = 0;  // club
    int takim2_id = 0;  // national team

    // Derives the flag path and the strength; called once the fields are filled.
    void DefineFiles() {
        _flagFile = "flags/" + ulke;
        _logoFile = "";
        guc = (hiz + teknik) / 2;
    }
};
using DataPlayerPtr = std::shared_ptr<DataPlayer>;
