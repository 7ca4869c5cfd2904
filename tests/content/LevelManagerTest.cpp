/*
 * Exercises the path from a category's level.json to a list of questions: the stored bytes are
 * unscrambled with a one-byte key and then parsed. The fixture picks a category and reads the key
 * from the settings, and its helpers write the file either scrambled with that key or as raw
 * bytes. IsValid and ReadJson are then asked about the same file, because they answer different
 * questions: IsValid can accept a text that ReadJson turns down. Captured error output shows which
 * failures are logged and which stay silent.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "content/QuestionFileWriter.h"
#include "play/LevelManager.h"
#include "tests/content/ContentFixture.h"

namespace {

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// A question object in the question-file form.
std::string Question(const std::string& id, const std::string& options) {
    // The options go in unquoted, so a caller can pass well-formed or deliberately wrong JSON,
    // such as [1,2,3,4]. The id is not escaped and must hold no quotes or backslashes.
    return R"({"id":")" + id + R"(","intensity":2,"type":"text","question":"Q )" + id + R"(","options":)" +
           options + "}";
}

}  // namespace

// Scrambling is a byte-wise exclusive-or: applied twice it gives every byte
// value back, and it really changes the bytes in between.
TEST(LevelManagerScramble, RoundTripsEveryByteValue) {
    std::vector<uint8_t> all(256);
    // Counts from 0 to 255, so each byte value occurs once and the counter never wraps.
    std::iota(all.begin(), all.end(), 0);
    const auto scrambled = LevelManager::EncryptDecrypt(all, 91);
    ASSERT_EQ(scrambled.size(), all.size());
    // With key 91, 0 becomes 91 and 91 becomes 0. As the key is not zero, no byte keeps its value.
    for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(scrambled[i], all[i] ^ 91);
    EXPECT_EQ(LevelManager::EncryptDecrypt(scrambled, 91), all);
}

TEST(LevelManagerScramble, EmptyInputGivesEmptyOutput) {
    EXPECT_TRUE(LevelManager::EncryptDecrypt({}, 91).empty());
}

// Reading and checking a category's question file in the content folder.
class LevelManagerFile : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        category.Key = "animals";
        // The dereference relies on the settings holding a key that fits a byte at this point;
        // QuestionKeyByte returns an empty optional otherwise.
        key = *LevelManager::QuestionKeyByte();
    }

    // Writes the bytes as they are, so a test can store a file scrambled with the wrong key. The
    // path depends on category.Key, which SetUp has to set first.
    void WriteLevelFile(const std::vector<uint8_t>& bytes) {
        WriteFile(CategoryFolder(category.Key) / "level.json", bytes);
    }
    // The same call scrambles and unscrambles, so no separate encoder is needed.
    void WriteScrambled(const std::string& text) { WriteLevelFile(LevelManager::EncryptDecrypt(Bytes(text), key)); }

    CategoryData category;
    uint8_t key = 0;
};

TEST_F(LevelManagerFile, KeyByteComesFromTheSettings) {
    Engine::Settings::Instance().Set("QuestionKeyByte", 17);
    EXPECT_EQ(LevelManager::QuestionKeyByte(), uint8_t(17));
    // 256 is the first value too large for a byte. A plain cast would turn it into 0, a key that
    // leaves the text unscrambled, so the setting has to be refused.
    Engine::Settings::Instance().Set("QuestionKeyByte", 256);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LevelManager::QuestionKeyByte().has_value());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("QuestionKeyByte"), std::string::npos);
}

TEST_F(LevelManagerFile, MissingFileIsNoListAndNotValidWithoutLogging) {
    // One capture spans both calls, so the empty log at the end covers ReadJson and IsValid alike.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LevelManager::ReadJson(category).has_value());
    EXPECT_FALSE(LevelManager::IsValid(category));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(LevelManagerFile, ReadsScrambledQuestionsInFileOrder) {
    Level picture;
    picture.Id = "ani_0001";
    picture.Intensity = 3;
    picture.Type = Level::DataType::EMOJI;
    picture.Images = {"lion", "crown"};
    picture.Question = "Which animal is the king?";
    picture.Options = {"Lion", "Tiger", "Bear", "Wolf"};
    // Type and Images stay unset here, which shows that nothing carries over from the picture
    // question before it.
    Level text;
    text.Id = "ani_0002";
    text.Intensity = 1;
    text.Question = "Où vit le pingouin ?";
    text.Options = {"Antarctique", "Sahara", "Amazonie", "Gobi"};
    WriteScrambled(QuestionFileWriter::Write({picture, text}));

    EXPECT_TRUE(LevelManager::IsValid(category));
    const auto levels = LevelManager::ReadJson(category);
    ASSERT_TRUE(levels.has_value());
    ASSERT_EQ(levels->size(), 2u);
    const Level& first = (*levels)[0];
    EXPECT_EQ(first.Id, picture.Id);
    EXPECT_EQ(first.Intensity, 3);
    EXPECT_EQ(first.Type, Level::DataType::EMOJI);
    EXPECT_EQ(first.Images, picture.Images);
    EXPECT_EQ(first.Question, picture.Question);
    EXPECT_EQ(first.Options, picture.Options);
    EXPECT_EQ((*levels)[1].Question, text.Question);
    EXPECT_TRUE((*levels)[1].Images.empty());
}

// An unscrambled file (or one scrambled with another key) is not UTF-8 once
// unscrambled with the right key: not valid, no list, logged.
TEST_F(LevelManagerFile, FileThatDoesNotUnscrambleIsReported) {
    // Unscrambling with the right key leaves each byte with its top bit flipped. The text 5B 22 C3
    // A9 22 5D reads as DB A2 43 29 A2 DD: the first two bytes still form a valid pair, but the
    // later A2 is a continuation byte with no lead byte.
    WriteLevelFile(LevelManager::EncryptDecrypt(Bytes("[\"é\"]"), uint8_t(key ^ 0x80)));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LevelManager::IsValid(category));
    EXPECT_FALSE(LevelManager::ReadJson(category).has_value());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("does not unscramble"), std::string::npos);
}

TEST_F(LevelManagerFile, TextThatIsNotAQuestionArrayGivesNoListButIsPresent) {
    // Among the cases are an object where an array is needed and an array that is never closed.
    // Each pass writes to the same level.json.
    for (const std::string text : {"{\"id\":\"x\"}", "[1, 2", ""}) {
        SCOPED_TRACE(text);
        WriteScrambled(text);
        EXPECT_TRUE(LevelManager::IsValid(category));  // the presence check does not parse
        // Capturing starts after IsValid, so the logged text can only come from ReadJson.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(LevelManager::ReadJson(category).has_value());
        EXPECT_NE(testing::internal::GetCapturedStderr(), "");
    }
}

// Bad questions are dropped one by one, with a logged error; the good ones stay.
TEST_F(LevelManagerFile, DropsQuestionsThatCannotBeQuestions) {
    // Six elements go in and two come out. The four dropped ones are a question with three
    // options, one with numbers as options, a bare 7 and one whose intensity is a string.
    WriteScrambled("[" + Question("good1", R"(["a","b","c","d","e"])") + "," +
                   Question("three", R"(["a","b","c"])") + "," + Question("numbers", R"([1,2,3,4])") + ",7," +
                   R"({"id":"typed","intensity":"high","options":["a","b","c","d"]})" + "," +
                   Question("good2", R"(["w","x","y","z"])") + "]");
    testing::internal::CaptureStderr();
    const auto levels = LevelManager::ReadJson(category);
    // The capture ends before the first assertion, so a failure there can print the log.
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(levels.has_value()) << log;
    ASSERT_EQ(levels->size(), 2u);
    EXPECT_EQ((*levels)[0].Id, "good1");
    // Five options are not an error: the first four are kept in order and "e" is left out.
    EXPECT_EQ((*levels)[0].Options, (std::array<std::string, 4>{"a", "b", "c", "d"}));
    EXPECT_EQ((*levels)[1].Id, "good2");
    EXPECT_NE(log.find("\"three\" has 3 options; four are needed"), std::string::npos);
    EXPECT_NE(log.find("\"intensity\""), std::string::npos);
}
