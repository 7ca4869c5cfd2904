/*
 * Tests GameDataFile in both directions against the .NET binary format. Fixture files check
 * decoding field by field and encoding byte by byte, and round trips cover values the fixtures may
 * not hold. StreamBuilder then assembles streams by hand, for legal shapes our writer need not
 * produce and for broken ones. A refused stream must give a reason and leave the caller's record
 * as it was.
 */
#include <gtest/gtest.h>

#include "foundation/save/GameDataFile.h"
#include "foundation/save/GameDataJson.h"
#include "tests/foundation/FixtureFiles.h"

namespace {

// The fixtures were written by .NET's binary formatter; "fresh" writes one
// empty string once and refers to it from the other empty fields.
class FixtureTest : public ::testing::TestWithParam<std::string> {};

TEST_P(FixtureTest, ReadsEveryField) {
    GameData data;
    std::string error;
    ASSERT_TRUE(GameDataFile::Decode(ReadAll(SaveFixture(GetParam() + ".dat")), data, error)) << error;
    EXPECT_EQ(nlohmann::json(GameDataJson::ToJson(data)), FixtureFields(GetParam()));
}

// Our writer produces the formatter's bytes exactly for the same record.
TEST_P(FixtureTest, WritesTheFormattersBytes) {
    GameData data;
    std::string error;
    std::string original = ReadAll(SaveFixture(GetParam() + ".dat"));
    ASSERT_TRUE(GameDataFile::Decode(original, data, error)) << error;
    // Stricter than a round trip: object ids, record order and the sharing of equal strings must
    // match too, not just the field values.
    EXPECT_EQ(GameDataFile::Encode(data), original);
}

INSTANTIATE_TEST_SUITE_P(SaveFiles, FixtureTest, ::testing::Values("fresh", "midgame", "unusual"));

TEST(SaveFileFormat, RoundTripsNullsUnicodeAndLongTexts) {
    GameData data;
    data.Level = -1;
    data.Coin = 2147483647;
    // Written as a subtraction because 2147483648 does not fit an int before the minus sign is
    // applied.
    data.Gem = -2147483647 - 1;
    data.PlayedGameIds = std::nullopt;
    data.EventGameIds = "Çà et là, 漢字 🎲";
    data.TimeStamp = std::string(200000, 'z');  // needs a three-byte length prefix
    data.CategoryIndexes = std::nullopt;
    GameData read;
    std::string error;
    ASSERT_TRUE(GameDataFile::Decode(GameDataFile::Encode(data), read, error)) << error;
    EXPECT_EQ(read, data);
}

TEST(SaveFileFormat, InvalidUtf8IsWrittenAsReplacementCharacters) {
    GameData data;
    // The byte FF cannot occur in UTF-8. It is replaced by the three bytes of U+FFFD, so the text
    // grows from three bytes to five.
    data.PlayedGameIds = std::string("q1\xff", 3);
    GameData read;
    std::string error;
    ASSERT_TRUE(GameDataFile::Decode(GameDataFile::Encode(data), read, error)) << error;
    EXPECT_EQ(read.PlayedGameIds, "q1\xEF\xBF\xBD");
}

// Every proper prefix of a valid file is refused with a reason.
TEST(SaveFileFormat, RefusesTruncatedFiles) {
    std::string bytes = ReadAll(SaveFixture("fresh.dat"));
    // Starts at length 0, so an empty file has to be refused with a reason as well.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        GameData data;
        std::string error;
        EXPECT_FALSE(GameDataFile::Decode(bytes.substr(0, length), data, error)) << length;
        EXPECT_FALSE(error.empty());
    }
}

