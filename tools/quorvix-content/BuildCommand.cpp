/*
 * Turns the checked categories of a catalogue into two output trees, one for the server and one
 * for the game's built-in content. All pictures are converted first, in parallel; the rest runs on
 * one thread, category by category: drop questions with failed pictures, check the icon, write the
 * server archive, and copy it if the category is built in. A category enters the lists only once
 * its files are written, and the icon archives and list files come last, made from those lists.
 * Problems gather in one list that decides the exit status.
 */
#include "tools/quorvix-content/BuildCommand.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iostream>
#include <set>
#include <thread>

#include "content/CategoryListWriter.h"
#include "content/QuestionFileWriter.h"
#include "engine/zip/ZipWriter.h"
#include "play/LevelManager.h"
#include "tools/quorvix-content/CatalogueReader.h"
#include "tools/quorvix-content/ContentLayout.h"
#include "tools/quorvix-content/PictureConverter.h"

namespace fs = std::filesystem;

namespace {

// One question picture to convert, and what came of it.
struct PictureJob {
    // Position in the category vector of Run, which uses it to find the jobs of each category
    // again.
    size_t category = 0;
    std::string name;
    fs::path source;
    // Empty after the conversion means that it failed and that error says why.
    std::vector<uint8_t> webp;
    std::string error;
};

// Converts every picture, on a few threads: rasterising and encoding are the
// slow part of a build and each picture stands alone.
void ConvertPictures(std::vector<PictureJob>& jobs) {
    // Each fetch-and-increment gives an index to exactly one thread, so the threads write to
    // different jobs and need no lock. This holds only while the vector does not change size.
    std::atomic<size_t> next{0};
    // hardware_concurrency may return 0 when the count is unknown, and the max turns that into one
    // worker. A machine with 16 threads gets 8 workers.
    const unsigned workers = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < workers; ++i) {
        threads.emplace_back([&] {
            for (size_t job = next++; job < jobs.size(); job = next++) {
                auto& picture = jobs[job];
                // A conversion that fails part way may leave bytes behind; clearing them keeps
                // "empty means failed" true for Run.
                if (!PictureConverter::QuestionPicture(picture.source, picture.webp, picture.error))
                    picture.webp.clear();
            }
        });
    }
    // The workers hold references to next and jobs, so they must all end before this function
    // returns.
    for (auto& thread : threads) thread.join();
}

bool WriteFile(const fs::path& path, const std::string& bytes, std::string& error) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    // Closing flushes what is still buffered, so a full disk shows in the stream state tested
    // next. A folder that could not be created shows there too, because the open fails.
    out.close();
    if (!out) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

bool CopyInto(const fs::path& from, const fs::path& to, std::string& error) {
    std::error_code ec;
    fs::create_directories(to.parent_path(), ec);
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec) error = "cannot copy to " + to.string() + ": " + ec.message();
    return !ec;
}

// Drops the questions that show a picture which could not be converted.
void DropQuestionsWithout(CatalogueCategory& category, const std::set<std::string>& failedPictures) {
    // One failed picture is enough: a question showing "cat" and "dog" goes when only "dog"
    // failed.
    std::erase_if(category.questions, [&](const Level& level) {
        return std::any_of(level.Images.begin(), level.Images.end(),
                           [&](const std::string& name) { return failedPictures.count(name) > 0; });
    });
}

// Writes one category archive: <key>/level.json, <key>/images/*.bytes and the
// optional backgrounds.
bool WriteCategoryArchive(const CatalogueCategory& category, const std::vector<const PictureJob*>& pictures,
                          uint8_t keyByte, const fs::path& path, ProblemList& problems) {
    const std::string key = category.record.Key;
    const std::string questions = QuestionFileWriter::Write(category.questions);
    const auto scrambled =
        LevelManager::EncryptDecrypt(std::span(reinterpret_cast<const uint8_t*>(questions.data()), questions.size()),
                                     keyByte);
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    Engine::ZipWriter zip;
    std::string error;
    // The chain stops at the first failure, and the later steps are skipped through ok, so error
    // still holds the first cause when it is reported at the end.
    bool ok = zip.Open(path, error) && zip.AddDirectory(key + "/", error) &&
              zip.AddFile(ContentLayout::LevelEntry(key), scrambled, true, error) &&
              zip.AddDirectory(key + "/images/", error);
    for (const auto* picture : pictures)
        ok = ok && zip.AddFile(ContentLayout::PictureEntry(key, picture->name), picture->webp, false, error);
    const std::pair<bool, const char*> backgrounds[] = {{category.hasBgColor, "bg_color.png"},
                                                         {category.hasLogo, "logo.png"}};
    for (const auto& [present, name] : backgrounds) {
        if (!ok || !present) continue;
        std::vector<uint8_t> png;
        if (!PictureConverter::CheckedPng(category.folder / name, png, error)) {
            // A bad background is reported but leaves ok alone, so the category is still built
            // without it. Only a failure to write the archive gives up the category.
            problems.Add(key + "/" + name, error + "; it is left out");
            continue;
        }
        ok = zip.AddFile(key + "/" + name, std::move(png), false, error);
    }
    ok = ok && zip.Close(error);
    if (!ok) problems.Add(key, error);
    return ok;
}

