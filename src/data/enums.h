#pragma once
// The football enumerations. Their numbers are stored in save files and in the reference data.

enum class TeamType { none = 0, club = 1, national = 2, all = 3 };
enum class Zone { none = 0, europa = 1, america = 2, asia = 3, africa = 4, all = 5 };
enum class Phase {
    none = 0,
    playoff1 = 1,
    playoff2 = 2,
    groups = 3,
    roundOf16 = 4,
    quarterFinals = 5,
    semiFinals = 6,
    final = 7
};
enum class UniformColor {
    none = 0,
    black = 1,
    white = 2,
    red = 3,
    green = 4,
    blue = 5,
    yellow = 6
};
enum class SkinColor { white = 0, dark = 1, black = 2 };
enum class HairColor { black = 0, light = 1, white = 2, Brown = 3, yellow = 4 };
enum class MainPos { G = 0, D = 1, M = 2, F = 3 };
enum class TacticPos {
    None = 0,
    GK = 1,
    DC = 2,
    DL = 3,
    DR = 4,
    DMC = 5,
    MC = 6,
    ML = 7,
    MR = 8,
    AMC = 9,
    FC = 10,
    FL = 11,
    FR = 12
};
enum class MatchFindType { all = 0, played = 1, unplayed = 2 };
enum class PtsUp { none = 0, down = 1, fix = 2, up = 3 };
enum class Group { none = 0, A = 1, B = 2, C = 3, D = 4, E = 5, F = 6, G = 7, H = 8 };

// "GK", "DC", ... as the squad screens show them.
const char* TacticPosName(TacticPos pos);
