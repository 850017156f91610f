#pragma once
// Reads the records of one message in stream order and hands each to a visitor. The parser
// checks the wire: every length against the bytes left, each record kind against where it
// stands, class layouts by id, nesting depth. What the records mean (ids, references, member
// types against values) is the visitor's business.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/nrbf/graph.h"
#include "core/nrbf/wire.h"

namespace nrbf {

// A class's name and members, carried by the first record of the class and shared by later
// records of the same class through its id.
struct ClassLayout {
    // Complete once the visitor sees it; the objects decoded from it share it.
    std::shared_ptr<Schema> schema;
    int32_t libraryId = 0;
};

// Each call returns false to stop the parse, after Fail() has said why. Offsets are those of the
// record (or raw member value) in the message.
class RecordVisitor {
  public:
    virtual ~RecordVisitor() = default;

    virtual bool Header(size_t offset, int32_t rootId, int32_t headerId) = 0;
    virtual bool Library(size_t offset, int32_t id, std::string_view name) = 0;
    // `withTypes`: the record carries the layout, else it reuses the one of record `layoutId`.
    // `isInline`: nested in its owner's member or array element, as value types are written.
    virtual bool ClassBegin(size_t offset, int32_t id, int32_t layoutId, const ClassLayout& layout,
                            bool withTypes, bool isInline) = 0;
    virtual bool ClassEnd() = 0;
    virtual bool Int(size_t offset, int32_t value) = 0;
    virtual bool Bool(size_t offset, bool value) = 0;
    virtual bool String(size_t offset, int32_t id, std::string_view value) = 0;
    virtual bool Reference(size_t offset, int32_t id) = 0;
    // `count` is 1 for ObjectNull; runs of nulls occur only among array elements.
    virtual bool Null(size_t offset, RecordType record, int32_t count) = 0;
    // ArraySinglePrimitive, or a BinaryArray of Int32.
    virtual bool IntArray(size_t offset, RecordType record, int32_t id,
                          std::vector<int32_t> values) = 0;
    // A BinaryArray of class elements; the elements follow as value records.
    virtual bool ObjectArrayBegin(size_t offset, int32_t id, std::string_view elementClass,
                                  int32_t libraryId, int32_t length) = 0;
    virtual bool ObjectArrayEnd() = 0;
    virtual bool End(size_t offset) = 0;

    const std::string& failure() const { return _failure; }

  protected:
    bool Fail(std::string why) {
        _failure = std::move(why);
        return false;
    }

  private:
    std::string _failure;
};

// Parses up to and including MessageEnd; later bytes are not looked at. On failure `error`
// (when given) says what went wrong and at which byte.
bool ParseRecords(std::span<const uint8_t> bytes, RecordVisitor& visitor, std::string* error);

// The record type's name, or nullptr for a code the format does not define.
const char* RecordName(uint8_t type);

}  // namespace nrbf
