#pragma once
#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

struct zip;

namespace Engine {

// Writes a new zip archive (libzip). Entries get a fixed time stamp and
// fixed permissions, so the same content always gives the same bytes (the
// built-in archives are kept in version control). Nothing is written to disk
// before Close succeeds; an archive never closed is discarded.
class ZipWriter {
public:
    ZipWriter() = default;
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    // Starts a new archive at `path`, replacing any file there on Close.
    bool Open(const std::filesystem::path& path, std::string& error);

    // Adds a file entry holding `bytes`; `compress` deflates it (pictures
    // that are already compressed are better stored).
    bool AddFile(const std::string& name, std::vector<uint8_t> bytes, bool compress, std::string& error);

    // Adds a folder entry; `name` ends with "/".
    bool AddDirectory(const std::string& name, std::string& error);

    // Writes the archive.
    bool Close(std::string& error);

private:
    bool Fail(const std::string& what, std::string& error);

    struct zip* archive = nullptr;
    std::filesystem::path path;
    // Entry data must stay alive until the archive is written.
    std::deque<std::vector<uint8_t>> contents;
};

}  // namespace Engine
