/*
 * Builds an org's texture paths from its fields.
 */
#include "data/data_org.h"

#include <algorithm>
#include <cctype>

void DataOrg::DefineFiles() {
    _flagFile = "flags/" + ulke;
    _logoFile = "logos/org_" + std::to_string(id);
}

engine::TextureRef DataOrg::icon() {
    std::string code = kod;
    // Taking unsigned char keeps bytes above 127 from reaching tolower as negative values, which
    // is undefined.
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return LoadCached(_icon, "icons/" + code);
}
