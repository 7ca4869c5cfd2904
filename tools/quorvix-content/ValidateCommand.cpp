/*
 * Inspects both parts of a built catalogue, unpacking the archives into a scratch folder and
 * gathering faults in one ProblemList. Run calls CheckPart for the built-in part and then the
 * server part; CheckPart reads the list, sends each record that passes through CheckCategory and
 * then checks the icons. A fault that leaves nothing to work on ends only the current category or
 * part, so one run can report many. Run finally compares the two lists, so both must be filled
 * first.
 */
#include "tools/quorvix-content/ValidateCommand.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>

#include "content/CategoryListReader.h"
#include "content/FileBytes.h"
#include "engine/image/ImageDecoder.h"
#include "engine/zip/ZipExtractor.h"
#include "foundation/log/Debug.h"
#include "foundation/save/Utf8.h"
#include "play/LevelManager.h"
#include "tools/quorvix-content/CatalogueReader.h"
#include "tools/quorvix-content/CategoryChecker.h"
#include "tools/quorvix-content/ContentLayout.h"
#include "tools/quorvix-content/QuestionChecker.h"

namespace fs = std::filesystem;

namespace {

// A scratch folder for unpacking, removed at the end.
struct ScratchFolder {
    // Stays empty when mkdtemp fails, which Run tests before anything is unpacked.
    fs::path path;
    ScratchFolder() {
        // mkdtemp writes the chosen name over the XXXXXX, so the pattern must be a modifiable
        // string.
        std::string pattern = (fs::temp_directory_path() / "quorvix-validate-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~ScratchFolder() {
        // The error_code form keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        if (!path.empty()) fs::remove_all(path, ignored);
    }
};

// One part of a built catalogue: where its list and archives are.
struct Part {
    std::string name;
    fs::path root;
    fs::path list;
    bool remoteForm = false;
    // The parts name their archives differently: built-in ones from the Key alone, server ones
    // from the whole record. The lambdas refer to Run's locals, so a Part must not outlive them.
    std::function<fs::path(const CategoryData&)> archive;
    fs::path icons;
};

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Unpacks `archive` into a fresh folder and checks that it holds only
// `folder`; false when there is nothing to check further.
bool UnpackAlone(const fs::path& archive, const fs::path& into, const std::string& folder, const std::string& where,
                 ProblemList& problems) {
    std::string error;
    if (!Engine::ZipExtractor::ExtractFile(archive, into, Engine::ZipExtractor::Existing::Refuse, error)) {
        problems.Add(where, "does not unpack: " + error);
        return false;
    }
    for (const auto& entry : fs::directory_iterator(into)) {
        if (entry.path().filename() == folder && entry.is_directory()) continue;
        // A stray entry is reported without stopping, since the expected folder may still be
        // checked.
        problems.Add(where, "unpacks " + entry.path().filename().string() + " outside its folder " + folder + "/");
    }
    if (!fs::is_directory(into / folder)) {
        problems.Add(where, "holds no folder " + folder + "/");
        return false;
    }
    return true;
}

// Reads, decodes and measures one picture, leaving the reason for a failure in why. The default
// minimumSide of 0 lets any size pass.
bool DecodesAs(const fs::path& path, bool webp, std::string& why, int minimumSide = 0) {
    std::vector<uint8_t> bytes;
    if (!FileBytes::Read(path.string(), bytes, why)) {
        why = "is missing";
        return false;
    }
    const auto decoded = webp ? Engine::ImageDecoder::DecodeWebp(bytes) : Engine::ImageDecoder::DecodeEncoded(bytes);
    if (!decoded) {
        why = "does not decode: " + decoded.error;
        return false;
    }
    // Both sides must reach the minimum: with 150, a picture of 200 × 140 fails.
    if (decoded.bitmap->width < minimumSide || decoded.bitmap->height < minimumSide) {
        why = "is smaller than " + std::to_string(minimumSide) + " × " + std::to_string(minimumSide);
        return false;
    }
    return true;
}

void CheckCategory(const CategoryData& category, const fs::path& archive, const fs::path& scratch, uint8_t keyByte,
                   QuestionChecker& questions, ProblemList& problems, const std::string& where) {
    const std::string key = category.Key;
    std::error_code ec;
    if (!fs::is_regular_file(archive, ec)) {
        problems.Add(where, "has no archive " + archive.string());
        return;
    }
    const fs::path into = scratch / key;
    if (!UnpackAlone(archive, into, key, where + " archive", problems)) return;
    const fs::path folder = into / key;
    std::vector<uint8_t> scrambled;
    std::string error;
    if (!FileBytes::Read((folder / "level.json").string(), scrambled, error)) {
        problems.Add(where, "has no level.json");
        return;
    }
    // The key byte must be the one the catalogue was built with; a different one normally shows up
    // as text that is not UTF-8 or not JSON.
    const auto plain = LevelManager::EncryptDecrypt(scrambled, keyByte);
    const std::string text(plain.begin(), plain.end());
    // Parsing with exceptions off yields a discarded value on bad JSON; text that is not UTF-8 is
    // given the same value, so one test covers both.
    const auto json = Utf8::IsValid(text) ? nlohmann::ordered_json::parse(text, nullptr, false)
                                          : nlohmann::ordered_json(nlohmann::ordered_json::value_t::discarded);
    if (json.is_discarded()) {
        problems.Add(where, "level.json does not unscramble into JSON with this key byte");
        return;
    }
    // A picture named cat is looked for at images/cat.bytes and must decode as WebP.
    const auto pictureCheck = [&](const std::string& name, std::string& why) {
        return DecodesAs(folder / "images" / (name + ".bytes"), true, why);
    };
    const auto good = questions.Check(json, where, pictureCheck, problems);
    // Only questions without a fault count, so one bad question can add this problem as well as
    // its own.
    if (good.size() < CatalogueReader::MinimumQuestions)
        problems.Add(where, "has " + std::to_string(good.size()) + " usable questions; a level needs " +
                                std::to_string(CatalogueReader::MinimumQuestions));
    for (const char* optional : {"bg_color.png", "logo.png"}) {
        std::string why;
        // These files may be absent, but one that is there must decode.
        if (fs::exists(folder / optional, ec) && !DecodesAs(folder / optional, false, why))
            problems.Add(where, std::string(optional) + " " + why);
    }
}

// Checks one part; the records it lists come back in `listed`.
void CheckPart(const Part& part, uint8_t keyByte, const fs::path& scratch, ProblemList& problems,
               std::vector<CategoryData>& listed) {
    std::error_code ec;
    if (!fs::is_regular_file(part.list, ec)) {
        problems.Add(part.name, "has no category list " + part.list.string());
        return;
    }
    const std::string text = ReadText(part.list);
    const bool wasActive = Debug::Active;
    Debug::Active = false;  // the reader's own log lines would repeat the problem below
    auto list = part.remoteForm ? CategoryListReader::ReadRemote(text) : CategoryListReader::ReadLocal(text);
    // Restored before the result is looked at, so the early return below cannot leave logging off.
    Debug::Active = wasActive;
    if (!list) {
        problems.Add(part.name + " list", "does not read as a category list");
        return;
    }
    listed = *list;
    CategoryChecker records;
    // One checker for the part makes a repeated id in two categories a problem; a new one per part
    // lets the built-in and server copies share ids.
    QuestionChecker questions;
    for (const auto& category : listed) {
        const std::string where = part.name + " " + (category.Key.empty() ? "?" : category.Key);
        // The Key goes into paths, so a record that fails its check never reaches the archive
        // step.
        if (!records.Check(category, where, problems)) continue;
        // The part's name in the scratch path keeps a Key present in both parts from unpacking
        // twice into one folder.
        CheckCategory(category, part.archive(category), scratch / part.name, keyByte, questions, problems, where);
    }
    if (!fs::is_regular_file(part.icons, ec)) {
        problems.Add(part.name, "has no icon archive " + part.icons.string());
        return;
    }
    const fs::path into = scratch / part.name / ".icons";
    if (!UnpackAlone(part.icons, into, "icons", part.name + " icon archive", problems)) return;
    // Icons are looked up for the whole list, including records whose archive was skipped above.
    for (const auto& category : listed) {
        std::string why;
        if (!DecodesAs(into / "icons" / (category.Key + ".png"), false, why, ContentLayout::MinimumIconSide))
            problems.Add(part.name + " icon " + category.Key + ".png", why);
    }
}

}  // namespace

int ValidateCommand::Run(const fs::path& built, uint8_t keyByte) {
    ProblemList problems;
    ScratchFolder scratch;
    if (scratch.path.empty()) {
        std::cerr << "cannot make a scratch folder\n";
        return 2;
    }
    const fs::path builtInRoot = ContentLayout::BuiltInRoot(built), serverRoot = ContentLayout::ServerRoot(built);
    const Part builtIn{"builtin", builtInRoot, builtInRoot / ContentLayout::BuiltInList(), false,
                       [&](const CategoryData& c) { return builtInRoot / ContentLayout::BuiltInArchive(c.Key); },
                       builtInRoot / ContentLayout::BuiltInIcons()};
    const Part server{"server", serverRoot, serverRoot / ContentLayout::ServerList(), true,
                      [&](const CategoryData& c) { return serverRoot / ContentLayout::ServerArchive(c); },
                      serverRoot / ContentLayout::ServerIcons()};
    std::vector<CategoryData> builtInList, serverList;
    CheckPart(builtIn, keyByte, scratch.path, problems, builtInList);
    CheckPart(server, keyByte, scratch.path, problems, serverList);

    std::map<int, const CategoryData*> onServer;
    // The map points into serverList, which must not change while the map is used.
    for (const auto& category : serverList) onServer[category.Index] = &category;
    // The comparison runs one way: a category found only on the server is no problem.
    for (const auto& category : builtInList) {
        auto found = onServer.find(category.Index);
        if (found == onServer.end() || found->second->Key != category.Key)
            problems.Add("builtin " + category.Key, "is not on the server under the same Index and Key");
        else if (found->second->Version != category.Version)
            problems.Add("builtin " + category.Key, "has another Version than on the server");
    }

    if (!problems.Empty()) {
        problems.Print(std::cout);
        std::cout << problems.Count() << " problem(s) in " << built.string() << "\n";
        return 1;
    }
    std::cout << "OK: " << builtInList.size() << " built-in and " << serverList.size() << " server categories in "
              << built.string() << "\n";
    return 0;
}
