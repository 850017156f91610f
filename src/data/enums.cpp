/*
 * Looks a position's name up by its number, so names must follow the enum's order; numbers outside
 * give "None".
 */
#include "data/enums.h"

#include <iterator>

const char* TacticPosName(TacticPos pos) {
    static const char* const names[] = {"None", "GK", "DC",  "DL", "DR", "DMC", "MC",
                                        "ML",   "MR", "AMC", "FC", "FL", "FR"};
    const int i = static_cast<int>(pos);
    return i >= 0 && i < static_cast<int>(std::size(names)) ? names[i] : "None";
}