bool WriteIconArchive(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& icons, const fs::path& path,
                      ProblemList& problems) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    Engine::ZipWriter zip;
    std::string error;
    bool ok = zip.Open(path, error) && zip.AddDirectory("icons/", error);
    for (const auto& [key, png] : icons) ok = ok && zip.AddFile(ContentLayout::IconEntry(key), png, false, error);
    ok = ok && zip.Close(error);
    if (!ok) problems.Add(path.filename().string(), error);
    return ok;
}

}  // namespace

int BuildCommand::Run(const fs::path& source, const fs::path& out, uint8_t keyByte) {
    ProblemList problems;
    std::vector<CatalogueCategory> categories = CatalogueReader::Read(source, problems);

    std::vector<PictureJob> jobs;
    // The job list must be complete before the conversion starts and stay unchanged afterwards,
    // since the loop below keeps pointers into it.
    for (size_t i = 0; i < categories.size(); ++i)
        for (const auto& [name, file] : categories[i].pictures) jobs.push_back({i, name, file, {}, {}});
    ConvertPictures(jobs);

    const fs::path builtInRoot = ContentLayout::BuiltInRoot(out), serverRoot = ContentLayout::ServerRoot(out);
    std::error_code ec;
    // Clearing both trees keeps archives of categories that have left the catalogue from
    // lingering. Other files in the output folder are not touched.
    fs::remove_all(builtInRoot, ec);
    fs::remove_all(serverRoot, ec);

    std::vector<CategoryData> serverList, builtInList;
    std::vector<std::pair<std::string, std::vector<uint8_t>>> serverIcons, builtInIcons;
    size_t questionCount = 0, pictureCount = 0;
    for (size_t i = 0; i < categories.size(); ++i) {
        auto& category = categories[i];
        const std::string key = category.record.Key;
        // Kept per category, because two categories may use the same picture name for different
        // files.
        std::set<std::string> failed;
        std::vector<const PictureJob*> pictures;
        for (const auto& job : jobs) {
            if (job.category != i) continue;
            if (job.webp.empty()) {
                problems.Add(key + "/images/" + job.source.filename().string(), job.error);
                failed.insert(job.name);
            } else {
                pictures.push_back(&job);
            }
        }
        // The reader has already checked the minimum, but failed pictures can bring a category
        // below it: with 6 questions, 2 of which show a failed picture, 4 remain, fewer than the 5
        // needed.
        DropQuestionsWithout(category, failed);
        if (category.questions.size() < CatalogueReader::MinimumQuestions) {
            problems.Add(key, "is left out: too few questions remain");
            continue;
        }
        std::vector<uint8_t> icon;
        std::string error;
        // The icon is checked before any archive is written, so a category refused for its icon
        // leaves no archive behind.
        if (!PictureConverter::Icon(category.icon, icon, error)) {
            problems.Add(key + "/" + category.icon.filename().string(), error + "; the category is left out");
            continue;
        }
        const fs::path serverArchive = serverRoot / ContentLayout::ServerArchive(category.record);
        if (!WriteCategoryArchive(category, pictures, keyByte, serverArchive, problems)) continue;
        if (category.builtIn) {
            // The built-in archive is a copy of the server one, so both hold the same bytes.
            if (!CopyInto(serverArchive, builtInRoot / ContentLayout::BuiltInArchive(key), error)) {
                problems.Add(key, error);
                continue;
            }
            builtInList.push_back(category.record);
            // The icon is copied here because the server list below takes it by move; swapping the
            // two would store an empty icon.
            builtInIcons.emplace_back(key, icon);
        }
        // Reached only when every file of the category is in place, so the lists, icons and totals
        // leave out those given up above.
        serverList.push_back(category.record);
        serverIcons.emplace_back(key, std::move(icon));
        questionCount += category.questions.size();
        pictureCount += pictures.size();
    }

    // Both calls report their own failure in problems, which is enough to make the exit status 1,
    // so their results are not tested.
    WriteIconArchive(serverIcons, serverRoot / ContentLayout::ServerIcons(), problems);
    WriteIconArchive(builtInIcons, builtInRoot / ContentLayout::BuiltInIcons(), problems);
    std::string error;
    if (!WriteFile(serverRoot / ContentLayout::ServerList(), CategoryListWriter::WriteRemote(serverList, true) + "\n",
                   error) ||
        !WriteFile(builtInRoot / ContentLayout::BuiltInList(), CategoryListWriter::WriteLocal(builtInList, true) + "\n",
                   error))
        problems.Add(out.string(), error);

    std::cout << "Built " << serverList.size() << " categories (" << builtInList.size() << " built in), "
              << questionCount << " questions and " << pictureCount << " pictures into " << out.string() << "\n";
    if (problems.Empty()) return 0;
    std::cout << problems.Count() << " problem(s):\n";
    problems.Print(std::cout);
    return 1;
}
