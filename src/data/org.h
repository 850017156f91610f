/*
 * Names the competition codes as constants, so that callers needn't spell them out.
 */
#pragma once
// Competition codes, matched against DataOrg::kod; they also key leaderboards and achievements.

namespace Org {

// CreateOrg compares codes whole and case-sensitively, so each must equal its kod exactly.
inline constexpr const char* worldCup = "RU18";
inline constexpr const char* europaCup = "EU16";
inline constexpr const char* americaCup = "CA16";
// DataOrg::icon lowercases the code, so this one's icon is "icons/cl".
inline constexpr const char* CL = "CL";
inline constexpr const char* EL = "EL";
inline constexpr const char* spanishL = "SL";
inline constexpr const char* englandL = "EPL";
inline constexpr const char* italyL = "ISA";
inline constexpr const char* germanyL = "GL";
inline constexpr const char* frenchL = "FL1";
inline constexpr const char* turkishL = "TSL";
inline constexpr const char* brazilL = "BRL";
inline constexpr const char* mixedL = "MXL";

}  // namespace Org
