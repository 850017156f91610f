// The career fuzzer's mutator: it edits values inside the saves rather than their bytes, so
// that nearly every input still decodes and reaches the competition code. An integer becomes
// a limit, a neighbour, a small number or another field's value; a flag flips; an enumeration
// goes out of range; now and then a match is dropped or doubled. Inputs that do not decode are
// left to libFuzzer's byte mutations.

#include <climits>
#include <random>
#include <set>
#include <variant>

#include "career_input.h"
#include "core/nrbf/decoder.h"
#include "core/nrbf/encoder.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

struct Values {
    std::vector<nrbf::Value*> scalars;  // Int32, Boolean and enumeration members
    std::vector<int32_t*> arrayInts;
    std::vector<std::vector<nrbf::ObjectRef>*> objectArrays;
};

void Collect(nrbf::ClassObject& object, Values& found, std::set<const nrbf::ClassObject*>& seen) {
    if (!seen.insert(&object).second) return;
    for (nrbf::Value& value : object.values) {
        if (std::holds_alternative<int32_t>(value) || std::holds_alternative<bool>(value) ||
            std::holds_alternative<nrbf::EnumValue>(value)) {
            found.scalars.push_back(&value);
        } else if (auto* ints = std::get_if<std::vector<int32_t>>(&value)) {
            for (int32_t& i : *ints) found.arrayInts.push_back(&i);
        } else if (auto* ref = std::get_if<nrbf::ObjectRef>(&value)) {
            if (*ref) Collect(**ref, found, seen);
        } else if (auto* refs = std::get_if<std::vector<nrbf::ObjectRef>>(&value)) {
            found.objectArrays.push_back(refs);
            for (const nrbf::ObjectRef& r : *refs) {
                if (r) Collect(*r, found, seen);
            }
        }
    }
}

int32_t NewInt(int32_t old, const Values& values, std::minstd_rand& rng) {
    switch (rng() % 8) {
        case 0:
            return INT_MAX - int32_t(rng() % 2);
        case 1:
            return INT_MIN + int32_t(rng() % 2);
        case 2:
            return int32_t(uint32_t(old) + (rng() % 2 ? 1u : ~0u));
        case 3:
            return int32_t(rng() % 300) - 10;
        case 4:
            return int32_t(0u - uint32_t(old));
        case 5: {
            // Another field's value: a team id where a week was, a week where a score was.
            nrbf::Value* other = values.scalars[rng() % values.scalars.size()];
            if (auto* i = std::get_if<int32_t>(other)) return *i;
            return old;
        }
        case 6:
            return int32_t(uint32_t(old) ^ (1u << (rng() % 31)));
        default:
            return int32_t(rng() % 3);
    }
}

// False once an element was dropped: the values collected may be gone with it.
bool MutateOne(Values& values, std::minstd_rand& rng) {
    const size_t choice = rng() % 16;
    if (choice == 0 && !values.objectArrays.empty()) {
        auto& array = *values.objectArrays[rng() % values.objectArrays.size()];
        if (array.empty()) return true;
        const size_t at = rng() % array.size();
        if (rng() % 2) {
            array.erase(array.begin() + long(at));
            return false;
        }
        nrbf::ObjectRef twin = array[at];
        array.insert(array.begin() + long(at), std::move(twin));
        return true;
    }
    if (choice == 1 && !values.arrayInts.empty()) {
        int32_t* i = values.arrayInts[rng() % values.arrayInts.size()];
        *i = NewInt(*i, values, rng);
        return true;
    }
    if (values.scalars.empty()) return true;
    nrbf::Value& value = *values.scalars[rng() % values.scalars.size()];
    if (auto* b = std::get_if<bool>(&value)) {
        *b = !*b;
    } else if (auto* e = std::get_if<nrbf::EnumValue>(&value)) {
        e->value = rng() % 4 == 0 ? int32_t(rng() % 100) - 50 : int32_t(rng() % 9);
    } else if (auto* i = std::get_if<int32_t>(&value)) {
        *i = NewInt(*i, values, rng);
    }
    return true;
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned int seed) {
    std::minstd_rand rng(seed);
    auto files = ParseCareerInput({data, size});
    if (!files || files->empty() || rng() % 20 == 0) return LLVMFuzzerMutate(data, size, maxSize);
    SaveFile& file = (*files)[rng() % files->size()];
    nrbf::ObjectRef root = nrbf::Decode(file.bytes, nullptr);
    if (!root) return LLVMFuzzerMutate(data, size, maxSize);
    Values values;
    std::set<const nrbf::ClassObject*> seen;
    Collect(*root, values, seen);
    for (unsigned n = 1 + rng() % 3; n > 0; --n) {
        if (!MutateOne(values, rng)) break;
    }
    file.bytes = nrbf::Encode(*root, nrbf::kLibraryName);
    std::vector<uint8_t> out = WriteCareerInput(*files);
    if (out.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::copy(out.begin(), out.end(), data);
    return out.size();
}
