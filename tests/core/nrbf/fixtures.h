#pragma once
// The hand-written golden messages under tests/data/nrbf and the graphs they hold.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/nrbf/graph.h"

namespace nrbf::test {

// The bytes of tests/data/nrbf/NAME.hex.
std::vector<uint8_t> LoadFixture(const std::string& name);

// Bytes from an annotated hex listing written inline in a test.
std::vector<uint8_t> Hex(std::string_view listing);

ObjectRef SettingsGraph();
ObjectRef FriendlyGraph();  // FMGameData
ObjectRef CareerGraph();    // GameData

ObjectRef Match(int32_t id, int32_t grp_id, int32_t phase, int32_t durum, int32_t hafta,
                int32_t t1_id, int32_t t2_id, int32_t skor1, int32_t skor2);

}  // namespace nrbf::test
