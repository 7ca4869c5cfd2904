#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <string>
#include <vector>

#include "content/CategoryData.h"
#include "content/Level.h"
#include "content/QuestionCache.h"
#include "content/QuestionFileWriter.h"
#include "engine/files/Resources.h"
#include "engine/files/Settings.h"
#include "engine/net/WebRequests.h"
#include "engine/system/Reachability.h"
#include "engine/task/Scheduler.h"
#include "engine/task/Task.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "engine/zip/ZipWriter.h"
#include "play/LevelManager.h"
#include "tests/content/ContentFixture.h"

// One frame of the game loop as far as content work needs it: the clock
// moves on by a fixed 1/60 s, the web requests are stepped, then the
// scheduled tasks resume.
inline void StepContentFrame() {
    Engine::Clock::Instance().BeginFrame(1.0 / 60.0);
    Engine::WebRequests::Instance().Wait(1);
    Engine::WebRequests::Instance().Update();
    Engine::Scheduler::Instance().Update();
}

// Steps frames until `done` holds; false when `maxFrames` have passed and
// also 20 s of wall-clock time (a hang, not slowness: the bounds are far
// above what the work needs). Frames without network work run back to back,
// so the wall-clock bound lets work on other threads (an archive being
// unpacked) and wall-clock pauses finish however fast the frames go.
inline bool RunFramesUntil(const std::function<bool()>& done, int maxFrames = 20000) {
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < maxFrames || std::chrono::steady_clock::now() - start < std::chrono::seconds(20);
         ++frame) {
        if (done()) return true;
        StepContentFrame();
        if (frame >= maxFrames) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

// Starts `task` on the scheduler and steps frames until it has ended.
inline bool RunTask(Engine::Task task, int maxFrames = 20000) {
    const auto handle = Engine::Scheduler::Instance().Start(std::move(task));
    return RunFramesUntil([&] { return !handle.IsRunning(); }, maxFrames);
}

// A content test: its own data folder and preference store (ContentFixture),
// the real built-in resources, a fixed frame step, a seeded random source,
// an empty question cache, the network not forced off, and the content
// hosts unset until a test names them.
class DownloadFixture : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        Engine::Resources::SetRoot(QUORVIX_SOURCE_DIR "/resources");
        auto& clock = Engine::Clock::Instance();
        clock.ResetForTests();
        clock.SetFixedStep(1.0 / 60.0);
        Engine::Random::Instance().Seed(11);
        Engine::Reachability::SetForcedOffline(false);
        QuestionCache::Instance().Clear();
        auto& settings = Engine::Settings::Instance();
        settings.Set("ContentHost", "");
        settings.Set("StorageHost", "");
        settings.Set("AccessToken", Token());
        settings.Set("ArchiveMaxUnpackBytes", nullptr);
        questionKey = *LevelManager::QuestionKeyByte();
    }

    void TearDown() override {
        Engine::Scheduler::Instance().StopAll();
        Engine::Reachability::SetForcedOffline(false);
        Engine::Clock::Instance().ResetForTests();
        QuestionCache::Instance().Clear();
        ContentFixture::TearDown();
    }

public:
    static std::string Token() { return std::string(64, 'a').replace(0, 6, "0123ab"); }

    // A question object with the given id and intensity.
    static Level Question(const std::string& id, int intensity = 1) {
        Level level;
        level.Id = id;
        level.Intensity = intensity;
        level.Question = "Question " + id;
        level.Options = {"right", "wrong 1", "wrong 2", "wrong 3"};
        return level;
    }

    // The scrambled bytes of a question file holding `ids`.
    std::vector<uint8_t> QuestionFile(const std::vector<std::string>& ids) const {
        std::vector<Level> levels;
        for (const auto& id : ids) levels.push_back(Question(id));
        const std::string text = QuestionFileWriter::Write(levels);
        return LevelManager::EncryptDecrypt(std::vector<uint8_t>(text.begin(), text.end()), questionKey);
    }

    // Writes a category's question file straight into the content folder.
    void InstallQuestions(const std::string& key, const std::vector<std::string>& ids) const {
        WriteFile(CategoryFolder(key) / "level.json", QuestionFile(ids));
    }

    // The bytes of a zip archive holding `files` (name -> content).
    std::string Archive(const std::vector<std::pair<std::string, std::string>>& files) const {
        const auto path = root / "made.zip";
        Engine::ZipWriter writer;
        std::string error;
        EXPECT_TRUE(writer.Open(path, error)) << error;
        for (const auto& [name, bytes] : files)
            EXPECT_TRUE(writer.AddFile(name, std::vector<uint8_t>(bytes.begin(), bytes.end()), true, error)) << error;
        EXPECT_TRUE(writer.Close(error)) << error;
        std::string bytes = ReadFile(path);
        std::filesystem::remove(path);
        return bytes;
    }

    // A category archive as the storage host serves it: Key/level.json.
    std::string CategoryArchive(const std::string& key, const std::vector<std::string>& ids) const {
        const auto questions = QuestionFile(ids);
        return Archive({{key + "/level.json", std::string(questions.begin(), questions.end())},
                        {key + "/images/picture.bytes", "webp bytes"}});
    }

    static CategoryData Category(int index, const std::string& key, int version = 1) {
        CategoryData category;
        category.Index = index;
        category.Key = key;
        category.Name = key + "_name";
        category.DisplayName = key + " shown";
        category.Version = version;
        return category;
    }

    uint8_t questionKey = 0;
};
