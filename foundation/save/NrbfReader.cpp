/*
 * Parses the stream in one forward pass and turns it into an NrbfClass. StreamParser's loop
 * dispatches on the record type byte, and the class record handler also consumes the member values
 * that follow it. Values are held as PendingValue entries because a reference may name a text that
 * comes later. The end record triggers the final checks and the resolving of references. Format
 * errors travel as exceptions up to ReadClass, which turns them into its false result and message.
 */
#include "foundation/save/NrbfReader.h"

#include <map>
#include <optional>
#include <set>

#include "foundation/save/NrbfInput.h"
#include "foundation/save/NrbfRecordType.h"

namespace {

// Guards against absurd member counts in damaged files.
constexpr std::int32_t maxMembers = 4096;

// A member value as read: an integer, a text, a null, or a reference to a
// text object resolved once the whole stream is read.
struct PendingValue {
    // Null is the starting kind, so a value left untouched, as inside a null run, already stands
    // for an absent text.
    enum class Kind { Integer, Text, Null, Reference } kind = Kind::Null;
    std::int32_t integer = 0;
    std::string text;
    std::int32_t reference = 0;
};

// Good for one stream: Parse moves the result out at the end, and the ids and flags gathered on
// the way are not cleared.
class StreamParser {
public:
    explicit StreamParser(std::string_view bytes) : input(bytes) {}

    NrbfClass Parse() {
        ReadHeader();
        while (true) {
            // Taken before the type byte is read, so that error messages point at the start of the
            // record.
            std::size_t at = input.Offset();
            auto type = static_cast<NrbfRecordType>(input.ReadByte());
            switch (type) {
            case NrbfRecordType::BinaryLibrary: ReadLibrary(); break;
            case NrbfRecordType::ClassWithMembersAndTypes: ReadClassRecord(at); break;
            // A text outside the class record is kept by id for members that refer to it.
            case NrbfRecordType::BinaryObjectString: ReadTextObject(); break;
            case NrbfRecordType::MessageEnd: return Finish();
            default:
                throw NrbfFormatError("unsupported record type " +
                                      std::to_string(static_cast<int>(type)) + " at byte " +
                                      std::to_string(at));
            }
        }
    }

private:
    void ReadHeader() {
        if (static_cast<NrbfRecordType>(input.ReadByte()) != NrbfRecordType::SerializedStreamHeader)
            throw NrbfFormatError("not a binary serialisation stream (no header record)");
        // Kept until Finish, since the class record it must match has not been read yet.
        rootId = input.ReadInt32();
        input.ReadInt32();  // header id: not used by readers
        std::int32_t major = input.ReadInt32();
        std::int32_t minor = input.ReadInt32();
        if (major != 1 || minor != 0)
            throw NrbfFormatError("unsupported stream version " + std::to_string(major) + "." +
                                  std::to_string(minor));
    }

    void ReadLibrary() {
        std::int32_t id = input.ReadInt32();
        std::string name = input.ReadString();
        // emplace refuses an id that is already present, which exposes a repeated definition.
        if (!libraries.emplace(id, std::move(name)).second)
            throw NrbfFormatError("library id " + std::to_string(id) + " is defined twice");
    }

    // The class object and the texts share one id space, so a text carrying the class's id is
    // refused just like a repeated text id.
    void ClaimObjectId(std::int32_t id) {
        if (id == 0 || !objectIds.insert(id).second)
            throw NrbfFormatError("object id " + std::to_string(id) + " is invalid or used twice");
    }

    void ReadTextObject() {
        std::int32_t id = input.ReadInt32();
        ClaimObjectId(id);
        texts[id] = input.ReadString();
    }

    void ReadClassRecord(std::size_t at) {
        if (classRead)
            throw NrbfFormatError("a second object at byte " + std::to_string(at) +
                                  "; the save holds one record");
        classRead = true;
        classId = input.ReadInt32();
        ClaimObjectId(classId);
        result.ClassName = input.ReadString();
        std::int32_t count = input.ReadInt32();
        // Checked before the count drives the loops below, so a damaged value cannot make them run
        // on or grow the vectors without limit.
        if (count < 0 || count > maxMembers)
            throw NrbfFormatError("member count " + std::to_string(count) + " is out of range");
        std::vector<std::string> names;
        // The stream stores all names, then all type bytes, then the extra type information, so
        // the three loops must stay separate and in this order. An integer A and a text B appear
        // as "A", "B", 0, 1, 8, followed by the library id.
        for (std::int32_t i = 0; i < count; ++i) names.push_back(input.ReadString());
        std::vector<NrbfBinaryType> types;
        for (std::int32_t i = 0; i < count; ++i)
            types.push_back(static_cast<NrbfBinaryType>(input.ReadByte()));
        for (std::int32_t i = 0; i < count; ++i) ReadTypeInfo(names[i], types[i]);
        std::int32_t libraryId = input.ReadInt32();
        auto library = libraries.find(libraryId);
        if (library == libraries.end())
            throw NrbfFormatError("class " + result.ClassName + " names library " +
                                  std::to_string(libraryId) + ", which is not defined before it");
        result.LibraryName = library->second;
        ReadMemberValues(names, types);
    }