// Hand-made streams for the shapes the reader must accept or refuse.
class StreamBuilder {
public:
    StreamBuilder& Byte(int value) {
        bytes.push_back(static_cast<char>(value));
        return *this;
    }
    StreamBuilder& Int(std::int32_t value) {
        // Lowest byte first: 2 becomes 02 00 00 00. The unsigned cast makes -1 come out as four FF
        // bytes.
        for (int i = 0; i < 4; ++i) Byte((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF);
        return *this;
    }
    StreamBuilder& Text(const std::string& text) {
        // Writes a one-byte length, so the text must stay below 128 bytes; from there on the
        // format needs a second length byte.
        Byte(static_cast<int>(text.size()));
        bytes += text;
        return *this;
    }
    // Header, library 2 and a class record for `names` (ints first, then texts).
    StreamBuilder& Start(const std::string& className, const std::vector<std::string>& ints,
                         const std::vector<std::string>& texts) {
        Byte(0).Int(1).Int(-1).Int(1).Int(0);
        Byte(12).Int(2).Text("Other, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
        Byte(5).Int(1).Text(className).Int(static_cast<std::int32_t>(ints.size() + texts.size()));
        for (auto& name : ints) Text(name);
        for (auto& name : texts) Text(name);
        // One type byte per field comes first, 0 for a primitive and 1 for a text. Then each
        // primitive gets an 8 for 32-bit integer, while texts need no further detail. The closing
        // 2 must equal the library id written above.
        for (std::size_t i = 0; i < ints.size(); ++i) Byte(0);
        for (std::size_t i = 0; i < texts.size(); ++i) Byte(1);
        for (std::size_t i = 0; i < ints.size(); ++i) Byte(8);
        return Int(2);
    }
    StreamBuilder& GameDataStart() {
        return Start("GameData", {"Level", "EventLevel", "BadgeIndex", "Coin", "Gem", "HardMode"},
                     {"PlayedGameIds", "EventGameIds", "TimeStamp", "CategoryIndexes"});
    }
    StreamBuilder& Integers() {
        // The values follow the field order, so Level reads 1 and HardMode, the sixth, reads 6.
        for (int i = 1; i <= 6; ++i) Int(i);
        return *this;
    }
    std::string bytes;
};

TEST(SaveFileFormat, AcceptsForwardReferencesAndNullRuns) {
    // Texts: a reference to object 9 defined after the record, a run of two
    // nulls, and an inline text.
    StreamBuilder stream;
    stream.GameDataStart().Integers();
    // One reference, two nulls and one text fill the four text fields exactly.
    stream.Byte(9).Int(9).Byte(13).Byte(2).Byte(6).Int(3).Text("t");
    // Object 9 is defined only after the record's last field, so PlayedGameIds cannot be settled
    // until the reader has gone on past the record.
    stream.Byte(6).Int(9).Text("late").Byte(11);
    GameData data;
    std::string error;
    ASSERT_TRUE(GameDataFile::Decode(stream.bytes, data, error)) << error;
    EXPECT_EQ(data.HardMode, 6);
    EXPECT_EQ(data.PlayedGameIds, "late");
    EXPECT_EQ(data.EventGameIds, std::nullopt);
    EXPECT_EQ(data.TimeStamp, std::nullopt);
    EXPECT_EQ(data.CategoryIndexes, "t");
}

TEST(SaveFileFormat, RefusesOtherObjectsAndBrokenStreams) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    // Takes the builder by value and completes it with four null texts and the end marker, leaving
    // a stream whose only fault is the one the case put in.
    auto texts = [](StreamBuilder stream) {
        return stream.Byte(10).Byte(10).Byte(10).Byte(10).Byte(11).bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"foreign class",
                     texts(StreamBuilder().Start("PlayerProfile", {"Level", "EventLevel", "BadgeIndex",
                                                                   "Coin", "Gem", "HardMode"},
                                                 {"A", "B", "C", "D"}).Integers()),
                     "PlayerProfile"});
    cases.push_back({"missing field",
                     StreamBuilder().Start("GameData", {"Level"}, {}).Int(1).Byte(11).bytes,
                     "missing"});
    cases.push_back({"unknown field",
                     StreamBuilder().Start("GameData", {"Level", "Lives"}, {}).Int(1).Int(2).Byte(11).bytes,
                     "Lives"});
    // PlayedGameIds is listed among the integers here, so the stream is well formed and carries
    // seven of them; only the declared type is wrong.
    cases.push_back({"text field stored as integer",
                     StreamBuilder().Start("GameData", {"Level", "EventLevel", "BadgeIndex", "Coin",
                                                        "Gem", "HardMode", "PlayedGameIds"},
                                           {"EventGameIds", "TimeStamp", "CategoryIndexes"})
                             .Integers().Int(7).Byte(10).Byte(10).Byte(10).Byte(11).bytes,
                     "wrong type"});
    cases.push_back({"dangling reference",
                     StreamBuilder().GameDataStart().Integers().Byte(9).Int(42).Byte(10).Byte(10)
                         .Byte(10).Byte(11).bytes,
                     "42"});
    cases.push_back({"trailing bytes", texts(StreamBuilder().GameDataStart().Integers()) + "x",
                     "follow the end"});
    // A run of five nulls meets only four text fields.
    cases.push_back({"null run past the end",
                     StreamBuilder().GameDataStart().Integers().Byte(13).Byte(5).Byte(11).bytes,
                     "past the last"});
    cases.push_back({"not a stream", std::string("{\"Level\":3}"), "header"});
    std::string hugeLength = texts(StreamBuilder().GameDataStart().Integers());
    // The header takes 17 bytes, the record type 1 and the library id 4, which puts the length at
    // index 22. FF says that another length byte follows, so the "O" of "Other" (79) is read as
    // the upper part: 127 + 79 * 128 = 10,239 bytes, far more than the stream holds.
    hugeLength[22] = '\xff';  // inside the library name's length prefix
    cases.push_back({"string longer than the file", hugeLength, "ends inside"});

    for (const Case& c : cases) {
        GameData data;
        // None of these streams carries a Level of 99, so finding it afterwards shows that Decode
        // did not write a half-read record.
        data.Level = 99;
        std::string error;
        EXPECT_FALSE(GameDataFile::Decode(c.bytes, data, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(data.Level, 99) << c.what << " changed the record";
    }
}

}  // namespace
