#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Replaces a file so that a crash or power cut at any moment leaves either the
// old content or the new one, never a mix: the bytes go to a new file beside
// the target, which is flushed to disk, renamed over the target, and the
// folder itself is flushed so the rename is durable.
class AtomicFile {
public:
    // Writes `bytes` as the new content of `path`. Returns false and fills
    // `error` when any step fails; the old file is then untouched.
    static bool Write(const std::filesystem::path& path, std::string_view bytes, std::string& error);

    // Fault injection for tests: after `limit` bytes have been written to the
    // new file the write stops as if the process had been interrupted there
    // (the partial new file is left behind, the target is not replaced, and
    // Write answers false). Nothing clears the limit but ClearWriteLimit.
    static void SetWriteLimit(std::size_t limit);
    static void ClearWriteLimit();

    // The name of the new file written beside `path` before the rename.
    static std::filesystem::path TemporaryPath(const std::filesystem::path& path);

private:
    static std::optional<std::size_t> writeLimit;
};

}  // namespace Engine
