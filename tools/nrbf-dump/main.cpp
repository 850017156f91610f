// nrbf-dump FILE: lists the records of a save file (or of an annotated .hex listing).
// Exit status: 0 when the file is a whole, readable message; 1 when it is missing or damaged;
// 2 on bad arguments.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/nrbf/annotated_hex.h"
#include "core/nrbf/decoder.h"
#include "core/nrbf/text.h"

namespace {

bool ReadFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open the file";
        return false;
    }
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (path.size() > 4 && path.ends_with(".hex")) {
        auto parsed = nrbf::ParseAnnotatedHex(content, &error);
        if (!parsed) return false;
        bytes = std::move(*parsed);
    } else {
        bytes.assign(content.begin(), content.end());
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: nrbf-dump FILE\n");
        return 2;
    }
    const std::string path = argv[1];
    std::vector<uint8_t> bytes;
    std::string error;
    if (!ReadFile(path, bytes, error)) {
        std::fprintf(stderr, "nrbf-dump: %s: %s\n", path.c_str(), error.c_str());
        return 1;
    }
    std::fputs(nrbf::RenderRecords(bytes, &error).c_str(), stdout);
    // The records may parse and still not make a graph (a missing or cyclic reference).
    if (error.empty()) nrbf::Decode(bytes, &error);
    if (!error.empty()) {
        std::fprintf(stderr, "nrbf-dump: %s: damaged: %s\n", path.c_str(), error.c_str());
        return 1;
    }
    return 0;
}
