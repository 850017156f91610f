// nrbf_corpus_replay DIR...: runs the fuzz entry over every file in the folders (annotated .hex
// listings are read as their bytes). Built without the fuzzer, so ctest replays the corpus.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/nrbf/annotated_hex.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
    int replayed = 0;
    for (int i = 1; i < argc; ++i) {
        // When a folder cannot be opened, the iterator starts at its end and the loop is skipped,
        // so the error code is checked after it.
        std::error_code ec;
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(argv[i], ec)) {
            if (entry.is_regular_file()) files.push_back(entry.path());
        }
        if (ec) {
            std::fprintf(stderr, "%s: %s\n", argv[i], ec.message().c_str());
            return 1;
        }
        // Directory order is unspecified; sorting makes each run replay in the same order.
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            std::ifstream in(file, std::ios::binary);
            std::string content((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
            std::vector<uint8_t> bytes(content.begin(), content.end());
            // A listing's text must not reach the entry as it is: the raw bytes copied above are
            // replaced by the parsed ones.
            if (file.extension() == ".hex") {
                std::string error;
                auto parsed = nrbf::ParseAnnotatedHex(content, &error);
                if (!parsed) {
                    std::fprintf(stderr, "%s: %s\n", file.c_str(), error.c_str());
                    return 1;
                }
                bytes = std::move(*parsed);
            }
            // The return value is not looked at, so a failed check has to end the process, as a
            // trap does.
            LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
            ++replayed;
        }
    }
    std::printf("replayed %d inputs\n", replayed);
    // Replaying nothing counts as failure, so empty folders or a run without arguments cannot pass
    // unnoticed.
    return replayed > 0 ? 0 : 1;
}
