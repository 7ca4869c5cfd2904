/*
 * Runs the content tool as a separate process on a small catalogue written to a temporary folder,
 * then checks exit codes, messages and the files it leaves. The suite setup writes the sources and
 * builds them once; the tests share that result through Built() and must leave it unchanged, so
 * those needing damage work on a copy or on sources of their own. Built lists, questions and
 * pictures are read back with the game's own readers, which ties the tool's output to what the
 * game accepts. One test talks to a running serve process over local HTTP.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "content/CategoryListReader.h"
#include "engine/files/Settings.h"
#include "engine/image/ImageDecoder.h"
#include "engine/image/PngWriter.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequests.h"
#include "engine/zip/ZipExtractor.h"
#include "engine/zip/ZipWriter.h"
#include "play/LevelManager.h"
#include "tests/content/ToolProcess.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps archive and picture bytes exact. A file that cannot be opened reads as an
// empty string, not as an error, so a missing file shows up in whatever the caller checks next.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Creates the parent folders first, since opening a stream does not make them. The stream is a
// temporary, so the file is flushed and closed by the end of that statement, before the tool can
// be started on it.
void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Returns void because ASSERT_TRUE needs a void function; a failure leaves this helper but not the
// caller.
void WritePng(const fs::path& path, int width, int height) {
    // Four bytes per pixel, all set to 180, so the picture is one even colour with partial alpha.
    // A 160 by 160 icon takes 102400 bytes. Widening the width first makes the product a size_t.
    Engine::Bitmap bitmap{width, height, std::vector<uint8_t>(size_t(width) * height * 4, 180)};
    fs::create_directories(path.parent_path());
    std::string error;
    ASSERT_TRUE(Engine::PngWriter::WriteFile(bitmap, path.string(), error)) << error;
}

// The rectangle keeps a margin of 2 on each side: Svg(72, 36) draws one of 68 by 32 inside a 72 by
// 36 view box. Both sides must be above 4 to leave something to draw.
std::string Svg(int width, int height) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + std::to_string(width) + " " +
           std::to_string(height) + "\"><rect x=\"2\" y=\"2\" width=\"" + std::to_string(width - 4) + "\" height=\"" +
           std::to_string(height - 4) + "\" fill=\"#e33\"/></svg>";
}

// The arguments go into the JSON unescaped, so they must hold no quotes or backslashes.
// UnlockLevel 3 and Version 2 are fixed here and expected again by the test of the built-in list;
// change them together.
std::string Record(int index, const std::string& key, const std::string& catalogue) {
    return "{\"Index\":" + std::to_string(index) + ",\"Name\":\"" + key + " name\",\"Key\":\"" + key +
           "\",\"DisplayName\":\"" + key + " shown\",\"UnlockLevel\":3,\"Version\":2,\"Catalogue\":\"" + catalogue +
           "\"}";
}

// A well-formed question: four options that differ, and an intensity that the caller must keep
// from 1 to 5 for it to be usable. The id is written unescaped.
std::string TextQuestion(const std::string& id, int intensity) {
    return "{\"id\":\"" + id + "\",\"intensity\":" + std::to_string(intensity) +
           ",\"type\":\"text\",\"question\":\"Question " + id + "?\",\"options\":[\"Right\",\"Wrong\",\"Other\",\"None\"]}";
}

// The folder of the tests' catalogue and what is built from it, made once.
struct BuiltCatalogue {
    fs::path root;
    fs::path source() const { return root / "catalogue"; }
    fs::path out() const { return root / "out"; }
    // Stays -1 if setup stops before the tool runs, which matches neither exit code 0 nor 1.
    int buildStatus = -1;
    std::string buildOutput;
};

// A function-local static, because gtest makes a new fixture object for each test while the suite
// setup and teardown are static functions. State kept in the fixture itself would not survive from
// one test to the next.
BuiltCatalogue& Built() {
    static BuiltCatalogue built;
    return built;
}

// This suite does not use ContentFixture, so the settings are loaded here before the key byte is
// read. The tests need the same byte as the tool to scramble questions it can read and to
// unscramble what it built.
uint8_t KeyByte() {
    std::string error;
    Engine::Settings::Instance().Load("", error);
    return uint8_t(Engine::Settings::Instance().Integer("QuestionKeyByte"));
}

// Every file under `folder`, relative.
std::set<std::string> Files(const fs::path& folder) {
    // A sorted set makes comparisons independent of the order in which the disk lists entries, and
    // comparing whole sets catches surplus files as well as absent ones. Folders are not listed,
    // so an empty one goes unnoticed. A folder that does not exist throws.
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(folder).string());
    return files;
}

// EXPECT_TRUE rather than ASSERT_TRUE, because a function that returns a value cannot use the
// fatal form. After a failed extraction the caller still gets the path and goes on to its own
// checks.
fs::path Unpacked(const fs::path& archive, const fs::path& into) {
    std::string error;
    EXPECT_TRUE(Engine::ZipExtractor::ExtractFile(archive, into, Engine::ZipExtractor::Existing::Overwrite, error))
        << error;
    return into;
}

// Relative to the output folder, with the category's Index (31) and Key (zoo) as the last two
// parts. Dropping the first 7 characters, "server/", gives the path inside the server part, which
// is also the path in the URL.
const std::string ZooArchive = "server/quorvix-externaldata/qvx-static-assets/quorvix/31/zoo.zip";

}  // namespace

// A small catalogue made here: "zoo" (built in; text, image and emoji
// questions, SVG and PNG pictures, a background, one broken question) and
// "vault" (server only, PNG icon), built once by the real tool.
class ContentTool : public ::testing::Test {
protected:
    // gtest calls this once, before the first test of the suite. The exit code and output are
    // stored rather than checked here, because this catalogue holds a broken question and the
    // build is expected to return 1.
    static void SetUpTestSuite() {
        auto& built = Built();
        // mkdtemp replaces the six X characters in place, so it needs a writable string, and the
        // root is taken from it only after the call.
        std::string pattern = (fs::temp_directory_path() / "quorvix-tool-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        built.root = pattern;
        const fs::path zoo = built.source() / "zoo", vault = built.source() / "vault";
        Write(zoo / "category.json", Record(31, "zoo", "default"));
        std::string questions = "[";
        // Every text question ends in a comma because three handwritten ones follow. They are
        // numbers 5, 6 and 7 of the file, and the last, zoo_bad, has three options instead of
        // four.
        for (int i = 1; i <= 4; ++i) questions += TextQuestion("zoo_" + std::to_string(i), i) + ",";
        questions += R"({"id":"zoo_lion","intensity":5,"type":"image","question":"Which animal?",)"
                     R"("options":["Lion","Tiger","Puma","Lynx"],"image":["lion"]},)"
                     R"({"id":"zoo_sky","intensity":2,"type":"emoji","question":"Which day?",)"
                     R"("options":["Sunday","Monday","Friday","Tuesday"],"image":["sun","moon"]},)"
                     R"({"id":"zoo_bad","intensity":1,"type":"text","question":"Broken?","options":["a","b","c"]}])";
        Write(zoo / "questions.json", questions);
        Write(zoo / "images" / "lion.svg", Svg(72, 36));
        Write(zoo / "images" / "sun.svg", Svg(36, 36));
        WritePng(zoo / "images" / "moon.png", 600, 300);
        // No question names this picture and the next file is no picture at all; both must stay
        // out of the archive and out of the picture count.
        Write(zoo / "images" / "unused.svg", Svg(36, 36));
        Write(zoo / "images" / "SOURCES.txt", "lion.svg drawn for the test\n");
        Write(zoo / "icon.svg", Svg(36, 36));
        WritePng(zoo / "bg_color.png", 1, 2);

        Write(vault / "category.json", Record(32, "vault", "server"));
        questions = "[";
        // Nothing follows these questions, so the fifth closes the array in place of a comma.
        for (int i = 1; i <= 5; ++i) questions += TextQuestion("vault_" + std::to_string(i), 3) + (i < 5 ? "," : "]");
        Write(vault / "questions.json", questions);
        WritePng(vault / "icon.png", 160, 160);

        built.buildStatus =
            ToolProcess::Run({"build", built.source().string(), built.out().string()}, built.buildOutput);
    }

    // Copies, unpacked archives and token files all lie under the root too, so this one call
    // removes them with the catalogue.
    static void TearDownTestSuite() { fs::remove_all(Built().root); }

    // A copy of the built output to damage.
    fs::path CopyOfOutput(const std::string& name) {
        const fs::path copy = Built().root / name;
        // fs::copy without an overwrite option fails on files that already exist, so a copy left
        // under the same name has to go first.
        fs::remove_all(copy);
        fs::copy(Built().out(), copy, fs::copy_options::recursive);
        return copy;
    }
};

TEST_F(ContentTool, BuildReportsTheBrokenQuestionAndBuildsTheRest) {
    const auto& built = Built();
    // One broken question makes the exit code 1 even though the rest is built.
    EXPECT_EQ(built.buildStatus, 1) << built.buildOutput;
    EXPECT_NE(built.buildOutput.find("zoo question 7 (zoo_bad): needs exactly four \"options\""), std::string::npos)
        << built.buildOutput;
    // Eleven questions are the six good ones of zoo plus the five of vault. The three pictures are
    // lion, sun and moon; unused.svg is not counted.
    EXPECT_NE(built.buildOutput.find("Built 2 categories (1 built in), 11 questions and 3 pictures"),
              std::string::npos)
        << built.buildOutput;
}

TEST_F(ContentTool, BuiltInPartHoldsTheDefaultCategoriesInTheResourceLayout) {
    const fs::path out = Built().out();
    EXPECT_EQ(Files(out / "builtin"), (std::set<std::string>{"Data/Default/category_list.json",
                                                             "Data/Default/categories/zoo.zip",
                                                             "Data/Default/icons.zip"}));
    // The list is parsed by the reader for local lists, while the server test uses ReadRemote. The
    // size is asserted before the entry is indexed.
    const auto list = CategoryListReader::ReadLocal(Read(out / "builtin/Data/Default/category_list.json"));
    ASSERT_TRUE(list && list->size() == 1);
    EXPECT_EQ((*list)[0].Index, 31);
    EXPECT_EQ((*list)[0].Key, "zoo");
    EXPECT_EQ((*list)[0].UnlockLevel, 3);
    EXPECT_EQ((*list)[0].Version, 2);
    // The category is delivered twice, with the game and from the server, and both archives must
    // be the same byte for byte.
    EXPECT_EQ(Read(out / "builtin/Data/Default/categories/zoo.zip"), Read(out / ZooArchive));

    const fs::path icons = Unpacked(out / "builtin/Data/Default/icons.zip", Built().root / "icons-builtin");
    // vault is a server category, so its icon must not appear among the built-in ones.
    EXPECT_EQ(Files(icons), (std::set<std::string>{"icons/zoo.png"}));
}

TEST_F(ContentTool, ServerPartHoldsEveryCategoryUnderTheServerPaths) {
    const fs::path out = Built().out();
    EXPECT_EQ(Files(out / "server"),
              (std::set<std::string>{"api/assets/quorvix", ZooArchive.substr(7),
                                     "quorvix-externaldata/qvx-static-assets/quorvix/32/vault.zip",
                                     "quorvix-externaldata/qvx-static-assets/quorvix/icons.zip"}));
    const auto list = CategoryListReader::ReadRemote(Read(out / "server/api/assets/quorvix"));
    ASSERT_TRUE(list && list->size() == 2);
    // Entry 1 is vault, with Index 32, after zoo with 31. Built-in categories are listed for the
    // server as well.
    EXPECT_EQ((*list)[1].Key, "vault");
    const fs::path icons =
        Unpacked(out / "server/quorvix-externaldata/qvx-static-assets/quorvix/icons.zip", Built().root / "icons-srv");
    EXPECT_EQ(Files(icons), (std::set<std::string>{"icons/vault.png", "icons/zoo.png"}));
    for (const char* icon : {"icons/vault.png", "icons/zoo.png"}) {
        const std::string bytes = Read(icons / icon);
        const auto decoded = Engine::ImageDecoder::DecodeEncoded(std::vector<uint8_t>(bytes.begin(), bytes.end()));
        ASSERT_TRUE(decoded) << icon;
        // The zoo icon comes from an SVG with a 36 by 36 view box and must have been drawn larger;
        // the vault icon starts as a 160 by 160 PNG. The limit is a minimum, not an exact size.
        EXPECT_GE(decoded.bitmap->width, 150) << icon;
        EXPECT_GE(decoded.bitmap->height, 150) << icon;
    }
}

// The category archive unpacks into its own folder with the scrambled
// questions, the WebP pictures the questions use and the background.
TEST_F(ContentTool, CategoryArchiveHoldsWhatTheGameReads) {
    const fs::path into = Unpacked(Built().out() / ZooArchive, Built().root / "zoo-unpacked");
    EXPECT_EQ(Files(into), (std::set<std::string>{"zoo/level.json", "zoo/bg_color.png", "zoo/images/lion.bytes",
                                                  "zoo/images/moon.bytes", "zoo/images/sun.bytes"}));
    const std::string scrambled = Read(into / "zoo/level.json");
    EXPECT_EQ(scrambled.find("zoo_lion"), std::string::npos);  // not readable as it stands
    // The game's parser undoes the scrambling with the key byte, so this checks the key and the
    // question format together.
    const auto levels = LevelManager::ParseQuestionBytes(
        std::vector<uint8_t>(scrambled.begin(), scrambled.end()), KeyByte());
    ASSERT_TRUE(levels.has_value());
    std::vector<std::string> ids;
    for (const auto& level : *levels) ids.push_back(level.Id);
    // The order of the source file is kept and zoo_bad is dropped, which puts zoo_sky at position
    // 5 for the checks below.
    EXPECT_EQ(ids, (std::vector<std::string>{"zoo_1", "zoo_2", "zoo_3", "zoo_4", "zoo_lion", "zoo_sky"}));
    EXPECT_EQ((*levels)[5].Type, Level::DataType::EMOJI);
    EXPECT_EQ((*levels)[5].Images, (std::vector<std::string>{"sun", "moon"}));

    struct Picture {
        const char* file;
        int width, height;
    };
    // The longer side becomes 512 and the proportions stay. The lion's 72 by 36 view box grows to
    // 512 by 256, the sun's 36 by 36 to 512 by 512, and the 600 by 300 moon shrinks to 512 by 256.
    for (const Picture& picture : {Picture{"zoo/images/lion.bytes", 512, 256}, Picture{"zoo/images/sun.bytes", 512, 512},
                                   Picture{"zoo/images/moon.bytes", 512, 256}}) {
        const std::string bytes = Read(into / picture.file);
        const auto decoded = Engine::ImageDecoder::DecodeWebp(std::vector<uint8_t>(bytes.begin(), bytes.end()));
        ASSERT_TRUE(decoded) << picture.file << ": " << decoded.error;
        EXPECT_EQ(decoded.bitmap->width, picture.width) << picture.file;
        EXPECT_EQ(decoded.bitmap->height, picture.height) << picture.file;
    }
}

TEST_F(ContentTool, ValidateAcceptsTheBuiltCatalogue) {
    std::string output;
    EXPECT_EQ(ToolProcess::Run({"validate", Built().out().string()}, output), 0) << output;
    EXPECT_NE(output.find("OK: 1 built-in and 2 server categories"), std::string::npos) << output;
}

// Each kind of damage is found and named; validate lists them all.
TEST_F(ContentTool, ValidateListsEveryProblem) {
    const fs::path damaged = CopyOfOutput("damaged");
    fs::remove(damaged / "server/quorvix-externaldata/qvx-static-assets/quorvix/32/vault.zip");
    {
        Engine::ZipWriter zip;
        std::string error;
        // The bad questions are scrambled with the right key, so that validate gets through to the
        // JSON inside and reports the questions rather than an unreadable file.
        const auto bad = [](const std::string& text) {
            return LevelManager::EncryptDecrypt(std::vector<uint8_t>(text.begin(), text.end()), KeyByte());
        };
        ASSERT_TRUE(zip.Open(damaged / "builtin/Data/Default/categories/zoo.zip", error));
        // Question 1 has an intensity above 5. Question 2 repeats the id z1, which counts as used
        // although question 1 is itself broken, and its options "a" and "A" differ only in case,
        // which is not enough. Question 3 names a picture that the archive lacks. None is usable,
        // hence the count of 0 expected below.
        ASSERT_TRUE(zip.AddFile("zoo/level.json",
                                bad(R"([{"id":"z1","intensity":9,"type":"text","question":"Q?","options":["a","b","c","d"]},)"
                                    R"({"id":"z1","intensity":1,"type":"text","question":"Q?","options":["a","A","c","d"]},)"
                                    R"({"id":"z3","intensity":1,"type":"image","question":"Q?","options":["a","b","c","d"],"image":["ghost"]}])"),
                                true, error));
        // Lies beside zoo/ instead of inside it, unlike the archives the tool builds.
        ASSERT_TRUE(zip.AddFile("stray.txt", {'x'}, true, error));
        ASSERT_TRUE(zip.Close(error)) << error;
    }
    std::string output;
    EXPECT_EQ(ToolProcess::Run({"validate", damaged.string()}, output), 1);
    for (const char* expected : {
             "server vault: has no archive",
             "builtin zoo archive: unpacks stray.txt outside its folder zoo/",
             "question 1 (z1): \"intensity\" must be a whole number from 1 to 5",
             "question 2 (z1): the id \"z1\" is used more than once",
             "question 2 (z1): the four options must differ",
             "question 3 (z3): picture \"ghost\" is missing",
             "builtin zoo: has 0 usable questions",
         })
        EXPECT_NE(output.find(expected), std::string::npos) << expected << "\n" << output;
}

TEST_F(ContentTool, ValidateRefusesUnsafeArchivesAndAnotherKey) {
    const fs::path damaged = CopyOfOutput("unsafe");
    {
        Engine::ZipWriter zip;
        std::string error;
        ASSERT_TRUE(zip.Open(damaged / ZooArchive, error));
        // From inside zoo/ the two ".." steps lead one level above the folder being unpacked into.
        // Validate must reject the archive and name the "..".
        ASSERT_TRUE(zip.AddFile("zoo/../../evil.txt", {'x'}, true, error));
        ASSERT_TRUE(zip.Close(error)) << error;
    }
    std::string output;
    EXPECT_EQ(ToolProcess::Run({"validate", damaged.string()}, output), 1);
    EXPECT_NE(output.find("server zoo archive: does not unpack"), std::string::npos) << output;
    EXPECT_NE(output.find("holds \"..\""), std::string::npos) << output;

    // XOR with 0x11 flips two bits, so the result is always a different key and still fits in a
    // byte. The undamaged output is used, which leaves the key as the only thing wrong.
    EXPECT_EQ(ToolProcess::Run({"validate", Built().out().string(), "--key", std::to_string(KeyByte() ^ 0x11)}, output),
              1);
    EXPECT_NE(output.find("level.json does not unscramble into JSON with this key byte"), std::string::npos) << output;
}

// The local server: the list only with the right token, the archives by
// their storage paths, nothing else.
TEST_F(ContentTool, ServeAnswersTheListWithTheTokenAndTheArchives) {
    std::string token;
    // Yields 64 hexadecimal digits beginning "3a1": i = 0 gives 3, i = 1 gives 10 and i = 2 gives
    // 17 % 16 = 1. Since 7 and 16 share no factor, each digit turns up four times.
    for (int i = 0; i < 64; ++i) token += "0123456789abcdef"[(i * 7 + 3) % 16];
    const fs::path tokenFile = Built().root / "token";
    // The file ends in a newline that is not part of the token: the request below sends the bare
    // token and expects 200.
    Write(tokenFile, token + "\n");
    ToolProcess serve;
    // Port 0 lets the system pick a free port, so the real one has to be read from what the tool
    // prints.
    ASSERT_TRUE(serve.Start({"serve", Built().out().string(), "--port", "0", "--token-file", tokenFile.string()}));
    if (!serve.ReadUntil("on http://127.0.0.1:")) {
        if (serve.collected.find("serve is not part of this build") != std::string::npos)
            GTEST_SKIP() << serve.collected;
        FAIL() << serve.collected;
    }
    // Output can arrive in pieces. Waiting for the end of the line makes sure that the port number
    // is complete before it is parsed.
    ASSERT_TRUE(serve.ReadUntil("\n"));
    const auto at = serve.collected.find("127.0.0.1:") + 10;
    const std::string base = "http://127.0.0.1:" + std::to_string(std::stoi(serve.collected.substr(at)));

    const auto get = [&](const std::string& path, const std::string& authentication) {
        auto request = Engine::WebRequest::Get(base + path);
        if (!authentication.empty()) request->SetRequestHeader("Authentication", authentication);
        request->SetTimeout(30);
        request->Send();
        // Send does not wait for the answer, so the requests have to be driven here until this one
        // is done.
        while (!request->IsDone()) {
            Engine::WebRequests::Instance().Wait(10);
            Engine::WebRequests::Instance().Update();
        }
        return request;
    };
    const std::string list = "/api/assets/quorvix?app_folder=quorvix&rnd=Ab12";
    struct Case {
        std::string path, authentication;
        long status;
        std::string body;
    };
    // The refused tokens are none, one of the right length with other digits, and the right one
    // with a digit added, so a matching beginning is not enough. Archives need no token. The last
    // two cases show that the whole path counts: zoo.zip exists under 31 but not under 99, and the
    // right token does not help a wrong list path.
    const Case cases[] = {
        {list, "", 401, ""},
        {list, std::string(64, '0'), 401, ""},
        {list, token + "0", 401, ""},
        {list, token, 200, Read(Built().out() / "server/api/assets/quorvix")},
        {"/" + ZooArchive.substr(7) + "?rnd=Zz9q", "", 200, Read(Built().out() / ZooArchive)},
        {"/quorvix-externaldata/qvx-static-assets/quorvix/icons.zip?rnd=a", "", 200,
         Read(Built().out() / "server/quorvix-externaldata/qvx-static-assets/quorvix/icons.zip")},
        {"/quorvix-externaldata/qvx-static-assets/quorvix/99/zoo.zip", "", 404, ""},
        {"/api/assets/quorvix.json", token, 404, ""},
    };
    for (const auto& c : cases) {
        const auto answer = get(c.path, c.authentication);
        EXPECT_EQ(answer->ResponseCode(), c.status) << c.path << " " << answer->Error();
        if (c.status == 200) {
            EXPECT_TRUE(answer->Text() == c.body) << c.path;
        }
    }
    EXPECT_EQ(serve.Stop(), 0);
    EXPECT_EQ(serve.collected.find(token), std::string::npos) << "the token was printed";
    // The status follows the path directly although the request carried a query, so the query is
    // not printed.
    EXPECT_NE(serve.collected.find("GET /api/assets/quorvix 401"), std::string::npos) << serve.collected;
}

// A catalogue whose categories each carry one kind of mistake: every mistake
// is named, the broken categories are left out and the good one is built.
TEST_F(ContentTool, BuildNamesEveryCatalogueProblem) {
    const fs::path source = Built().root / "broken-catalogue", out = Built().root / "broken-out";
    // Gives each category an icon, so that a missing icon is reported for iconless alone, which is
    // written without this helper.
    const auto category = [&](const std::string& folder, const std::string& record, const std::string& questions) {
        Write(source / folder / "category.json", record);
        Write(source / folder / "questions.json", questions);
        Write(source / folder / "icon.svg", Svg(36, 36));
    };
    std::string five = "[";
    for (int i = 1; i <= 5; ++i) five += TextQuestion("good_" + std::to_string(i), 2) + (i < 5 ? "," : "]");
    category("good", Record(40, "good", "server"), five);
    category("renamed", Record(41, "other_key", "server"), "[]");
    // Takes the Index of "good". The message must name twin, and good must still be built.
    category("twin", Record(40, "twin", "server"), "[]");
    category("nowhere", Record(42, "nowhere", "everywhere"), "[]");
    category("typo", R"({"Index":43,"Name":"n","Key":"typo","DisplayName":"d","Catalogue":"server","Verison":2})", "[]");
    // The date has the right form, but February has no 31st day, so checking the pattern alone
    // would let it through.
    category("dated", R"({"Index":44,"Name":"m","Key":"dated","DisplayName":"d","Catalogue":"server",)"
                      R"("SpecificDateRun":"31/02/2025"})", "[]");
    // good_1 already belongs to the category "good": ids must be unique across the whole
    // catalogue, not just within one file. The second question names a picture without a file,
    // which leaves this category nothing usable.
    std::string borrowed = "[" + TextQuestion("good_1", 2) + R"(,{"id":"pic","intensity":1,"type":"image",)"
                           R"("question":"Q?","options":["a","b","c","d"],"image":["absent"]}])";
    category("reuse", Record(45, "reuse", "server"), borrowed);
    Write(source / "iconless" / "category.json", Record(46, "iconless", "server"));
    Write(source / "iconless" / "questions.json", "[]");

    std::string output;
    EXPECT_EQ(ToolProcess::Run({"build", source.string(), out.string()}, output), 1);
    for (const char* expected : {
             "renamed/category.json: \"Key\" must equal the folder name renamed",
             "twin/category.json: the Index 40 is used by another category",
             "nowhere/category.json: \"Catalogue\" must be \"default\" or \"server\"",
             "typo/category.json: unknown member \"Verison\"",
             "dated/category.json: \"SpecificDateRun\" must be empty or a date written dd/MM/yyyy",
             "reuse question 1 (good_1): the id \"good_1\" is used more than once",
             "reuse question 2 (pic): picture \"absent\" has no file images/absent.svg",
             "reuse: has 0 usable questions",
             "iconless: needs icon.svg or icon.png",
         })
        EXPECT_NE(output.find(expected), std::string::npos) << expected << "\n" << output;
    const auto list = CategoryListReader::ReadRemote(Read(out / "server/api/assets/quorvix"));
    ASSERT_TRUE(list.has_value());
    // The size is fatal on mismatch because the next line reads the first entry.
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0].Key, "good");
}

// The token has twelve characters, not all of them hexadecimal digits, unlike the 64 digits
// accepted above. The tool must end by itself with exit code 2, where content problems give 1, and
// must not repeat the token in its message.
TEST_F(ContentTool, ServeRefusesATokenOfTheWrongForm) {
    const fs::path tokenFile = Built().root / "short-token";
    Write(tokenFile, "NotAToken123\n");
    std::string output;
    EXPECT_EQ(ToolProcess::Run({"serve", Built().out().string(), "--port", "0", "--token-file", tokenFile.string()},
                               output),
              2);
    EXPECT_EQ(output.find("NotAToken123"), std::string::npos) << output;
}
