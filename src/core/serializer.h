#pragma once
// Records to and from one binary object-graph message in a file.

#include <memory>
#include <string>

#include "core/atomic_file.h"
#include "core/nrbf/decoder.h"
#include "core/nrbf/encoder.h"
#include "core/status.h"

namespace Serializer {

// T provides ToNrbf() and a static FromNrbf(object, error) with its kClassName.
template <class T>
Status Save(const std::string& path, const T& data) {
    nrbf::ObjectRef root = data.ToNrbf();
    std::vector<uint8_t> bytes = nrbf::Encode(*root, nrbf::kLibraryName);
    return WriteFileAtomically(path, bytes);
}

// The root record when the file holds one of class T. Null otherwise: *error is set when the
// file could not be read or is damaged, and left empty when it holds a record of another class.
template <class T>
std::shared_ptr<T> Load(const std::string& path, std::string* error) {
    auto bytes = ReadWholeFile(path, error);
    if (!bytes) return nullptr;
    nrbf::ObjectRef root = nrbf::Decode(*bytes, error);
    if (!root) return nullptr;
    if (root->className() != T::kClassName) return nullptr;
    return T::FromNrbf(root, error);
}

}  // namespace Serializer
