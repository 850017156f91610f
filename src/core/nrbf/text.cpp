/*
 * Turns a binary message into an indented text listing. ParseRecords walks the bytes and calls the
 * renderer once per record or raw value. Each callback formats its own part and passes it to Line,
 * which adds the offset, the indentation and the label of the slot being filled. A stack of
 * frames, pushed and popped by the begin and end callbacks, tracks the open classes and arrays. No
 * callback stops the parse, so only the parser can end it early.
 */
#include "core/nrbf/text.h"

#include <cstdio>

#include "core/nrbf/record_parser.h"

namespace nrbf {
namespace {

// Escapes quotes, backslashes and control bytes so that a string stays on one line: a newline
// becomes \x0a. Bytes from 0x7f up pass through unchanged, which keeps UTF-8 text readable.
std::string Quoted(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (uint8_t(c) < 0x20) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", unsigned(uint8_t(c)));
            out += hex;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

class Renderer final : public RecordVisitor {
  public:
    std::string text;

    bool Header(size_t offset, int32_t rootId, int32_t headerId) override {
        Line(offset, "SerializationHeader root=" + std::to_string(rootId) +
                         " header=" + std::to_string(headerId));
        return true;
    }
    bool Library(size_t offset, int32_t id, std::string_view name) override {
        // A library record may stand just before a nested class; it is no member value.
        Line(offset, "BinaryLibrary id=" + std::to_string(id) + " " + Quoted(name), false);
        return true;
    }
    bool ClassBegin(size_t offset, int32_t id, int32_t layoutId, const ClassLayout& layout,
                    bool withTypes, bool) override {
        std::string record = withTypes ? "ClassWithMembersAndTypes id=" + std::to_string(id)
                                       : "ClassWithId id=" + std::to_string(id) + " layout of " +
                                             std::to_string(layoutId);
        Line(offset, record + " " + layout.schema->className +
                         " library=" + std::to_string(layout.libraryId));
        // Pushed after Line, so the object's own line is labelled and indented as a value of its
        // owner, and its members go one level deeper. The frame keeps only a pointer, so the
        // layout must stay in place until ClassEnd.
        _frames.push_back(Frame{&layout, 0});
        return true;
    }
    bool ClassEnd() override {
        _frames.pop_back();
        return true;
    }
    bool Int(size_t offset, int32_t value) override {
        Line(offset, std::to_string(value));
        return true;
    }
    bool Bool(size_t offset, bool value) override {
        Line(offset, value ? "true" : "false");
        return true;
    }
    bool String(size_t offset, int32_t id, std::string_view value) override {
        Line(offset, "BinaryObjectString id=" + std::to_string(id) + " " + Quoted(value));
        return true;
    }
    bool Reference(size_t offset, int32_t id) override {
        Line(offset, "MemberReference id=" + std::to_string(id));
        return true;
    }
    bool Null(size_t offset, RecordType record, int32_t count) override {
        std::string line = RecordName(uint8_t(record));
        if (record != RecordType::ObjectNull) line += " count=" + std::to_string(count);
        // One record can fill many elements; passing the count keeps the labels of later elements
        // right.
        Line(offset, line, true, count);
        return true;
    }
    bool IntArray(size_t offset, RecordType record, int32_t id,
                  std::vector<int32_t> values) override {
        std::string line = std::string(RecordName(uint8_t(record))) + " id=" + std::to_string(id) +
                           " Int32[" + std::to_string(values.size()) + "] =";
        for (int32_t v : values) {
            line += ' ';
            line += std::to_string(v);
        }
        Line(offset, line);
        return true;
    }
    bool ObjectArrayBegin(size_t offset, int32_t id, std::string_view elementClass,
                          int32_t libraryId, int32_t length) override {
        Line(offset, "BinaryArray id=" + std::to_string(id) + " " + std::string(elementClass) +
                         "[" + std::to_string(length) + "] library=" + std::to_string(libraryId));
        _frames.push_back(Frame{nullptr, 0});
        return true;
    }
    bool ObjectArrayEnd() override {
        _frames.pop_back();
        return true;
    }
    bool End(size_t offset) override {
        Line(offset, "MessageEnd");
        return true;
    }

  private:
    struct Frame {
        const ClassLayout* layout;  // null for an array
        int32_t next;               // the member or element the next value fills
    };

    // Values inside a class or array are labelled with the member or element they fill.
    void Line(size_t offset, const std::string& body, bool fills = true, int32_t count = 1) {
        char at[16];
        // Pads to six hex digits, so offset 26 gives 00001a; larger offsets widen the column.
        std::snprintf(at, sizeof at, "%06zx  ", offset);
        text += at;
        text.append(2 * _frames.size(), ' ');
        // Outside any class or array, as for the header and the root object, there is no slot to
        // name.
        if (fills && !_frames.empty()) {
            Frame& f = _frames.back();
            if (f.layout) {
                // The index is not checked here: the parser must deliver no more values than the
                // class has members.
                const MemberInfo& member = f.layout->schema->members[size_t(f.next)];
                text += member.name + ": " + TypeName(member.type) + " = ";
            } else {
                text += '[';
                text += std::to_string(f.next);
                // With next at 3 and a count of 4 the label is [3..6], and next then moves to 7.
                if (count != 1) {
                    text += "..";
                    text += std::to_string(f.next + count - 1);
                }
                text += "] ";
            }
            f.next += count;
        }
        text += body;
        text += '\n';
    }

    // Innermost last; the depth of this stack sets the indentation.
    std::vector<Frame> _frames;
};

}  // namespace

std::string RenderRecords(std::span<const uint8_t> bytes, std::string* error) {
    Renderer renderer;
    ParseRecords(bytes, renderer, error);
    // A member of a local is not moved implicitly on return, so this avoids copying the whole
    // listing.
    return std::move(renderer.text);
}

}  // namespace nrbf
