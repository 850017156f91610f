#pragma once

#include <string>

enum MainPos { kGoalkeeper = 0, kDefender = 1, kMidfielder = 2, kForward = 3 };

// Main position of a position code ("gk", "dc1" ... "fr").
inline MainPos mainPos(const std::string& code) {
    if (code == "gk") return kGoalkeeper;
    if (code[0] == 'd' && code != "dmc") return kDefender;
    if (code[0] == 'f') return kForward;
    return kMidfielder;
}
