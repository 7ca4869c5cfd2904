/*
 * Serialises an NrbfClass in one pass, with StreamBuilder appending the primitive encodings to a
 * byte string. The order of the writes is the format itself: the library precedes the class record
 * that names it, and the names, type bytes and extra type bytes form three separate runs before
 * the values. Text values get ids as they are first written, which lets repeated ones become
 * references.
 */
#include "foundation/save/NrbfWriter.h"

#include <string_view>
#include <utility>
#include <vector>

#include "foundation/save/NrbfRecordType.h"
#include "foundation/save/Utf8.h"

namespace {

constexpr std::int32_t rootObjectId = 1;
constexpr std::int32_t libraryId = 2;
// Text ids count up from here, clear of the root object and library ids.
constexpr std::int32_t firstTextId = 3;

class StreamBuilder {
public:
    void Byte(std::uint8_t value) { bytes.push_back(static_cast<char>(value)); }

    void Record(NrbfRecordType type) { Byte(static_cast<std::uint8_t>(type)); }

    void Int32(std::int32_t value) {
        auto bits = static_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(bits >> (8 * i)));
    }

    void String(std::string_view text) {
        // Repair has to come before the length is taken, because the prefix counts the bytes
        // actually written and replacement can change their number.
        if (!Utf8::IsValid(text)) {
            String(Utf8::Sanitized(text));
            return;
        }
        auto length = static_cast<std::uint32_t>(text.size());
        // Seven bits go out at a time, lowest first, with the high bit marking that more follow:
        // 300 becomes AC 02. The do-while form makes an empty text still write its single zero
        // byte.
        do {
            std::uint8_t part = length & 0x7F;
            length >>= 7;
            if (length) part |= 0x80;
            Byte(part);
        } while (length);
        bytes.append(text);
    }

    std::string bytes;
};

bool IsInteger(const NrbfClass::Member& member) {
    return std::holds_alternative<std::int32_t>(member.Content);
}

}  // namespace

std::string NrbfWriter::WriteClass(const NrbfClass& object) {
    StreamBuilder out;
    // This total serves the reservation alone; a low estimate costs a reallocation, not
    // correctness.
    std::size_t textBytes = 0;
    for (auto& member : object.Members)
        if (auto text = std::get_if<NrbfClass::Text>(&member.Content); text && *text)
            textBytes += (*text)->size();
    out.bytes.reserve(256 + textBytes + 8 * object.Members.size());

    out.Record(NrbfRecordType::SerializedStreamHeader);
    out.Int32(rootObjectId);
    out.Int32(-1);  // header id
    out.Int32(1);   // major version
    out.Int32(0);   // minor version

    out.Record(NrbfRecordType::BinaryLibrary);
    out.Int32(libraryId);
    out.String(object.LibraryName);

    out.Record(NrbfRecordType::ClassWithMembersAndTypes);
    out.Int32(rootObjectId);
    out.String(object.ClassName);
    out.Int32(static_cast<std::int32_t>(object.Members.size()));
    for (auto& member : object.Members) out.String(member.Name);
    for (auto& member : object.Members)
        out.Byte(static_cast<std::uint8_t>(IsInteger(member) ? NrbfBinaryType::Primitive
                                                              : NrbfBinaryType::String));
    // Text members get no byte here, matching how the reader consumes this run.
    for (auto& member : object.Members)
        if (IsInteger(member)) out.Byte(NrbfPrimitiveInt32);
    out.Int32(libraryId);

    // The few texts written so far with their ids; compared by length first,
    // so long distinct texts are never scanned.
    std::vector<std::pair<std::string_view, std::int32_t>> writtenTexts;
    // The views point into the strings of object, which outlives this list. The returned pointer
    // refers to an entry of the vector, so it must be used before another text is added.
    auto findWritten = [&](std::string_view text) -> const std::int32_t* {
        for (auto& [written, id] : writtenTexts)
            if (written.size() == text.size() && written == text) return &id;
        return nullptr;
    };
    std::int32_t nextTextId = firstTextId;
    for (auto& member : object.Members) {
        if (auto integer = std::get_if<std::int32_t>(&member.Content)) {
            out.Int32(*integer);
            continue;
        }
        const auto& text = std::get<NrbfClass::Text>(member.Content);
        if (!text) {
            out.Record(NrbfRecordType::ObjectNull);
            continue;
        }
        // Four empty texts, as in a new player record, become one string with id 3 and three
        // references to 3.
        if (auto earlier = findWritten(*text)) {
            out.Record(NrbfRecordType::MemberReference);
            out.Int32(*earlier);
            continue;
        }
        // Recorded under the current id before the increment below, so both places use the same
        // number.
        writtenTexts.emplace_back(*text, nextTextId);
        out.Record(NrbfRecordType::BinaryObjectString);
        out.Int32(nextTextId++);
        out.String(*text);
    }
    out.Record(NrbfRecordType::MessageEnd);
    return std::move(out.bytes);
}
