#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include "engine/zip/ZipLimits.h"

namespace Engine {

// Unpacks zip archives into a folder, entry by entry, all or nothing. Every
// entry name is checked before anything is written: a name that is absolute,
// holds a ".." part, is a symbolic link, or would land outside the target
// folder (also through a link already in that folder) fails the whole
// archive. Entries are then unpacked into a hidden staging folder inside the
// target, so a damaged entry (bad data, wrong checksum) also leaves the target
// as it was; only when every entry has been read are the files moved into
// place.
class ZipExtractor {
public:
    // What to do when an archive file would replace a file already present.
    enum class Existing { Overwrite, Refuse };

    // Where inside the target an archive may write, and who follows it.
    struct Options {
        // When set (a relative folder such as "icons" or "animals"), every
        // entry must land inside target/ownFolder: an entry beside it, or an
        // own folder that is a link, refuses the whole archive.
        std::filesystem::path ownFolder;
        // Called while the entries are unpacked with the bytes written so far
        // and the bytes the archive declares; answering false stops the
        // extraction, which then fails and leaves the target as it was. It
        // may be called from whichever thread runs the extraction.
        std::function<bool(uint64_t written, uint64_t total)> onProgress;
    };

    // Unpacks the archive file at `archive` into `target` (created when
    // absent). False with `error` naming the archive's fault when it is
    // damaged, unsafe or cannot be written.
    static bool ExtractFile(const std::filesystem::path& archive, const std::filesystem::path& target,
                            Existing existing, std::string& error, ZipLimits limits = ZipLimits(),
                            const Options& options = Options());

    // The same for an archive held in memory.
    static bool ExtractBytes(std::span<const uint8_t> archive, const std::filesystem::path& target, Existing existing,
                             std::string& error, ZipLimits limits = ZipLimits(), const Options& options = Options());

    // Whether an entry name may be unpacked at all: not empty, not absolute
    // (no leading "/" or "\", no drive letter) and without a ".." part. False
    // with the reason otherwise.
    static bool IsSafeEntryName(const std::string& name, std::string& reason);
};

}  // namespace Engine
