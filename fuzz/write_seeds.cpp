// nrbf_fuzz_seeds OUT_DIR LISTING.hex...: writes each annotated listing as OUT_DIR/NAME.bin, so
// the fuzzer starts from the golden fixtures without a second copy of them in the tree.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/nrbf/annotated_hex.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: nrbf_fuzz_seeds OUT_DIR LISTING.hex...\n");
        return 2;
    }
    std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    for (int i = 2; i < argc; ++i) {
        std::filesystem::path listing = argv[i];
        std::ifstream in(listing);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string error;
        auto bytes = nrbf::ParseAnnotatedHex(text, &error);
        if (!in || !bytes) {
            std::fprintf(stderr, "%s: %s\n", argv[i], in ? error.c_str() : "cannot read");
            return 1;
        }
        std::ofstream(out / listing.stem().concat(".bin"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes->data()), std::streamsize(bytes->size()));
    }
    return 0;
}
