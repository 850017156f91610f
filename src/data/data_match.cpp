/*
 * Builds the texts for a match from its played flag, score, phase and week; hafta counts only in
 * Phase::none, so week 3 there reads "Week 3".
 */
#include "data/data_match.h"

std::string DataMatch::Score(const std::string& s) const {
    if (durum == 0) return s;
    return std::to_string(skor1) + " - " + std::to_string(skor2);
}

std::string DataMatch::Name() const {
    switch (phase) {
        case Phase::none:
            return hafta <= 0 ? "Friendly Match" : "Week " + std::to_string(hafta);
        case Phase::playoff1:
        case Phase::playoff2:
            return "Play-off";
        case Phase::groups:
            return "Group Match";
        case Phase::roundOf16:
            return "Round of 16";
        case Phase::quarterFinals:
            return "Quarter Final";
        case Phase::semiFinals:
            return "Semi Final";
        case Phase::final:
            return "Final";
    }
    // Reached only when phase holds a number outside the enumeration.
    return "";
}
