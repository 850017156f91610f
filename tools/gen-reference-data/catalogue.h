#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// The hand-written inputs of the generator: world.json (competitions, nations, club groups,
// cup fields, kit colours) and names.json (naming cultures, club name styles, towns).

struct Colour {
    std::string name;
    int id = 0;  // UniformColor
    std::vector<std::string> hex;
};

struct Culture {
    std::vector<std::string> first, last, mononyms;
    std::vector<std::string> blend;  // names borrowed from these cultures instead
    int doubleSurnamePct = 0;
    int mononymPct = 0;
    std::vector<int> skin;  // weights per SkinColor
    std::vector<int> hair;  // weights per HairColor
};

struct Nation {
    std::string code, name, shortName, culture;
    int zone = 0;
    int strength = 0;
    int exportWeight = 1;  // how often its players turn up as foreigners abroad
    std::string kit1, kit2;
    std::vector<int> skin, hair;  // empty: the culture's
};

struct OrgDef {
    int id = 0, takimTur = 0, bolge = 0, num = 0, takimSay = 0;
    std::string ulke, kod, ad;
};

// Clubs of one country in one league (or in the mixed league's pool).
struct ClubGroup {
    std::string org, ulke;
    int clubs = 0, high = 0, weak = 0, cl = 0, el = 0, foreignPct = 0;
};

// How many national teams of each zone a national-team cup's field takes.
struct NationalField {
    std::string org;
    std::map<int, int> zones;
};

struct ClubCountry {
    std::string style;
    std::vector<std::string> towns;
};

struct Catalogue {
    std::vector<Colour> colours;
    std::vector<std::string> kitPatterns;
    std::vector<OrgDef> orgs;
    std::vector<Nation> nations;
    std::vector<ClubGroup> clubGroups;
    std::vector<NationalField> nationalFields;
    std::map<std::string, Culture> cultures;
    std::map<std::string, std::vector<std::string>> clubStyles;
    std::map<std::string, ClubCountry> clubCountries;

    const OrgDef& org(const std::string& kod) const;
    const Nation& nation(const std::string& code) const;
    const Colour& colour(const std::string& name) const;
    const Culture& culture(const std::string& name) const;
};

Catalogue loadCatalogue(const std::filesystem::path& dataDir);
