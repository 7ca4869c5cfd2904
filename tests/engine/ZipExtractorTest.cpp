/*
 * Checks that unpacking a zip archive is all or nothing: an archive either lands whole in the
 * target folder or is refused with a telling error and nothing in the target changed. Most tests
 * build an archive with the engine's own writer, sometimes alter it on disk, run the extractor and
 * compare the target with an expected map of paths to contents. Unsafe names, links, damage,
 * limits, clashes and a requested stop are each tried this way. The last test also runs the
 * extraction as a job on its own thread. Tests share no files, because the fixture makes a fresh
 * folder for each one.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <thread>

#include <zip.h>

#include "engine/zip/ZipExtractionJob.h"
#include "engine/zip/ZipExtractor.h"
#include "engine/zip/ZipWriter.h"

namespace fs = std::filesystem;
using Engine::ZipExtractor;

namespace {

// Binary mode keeps the bytes exact for the comparisons and for patching an archive. A file that
// cannot be opened reads as an empty string, not as an error.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content of an existing file. The stream is a temporary, so it is flushed and
// closed before the next statement reads the file.
void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Every file under `folder`, relative, with its content.
std::map<std::string, std::string> Tree(const fs::path& folder) {
    std::map<std::string, std::string> files;
    // The iterator does not descend into linked folders, and is_directory follows links, so a link
    // to a folder adds nothing to the map. Empty folders do not show either.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (!entry.is_directory()) files[entry.path().lexically_relative(folder).string()] = Read(entry.path());
    return files;
}

}  // namespace

// Each test has a work folder holding the archive, the target folder (with
// one file already installed) and room "outside" the target.
class ZipExtraction : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so the string must be writable, and it
        // holds the real folder name only after the call.
        std::string pattern = (fs::temp_directory_path() / "quorvix-zip-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        work = pattern;
        target = work / "target";
        archive = work / "test.zip";
        Write(target / "sports" / "level.json", "installed");
    }
    void TearDown() override { fs::remove_all(work); }

    // Writes an archive of (name, content) entries; names ending in "/" are folders.
    void MakeArchive(const std::vector<std::pair<std::string, std::string>>& entries, bool compress = true) {
        // An ASSERT that fails in here ends only this helper, not the test that called it.
        Engine::ZipWriter writer;
        std::string error;
        ASSERT_TRUE(writer.Open(archive, error)) << error;
        for (const auto& [name, content] : entries) {
            if (!name.empty() && name.back() == '/')
                ASSERT_TRUE(writer.AddDirectory(name, error)) << error;
            else
                ASSERT_TRUE(writer.AddFile(name, Bytes(content), compress, error)) << error;
        }
        ASSERT_TRUE(writer.Close(error)) << error;
    }

    // The target and the work folder hold exactly what they held before.
    void ExpectNothingWritten() {
        // The map must match exactly, so an extra file, a missing one or changed content all fail.
        // Since Tree lists files only, a leftover empty folder in the target has to be checked for
        // separately.
        EXPECT_EQ(Tree(target), (std::map<std::string, std::string>{{"sports/level.json", "installed"}}));
        // Looks one level deep beside the target, where an entry that escaped with ".." or a
        // leftover temporary file would show up.
        for (const auto& entry : fs::directory_iterator(work))
            EXPECT_TRUE(entry.path() == target || entry.path() == archive || entry.path() == work / "outside")
                << entry.path();
    }

    fs::path work, target, archive;
};

TEST_F(ZipExtraction, CleanArchiveUnpacksEveryEntry) {
    MakeArchive({{"movies/", ""},
                 {"movies/level.json", "[questions]"},
                 {"movies/images/lion.bytes", std::string("RIFF\0\x01webp", 10)},
                 {"./movies/bg_color.png", "png"}});
    std::string error;
    ASSERT_TRUE(ZipExtractor::ExtractFile(archive, target, ZipExtractor::Existing::Refuse, error)) << error;
    EXPECT_EQ(Tree(target), (std::map<std::string, std::string>{
                                {"sports/level.json", "installed"},
                                {"movies/level.json", "[questions]"},
                                {"movies/images/lion.bytes", std::string("RIFF\0\x01webp", 10)},
                                {"movies/bg_color.png", "png"},
                            }));
    // The staging folder is gone: only the two category folders remain.
    std::set<std::string> folders;
    for (const auto& entry : fs::directory_iterator(target)) folders.insert(entry.path().filename().string());
    EXPECT_EQ(folders, (std::set<std::string>{"movies", "sports"}));
}

// An unsafe name anywhere in the archive refuses all of it: the good entries
// before it are not written either.
TEST_F(ZipExtraction, UnsafeNamesRefuseTheWholeArchive) {
    struct Case {
        const char* name;
        const char* reason;
    };
    // Backslashes must count as separators just like slashes. "movies/.." has nothing after the
    // dots, so a search for "../" alone would miss it.
    const Case cases[] = {
        {"/tmp/evil.txt", "is an absolute path"},
        {"\\evil.txt", "is an absolute path"},
        {"C:/evil.txt", "is an absolute path"},
        {"../evil.txt", "holds \"..\""},
        {"movies/../../evil.txt", "holds \"..\""},
        {"movies\\..\\..\\evil.txt", "holds \"..\""},
        {"movies/..", "holds \"..\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MakeArchive({{"movies/level.json", "good"}, {c.name, "evil"}});
        // The refusal must not depend on what the caller wants done with existing files.
        for (auto existing : {ZipExtractor::Existing::Overwrite, ZipExtractor::Existing::Refuse}) {
            std::string error;
            EXPECT_FALSE(ZipExtractor::ExtractFile(archive, target, existing, error));
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
            ExpectNothingWritten();
        }
    }
}

// A link already in the target folder cannot carry an entry outside it.
TEST_F(ZipExtraction, LinkInTheTargetDoesNotLeadOutside) {
    fs::create_directories(work / "outside");
    // The entry name itself is harmless, with no ".." and no leading slash. Only following the
    // link on disk shows that icons/movies.png would end up in the "outside" folder.
    fs::create_directory_symlink(work / "outside", target / "icons");
    MakeArchive({{"icons/movies.png", "evil"}});
    std::string error;
    EXPECT_FALSE(ZipExtractor::ExtractFile(archive, target, ZipExtractor::Existing::Overwrite, error));
    EXPECT_NE(error.find("would land outside the target folder"), std::string::npos) << error;
    EXPECT_TRUE(fs::is_empty(work / "outside"));
}

TEST_F(ZipExtraction, SymbolicLinkEntryIsRefused) {
    MakeArchive({{"movies/level.json", "good"}, {"movies/link", "/etc/passwd"}});
    zip_t* za = zip_open(archive.c_str(), 0, nullptr);
    ASSERT_NE(za, nullptr);
    // Index 1 is the second entry, movies/link. For Unix entries the file mode sits in the upper
    // 16 bits of the attributes: S_IFLNK | 0777 is 0xA1FF, stored as 0xA1FF0000. The cast comes
    // before the shift so that it is done unsigned.
    ASSERT_EQ(zip_file_set_external_attributes(za, 1, 0, ZIP_OPSYS_UNIX, zip_uint32_t(S_IFLNK | 0777) << 16), 0);
    // The new attributes reach the archive on disk only when it is closed.
    ASSERT_EQ(zip_close(za), 0);
    std::string error;
    EXPECT_FALSE(ZipExtractor::ExtractFile(archive, target, ZipExtractor::Existing::Overwrite, error));
    EXPECT_NE(error.find("is a symbolic link"), std::string::npos) << error;
    ExpectNothingWritten();
}

// Damaged data is found while reading, before any file is moved into place,
// so what was installed stays as it was.
TEST_F(ZipExtraction, DamagedEntryLeavesTheInstalledFilesAlone) {
    const std::string payload(5000, 'q');
    // Stored without compression, so the payload can be found as it is in the archive's bytes. The
    // intact replacement for the installed file comes first, which would expose an extractor that
    // moves files before it has read all of them.
    MakeArchive({{"sports/level.json", "replacement"}, {"sports/images/big.bytes", payload}}, false);
    std::string bytes = Read(archive);
    const auto at = bytes.find(payload);
    ASSERT_NE(at, std::string::npos);
    // One changed byte in the middle of the 5000 leaves the zip structure whole but breaks the
    // entry's checksum.
    bytes[at + 2500] = 'x';
    Write(archive, bytes);
    std::string error;
    EXPECT_FALSE(ZipExtractor::ExtractFile(archive, target, ZipExtractor::Existing::Overwrite, error));
    EXPECT_NE(error.find("is damaged"), std::string::npos) << error;
    ExpectNothingWritten();
}

TEST_F(ZipExtraction, FilesThatAreNotArchivesAreReported) {
    // An empty file, a local header signature with no directory behind it, and plain text.
    const std::string notArchives[] = {"", "PK\x03\x04 truncated", "just some text"};
    for (const auto& bytes : notArchives) {
        Write(archive, bytes);
        std::string error;
        EXPECT_FALSE(ZipExtractor::ExtractFile(archive, target, ZipExtractor::Existing::Overwrite, error));
        EXPECT_NE(error.find("cannot be opened"), std::string::npos) << error;
        EXPECT_FALSE(ZipExtractor::ExtractBytes(Bytes(bytes), target, ZipExtractor::Existing::Overwrite, error));
        ExpectNothingWritten();
    }
    std::string error;
    EXPECT_FALSE(ZipExtractor::ExtractFile(work / "missing.zip", target, ZipExtractor::Existing::Overwrite, error));
    EXPECT_NE(error.find("missing.zip"), std::string::npos);
}

// Downloads replace what is there; the built-in unpacking refuses to.
TEST_F(ZipExtraction, ExistingFilesAreReplacedOrRefused) {
    MakeArchive({{"sports/level.json", "newer"}, {"sports/logo.png", "logo"}});
    const std::vector<uint8_t> bytes = Bytes(Read(archive));
    std::string error;
    // Refuse runs first, while the target is still untouched. logo.png is new and would clash with
    // nothing, yet it must not be written either.
    EXPECT_FALSE(ZipExtractor::ExtractBytes(bytes, target, ZipExtractor::Existing::Refuse, error));
    EXPECT_NE(error.find("would replace a file already present"), std::string::npos) << error;
    ExpectNothingWritten();
    ASSERT_TRUE(ZipExtractor::ExtractBytes(bytes, target, ZipExtractor::Existing::Overwrite, error)) << error;
    EXPECT_EQ(Tree(target), (std::map<std::string, std::string>{{"sports/level.json", "newer"},
                                                                 {"sports/logo.png", "logo"}}));
}

TEST_F(ZipExtraction, NamesThatClashOrExceedTheLimitsAreRefused) {
    // level.json is installed as a file, so it cannot also serve as the folder of inner.txt.
    MakeArchive({{"sports/level.json/inner.txt", "file under a file"}});
    std::string error;
    EXPECT_FALSE(ZipExtractor::ExtractFile(archive, target, ZipExtractor::Existing::Overwrite, error));
    EXPECT_NE(error.find("clashes with a file"), std::string::npos) << error;

    // Each file fits the limit of 1000 alone; only the sum, 1200, exceeds it.
    MakeArchive({{"a.txt", std::string(600, 'a')}, {"b.txt", std::string(600, 'b')}});
    Engine::ZipLimits limits;
    limits.maxTotalBytes = 1000;
    EXPECT_FALSE(ZipExtractor::ExtractFile(archive, target, ZipExtractor::Existing::Overwrite, error, limits));
    EXPECT_NE(error.find("more than 1000 bytes"), std::string::npos) << error;
    // Back to the defaults, so that the entry count, 2 against 1, is the only limit tightened.
    limits = {};
    limits.maxEntries = 1;
    EXPECT_FALSE(ZipExtractor::ExtractFile(archive, target, ZipExtractor::Existing::Overwrite, error, limits));
    ExpectNothingWritten();
}

// An archive given its own folder writes nowhere else: an entry beside it
// (a file the data folder holds, a sibling category) or an own folder that
// is a link refuses the whole archive.
TEST_F(ZipExtraction, EntriesOutsideTheOwnFolderRefuseTheWholeArchive) {
    fs::create_directories(target / "movies");
    fs::create_directory_symlink(target / "sports", target / "linked");
    struct Case {
        const char* ownFolder;
        std::vector<std::pair<std::string, std::string>> entries;
        const char* reason;
    };
    const Case cases[] = {
        {"icons", {{"icons/a.png", "ok"}, {"settings.json", "{}"}}, "outside its own folder icons"},
        {"icons", {{"icons/a.png", "ok"}, {"gamedata.dat.new/x", "x"}}, "outside its own folder icons"},
        {"movies", {{"movies/level.json", "ok"}, {"sports/level.json", "overwritten"}}, "outside its own folder movies"},
        {"movies", {{"./", ""}, {"moviesx/level.json", "x"}}, "outside its own folder movies"},
        {"linked", {{"linked/level.json", "through a link"}}, "is a link"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ownFolder + std::string(" ") + c.entries.back().first);
        MakeArchive(c.entries);
        ZipExtractor::Options options;
        options.ownFolder = c.ownFolder;
        std::string error;
        EXPECT_FALSE(ZipExtractor::ExtractFile(archive, target, ZipExtractor::Existing::Overwrite, error, {}, options));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(Tree(target), (std::map<std::string, std::string>{{"sports/level.json", "installed"}}));
        // Tree would not show an empty icons folder, hence the separate check.
        EXPECT_FALSE(fs::exists(target / "icons"));
    }
    // The counterpart that must pass: the own folder may already exist, and an entry may name the
    // folder itself.
    MakeArchive({{"movies/", ""}, {"movies/level.json", "new"}});
    ZipExtractor::Options options;
    options.ownFolder = "movies";
    std::string error;
    ASSERT_TRUE(ZipExtractor::ExtractFile(archive, target, ZipExtractor::Existing::Overwrite, error, {}, options))
        << error;
    EXPECT_EQ(Read(target / "movies" / "level.json"), "new");
}

// Progress reaches the declared total; a stop asked for midway leaves the
// target as it was. The job does the same on its own thread.
TEST_F(ZipExtraction, ProgressAndStopOnTheCallerOrOnAThread) {
    MakeArchive({{"movies/a.bytes", std::string(300000, 'a')}, {"movies/b.bytes", std::string(300000, 'b')}});
    std::vector<uint64_t> seen;
    ZipExtractor::Options options;
    options.onProgress = [&](uint64_t written, uint64_t total) {
        EXPECT_EQ(total, 600000u);
        seen.push_back(written);
        // Returning false asks for the stop, here once half of the 600000 bytes is written.
        return written < 300000;
    };
    std::string error;
    EXPECT_FALSE(ZipExtractor::ExtractFile(archive, target, ZipExtractor::Existing::Overwrite, error, {}, options));
    EXPECT_NE(error.find("stopped"), std::string::npos) << error;
    ASSERT_FALSE(seen.empty());
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    ExpectNothingWritten();

    Engine::ZipExtractionJob job(archive, target, "movies", Engine::ZipLimits());
    while (!job.IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(job.Succeeded()) << job.Error();
    EXPECT_EQ(job.Fraction(), 1.0f);
    EXPECT_EQ(Read(target / "movies" / "b.bytes"), std::string(300000, 'b'));

    Engine::ZipLimits small;
    small.maxTotalBytes = 100000;
    Engine::ZipExtractionJob refused(archive, work / "other", "movies", small);
    // Nothing waits on IsDone here, so the test counts on the job having ended when Cancel
    // returns. The error must be the limit's, 600000 bytes against 100000, not that of the stop.
    refused.Cancel();
    EXPECT_FALSE(refused.Succeeded());
    EXPECT_NE(refused.Error().find("more than 100000 bytes"), std::string::npos) << refused.Error();
}
