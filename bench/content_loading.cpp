// How long the content layer takes for what a player waits on: unpacking a
// category archive, reading its question file, decoding a question picture,
// reading the category list. Uses the built-in content in resources/.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "content/CategoryListReader.h"
#include "engine/files/Settings.h"
#include "engine/image/ImageDecoder.h"
#include "engine/zip/ZipExtractor.h"
#include "foundation/log/Debug.h"
#include "play/LevelManager.h"

namespace fs = std::filesystem;

namespace {

// Stream buffer iterators copy the bytes as they are, whitespace included. A file that can't be
// opened gives an empty vector.
std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const fs::path Resources = QUORVIX_SOURCE_RESOURCES;
// Built from Resources, so it must stay below it: globals in one source file are initialised from
// top to bottom.
const fs::path Archive = Resources / "Data/Default/categories/food_and_drinks.zip";

// The archive unpacked once into a scratch folder, for the readers.
const fs::path& Unpacked() {
    // The static local runs the unpacking on the first call only; later calls return the same
    // folder. The benchmarks call this before their timed loops, so its cost stays out of the
    // figures.
    static const fs::path folder = [] {
        // mkdtemp replaces the six X characters in place, so it needs a writable string.
        std::string pattern = (fs::temp_directory_path() / "quorvix-bench-XXXXXX").string();
        fs::path made = mkdtemp(pattern.data());
        std::string error;
        Engine::ZipExtractor::ExtractFile(Archive, made, Engine::ZipExtractor::Existing::Overwrite, error);
        return made;
    }();
    return folder;
}

void ExtractCategoryArchive(benchmark::State& state) {
    // A subfolder of its own keeps this benchmark from overwriting the files the readers use.
    const fs::path target = Unpacked() / "extract";
    for (auto _ : state) {
        std::string error;
        // The first pass creates the files and later passes replace them, which is why existing
        // files must be overwritten.
        if (!Engine::ZipExtractor::ExtractFile(Archive, target, Engine::ZipExtractor::Existing::Overwrite, error))
            state.SkipWithError(error.c_str());
    }
    // Counts the size of the zip, not of the unpacked files, so the rate is in archive bytes per
    // second.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(fs::file_size(Archive)));
}
BENCHMARK(ExtractCategoryArchive)->Unit(benchmark::kMillisecond);

void ReadQuestionFile(benchmark::State& state) {
    // The file is read once before the loop, so only parsing is timed, not the disk.
    const auto scrambled = ReadBytes(Unpacked() / "food_and_drinks/level.json");
    std::string error;
    Engine::Settings::Instance().Load("", error);
    const auto key = LevelManager::QuestionKeyByte().value_or(0);
    size_t questions = 0;
    for (auto _ : state) {
        auto levels = LevelManager::ParseQuestionBytes(scrambled, key);
        // A failed parse counts as 0 questions, which then shows in the counter; the figure comes
        // from the last pass.
        questions = levels ? levels->size() : 0;
        benchmark::DoNotOptimize(levels);
    }
    state.counters["questions"] = double(questions);
}
BENCHMARK(ReadQuestionFile)->Unit(benchmark::kMicrosecond);

void DecodeQuestionPicture(benchmark::State& state) {
    // Takes whichever picture the folder lists first. That order is unspecified, so timings
    // compare well only when the same picture was picked.
    fs::path picture;
    for (const auto& entry : fs::directory_iterator(Unpacked() / "food_and_drinks/images")) {
        picture = entry.path();
        break;
    }
    const auto webp = ReadBytes(picture);
    for (auto _ : state) benchmark::DoNotOptimize(Engine::ImageDecoder::DecodeWebp(webp));
}
BENCHMARK(DecodeQuestionPicture)->Unit(benchmark::kMicrosecond);

void ReadCategoryList(benchmark::State& state) {
    const auto bytes = ReadBytes(Resources / "Data/Default/category_list.json");
    // The conversion to text is also done ahead, leaving just the reader in the loop.
    const std::string text(bytes.begin(), bytes.end());
    for (auto _ : state) benchmark::DoNotOptimize(CategoryListReader::ReadLocal(text));
}
BENCHMARK(ReadCategoryList)->Unit(benchmark::kMicrosecond);

}  // namespace

// Written out instead of using BENCHMARK_MAIN so that logging is off before the first benchmark
// and the scratch folder is removed after the last. If a filter skipped all users of the folder,
// the final Unpacked() call makes it just to delete it.
int main(int argc, char** argv) {
    Debug::Active = false;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    fs::remove_all(Unpacked());
    return 0;
}