    // Only 32-bit integers and texts are members of the record.
    void ReadTypeInfo(const std::string& name, NrbfBinaryType type) {
        // A text type has no extra byte; reading one here would shift everything after it.
        if (type == NrbfBinaryType::String) return;
        if (type == NrbfBinaryType::Primitive) {
            std::uint8_t primitive = input.ReadByte();
            if (primitive == NrbfPrimitiveInt32) return;
            throw NrbfFormatError("member " + name + " has primitive type " +
                                  std::to_string(primitive) + "; only 32-bit integers are read");
        }
        throw NrbfFormatError("member " + name + " has member type " +
                              std::to_string(static_cast<int>(type)) +
                              "; only integers and texts are read");
    }

    void ReadMemberValues(const std::vector<std::string>& names,
                          const std::vector<NrbfBinaryType>& types) {
        // Counts the upcoming members already covered by a null run. A run of 3 met at one text
        // member sets this to 2, and the next two members take their null without reading any
        // bytes.
        std::int32_t nullsLeft = 0;
        for (std::size_t i = 0; i < names.size(); ++i) {
            PendingValue value;
            if (types[i] == NrbfBinaryType::Primitive) {
                // An integer has no null form, so a run that reaches one means the stream is
                // damaged.
                if (nullsLeft > 0)
                    throw NrbfFormatError("null run covers integer member " + names[i]);
                value.kind = PendingValue::Kind::Integer;
                value.integer = input.ReadInt32();
            } else if (nullsLeft > 0) {
                --nullsLeft;
            } else {
                nullsLeft = ReadTextValue(names[i], value);
            }
            members.push_back({names[i], std::move(value)});
        }
        // A run must end within the member list: a run of 3 at the second-last member leaves 1
        // here and is refused.
        if (nullsLeft > 0) throw NrbfFormatError("null run runs past the last member");
    }

    // Reads one text-typed member value; answers how many following members
    // a multiple-null record also covers.
    std::int32_t ReadTextValue(const std::string& name, PendingValue& value) {
        std::size_t at = input.Offset();
        auto type = static_cast<NrbfRecordType>(input.ReadByte());
        switch (type) {
        case NrbfRecordType::BinaryObjectString: {
            std::int32_t id = input.ReadInt32();
            ClaimObjectId(id);
            value.kind = PendingValue::Kind::Text;
            value.text = input.ReadString();
            // Stored by id as well, so that other members can share this text by reference.
            texts[id] = value.text;
            return 0;
        }
        case NrbfRecordType::MemberReference:
            // Only the id is noted, because the text may not have been read yet.
            value.kind = PendingValue::Kind::Reference;
            value.reference = input.ReadInt32();
            return 0;
        case NrbfRecordType::ObjectNull: return 0;
        // The two run records differ in the width of their count, one byte here and four in the
        // next case.
        case NrbfRecordType::ObjectNullMultiple256: return NullRun(input.ReadByte());
        case NrbfRecordType::ObjectNullMultiple: return NullRun(input.ReadInt32());
        default:
            throw NrbfFormatError("member " + name + " has record type " +
                                  std::to_string(static_cast<int>(type)) + " at byte " +
                                  std::to_string(at) + "; a text, reference or null is expected");
        }
    }

    static std::int32_t NullRun(std::int32_t count) {
        // Refusing counts below 1 keeps the result from going negative; a run of 1 covers just the
        // current member and answers 0.
        if (count < 1) throw NrbfFormatError("null run of " + std::to_string(count) + " members");
        return count - 1;
    }

    NrbfClass Finish() {
        // Runs once the end record is consumed, so anything left over is trailing data.
        if (input.Remaining() != 0)
            throw NrbfFormatError(std::to_string(input.Remaining()) +
                                  " bytes follow the end record");
        if (!classRead) throw NrbfFormatError("the stream holds no class record");
        if (rootId != classId)
            throw NrbfFormatError("the root object " + std::to_string(rootId) +
                                  " is not the class record");
        // By now every text in the stream is in the map, so references work in both directions.
        for (auto& [name, value] : members) result.Members.push_back({name, Resolve(name, value)});
        // result is a member, so without the move it would be copied.
        return std::move(result);
    }

    NrbfClass::Value Resolve(const std::string& name, const PendingValue& value) const {
        switch (value.kind) {
        case PendingValue::Kind::Integer: return value.integer;
        case PendingValue::Kind::Text: return NrbfClass::Text(value.text);
        // A default-built optional is the absent text, distinct from a present empty one.
        case PendingValue::Kind::Null: return NrbfClass::Text();
        case PendingValue::Kind::Reference: break;
        }
        // The map holds texts alone, so a reference to the class object itself fails here as well.
        auto text = texts.find(value.reference);
        if (text == texts.end())
            throw NrbfFormatError("member " + name + " refers to object " +
                                  std::to_string(value.reference) + ", which is not a text");
        return NrbfClass::Text(text->second);
    }

    NrbfInput input;
    std::int32_t rootId = 0;
    std::int32_t classId = 0;
    bool classRead = false;
    std::map<std::int32_t, std::string> libraries;
    std::set<std::int32_t> objectIds;
    std::map<std::int32_t, std::string> texts;
    std::vector<std::pair<std::string, PendingValue>> members;
    NrbfClass result;
};

}  // namespace

bool NrbfReader::ReadClass(std::string_view bytes, NrbfClass& result, std::string& error) {
    try {
        // The assignment happens after Parse has succeeded, so a format error leaves the caller's
        // result as it was. Exceptions of other types are not caught here.
        result = StreamParser(bytes).Parse();
        return true;
    } catch (const NrbfFormatError& failure) {
        error = failure.what();
        return false;
    }
}
