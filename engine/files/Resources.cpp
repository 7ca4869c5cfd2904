/*
 * Resolves resource names to files under one root folder and reads them whole. The root is located
 * on first use and then cached; setting an empty root makes the next use search again. Text and
 * byte reads share one route: Find picks the file, ReadBytes loads it, and ReadText copies the
 * bytes without conversion.
 */
#include "engine/files/Resources.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace Engine {

namespace {
std::filesystem::path& RootPath() {
    static std::filesystem::path root;
    return root;
}

std::filesystem::path LocateRoot() {
    if (const char* env = std::getenv("QUORVIX_RESOURCES"); env && *env) return env;
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // For /opt/app/bin/game this tests /opt/app/bin, /opt/app and /opt, stopping before the
        // filesystem root.
        for (auto dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
            if (std::filesystem::is_directory(dir / "resources" / "Data")) return dir / "resources";
            if (std::filesystem::is_directory(dir / "share" / "quorvix" / "resources"))
                return dir / "share" / "quorvix" / "resources";
        }
    }
    return QUORVIX_SOURCE_RESOURCES;
}
}  // namespace

void Resources::SetRoot(const std::filesystem::path& root) { RootPath() = root; }

const std::filesystem::path& Resources::Root() {
    if (RootPath().empty()) RootPath() = LocateRoot();
    return RootPath();
}

std::optional<std::filesystem::path> Resources::Find(const std::string& path) {
    const std::filesystem::path wanted = Root() / path;
    std::error_code ec;
    // An exact file name, extension included, wins over the search by stem.
    if (std::filesystem::is_regular_file(wanted, ec)) return wanted;
    const auto folder = wanted.parent_path();
    const auto stem = wanted.filename().string();
    if (!std::filesystem::is_directory(folder, ec)) return std::nullopt;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        // stem() drops only the last extension, so "main_bg" matches main_bg.png but not
        // main_bg.min.png. Directory order is unspecified, so stems should be unique within a
        // folder for a predictable result.
        if (entry.is_regular_file() && entry.path().stem().string() == stem) return entry.path();
    }
    return std::nullopt;
}

bool Resources::ReadBytes(const std::string& path, std::vector<unsigned char>& bytes) {
    auto file = Find(path);
    if (!file) return false;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool Resources::ReadText(const std::string& path, std::string& text) {
    std::vector<unsigned char> bytes;
    if (!ReadBytes(path, bytes)) return false;
    text.assign(bytes.begin(), bytes.end());
    return true;
}

}  // namespace Engine
