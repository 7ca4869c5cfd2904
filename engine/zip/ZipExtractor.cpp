/*
 * Unpacks a zip archive, from a file or from memory, into a target folder in three passes. Both
 * entry points open the archive with libzip and hand it to Extract, which first plans every entry
 * and refuses the whole archive if one breaks a rule. It then unpacks the files into a staging
 * folder, all drawing on one byte budget, and renames them to their destinations only when the
 * last one has been read. A failure returns false with the reason in `error`, which the entry
 * points prefix; the scope structs close the archive and remove the staging folder on every
 * return.
 */
#include "engine/zip/ZipExtractor.h"

#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include <zip.h>

namespace Engine {

namespace fs = std::filesystem;

namespace {

// One archive entry as checked before anything is written.
struct PlannedEntry {
    // The entry's position in the archive; it also names the staged file.
    zip_uint64_t index = 0;
    fs::path destination;
    bool isDirectory = false;
    // Set by StageEntry; stays empty for a folder.
    fs::path staged;
};

// Closes the archive (discarding it: it is only read) when leaving scope.
struct ArchiveHandle {
    zip_t* archive = nullptr;
    ~ArchiveHandle() {
        if (archive) zip_discard(archive);
    }
};

// Removes the staging folder when leaving scope, whatever happened.
struct StagingFolder {
    fs::path path;
    ~StagingFolder() {
        // The error_code overload keeps a failed removal from throwing out of a destructor.
        std::error_code ignored;
        // The path is empty until the folder has really been made, so an earlier return removes
        // nothing.
        if (!path.empty()) fs::remove_all(path, ignored);
    }
};

std::string LibzipMessage(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // Copied before zip_error_fini, which releases what the error holds, the text included.
    std::string message = zip_error_strerror(&error);
    zip_error_fini(&error);
    return message;
}

// Compares by path components, without touching the disk: for base /a, the path /a/b gives "b" and
// is inside, /x gives "../x" and is not, and /a itself gives "." and does not count as inside.
bool IsInside(const fs::path& base, const fs::path& path) {
    const fs::path relative = path.lexically_relative(base);
    return !relative.empty() && relative != "." && *relative.begin() != "..";
}

bool IsSymbolicLink(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
    // Archives made on Unix keep the file mode in the upper 16 bits: attributes 0xA1FF0000 give
    // mode 0xA1FF, whose type bits 0xA000 mean a link.
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

// Reads and checks every entry name, size and destination; nothing is written.
bool PlanEntries(zip_t* archive, const fs::path& base, const fs::path& ownBase, ZipExtractor::Existing existing,
                 const ZipLimits& limits, std::vector<PlannedEntry>& plan, uint64_t& totalBytes, std::string& error) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0) {
        error = "the archive's entry list cannot be read";
        return false;
    }
    if (uint64_t(count) > limits.maxEntries) {
        error = "the archive holds " + std::to_string(count) + " entries, more than " +
                std::to_string(limits.maxEntries);
        return false;
    }
    // Every file and every folder the archive needs, implied parents included, gathered for the
    // clash checks after the loop.
    std::set<fs::path> files, folders;
    totalBytes = 0;
    for (zip_uint64_t index = 0; index < zip_uint64_t(count); ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)) {
            error = "entry " + std::to_string(index) + " cannot be read: " + zip_strerror(archive);
            return false;
        }
        const std::string name = stat.name;
        std::string reason;
        if (!ZipExtractor::IsSafeEntryName(name, reason)) {
            error = "entry \"" + name + "\" " + reason;
            return false;
        }
        if (IsSymbolicLink(archive, index)) {
            error = "entry \"" + name + "\" is a symbolic link";
            return false;
        }
        // No password is ever given to libzip, so such an entry is refused here rather than
        // halfway through staging.
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE) {
            error = "entry \"" + name + "\" is encrypted";
            return false;
        }
        PlannedEntry entry;
        entry.index = index;
        entry.isDirectory = name.back() == '/';
        entry.destination = (base / fs::path(name)).lexically_normal();
        // A folder name such as "a/b/" keeps its trailing slash when normalised and so has no
        // filename; dropping the slash lets it compare equal to "a/b".
        if (!entry.destination.has_filename()) entry.destination = entry.destination.parent_path();
        if (entry.destination == base && entry.isDirectory) continue;  // "./": the target itself
        std::error_code ec;
        // Follows links already on disk, which the lexical check cannot see: if base/a is a link
        // to /x, the entry "a/f" resolves to /x/f and is refused.
        const fs::path resolved = fs::weakly_canonical(entry.destination, ec);
        if (!IsInside(base, entry.destination) || ec || !IsInside(base, resolved)) {
            error = "entry \"" + name + "\" would land outside the target folder";
            return false;
        }
        // The own folder itself (as a folder entry) or anything below it.
        const bool isOwnFolder = entry.isDirectory && entry.destination == ownBase && resolved == ownBase;
        // Without an own folder ownBase equals base and the check above is enough. Otherwise both
        // the written and the resolved path must lie below the own folder.
        if (ownBase != base && !isOwnFolder && (!IsInside(ownBase, entry.destination) || !IsInside(ownBase, resolved))) {
            error = "entry \"" + name + "\" would land outside its own folder " +
                    ownBase.lexically_relative(base).string();
            return false;
        }
        if (!entry.isDirectory) {
            // An entry without a declared size counts as nothing here; StageEntry holds it to the
            // remaining budget instead.
            const uint64_t declared = (stat.valid & ZIP_STAT_SIZE) ? stat.size : 0;
            // Subtracts instead of adding, so a huge declared size cannot wrap around. With a
            // limit of 100 and 60 bytes counted, an entry of 50 is refused because 50 > 40;
            // totalBytes never passes the limit, so the difference stays valid.
            if (declared > limits.maxTotalBytes - totalBytes) {
                error = "the archive unpacks to more than " + std::to_string(limits.maxTotalBytes) + " bytes";
                return false;
            }
            totalBytes += declared;
            if (existing == ZipExtractor::Existing::Refuse && fs::exists(entry.destination, ec)) {
                error = "entry \"" + name + "\" would replace a file already present";
                return false;
            }
            files.insert(entry.destination);
        } else {
            folders.insert(entry.destination);
        }
        // Adds the parents up to but not including base: "a/b/c.txt" adds a/b and a, then stops as
        // base is not inside itself.
        for (fs::path folder = entry.destination.parent_path(); IsInside(base, folder); folder = folder.parent_path())
            folders.insert(folder);
        plan.push_back(std::move(entry));
    }
    // A name used both as a file and as a folder, in the archive or on disk,
    // could only be half unpacked.
    std::error_code ec;
    // Entries "a" and "a/b" clash here: "a" is in both sets, once as a file and once as the parent
    // of "a/b".
    for (const auto& file : files) {
        if (folders.count(file) || fs::is_directory(file, ec)) {
            error = "entry \"" + file.lexically_relative(base).string() + "\" clashes with a folder";
            return false;
        }
    }
    for (const auto& folder : folders) {
        if (fs::exists(folder, ec) && !fs::is_directory(folder, ec)) {
            error = "folder \"" + folder.lexically_relative(base).string() + "\" clashes with a file";
            return false;
        }
    }
    return true;
}

// Unpacks one file entry into `staged`, checking its size and checksum.
bool StageEntry(zip_t* archive, PlannedEntry& entry, const fs::path& staged, uint64_t& budget,
                const std::function<bool()>& keepGoing, std::string& error) {
    const std::string name = zip_get_name(archive, entry.index, 0);
    zip_stat_t stat;
    zip_stat_init(&stat);
    zip_stat_index(archive, entry.index, 0, &stat);
    // Without a declared size, the budget left over is the only bound.
    const uint64_t declared = (stat.valid & ZIP_STAT_SIZE) ? stat.size : budget;

    zip_file_t* source = zip_fopen_index(archive, entry.index, 0);
    if (!source) {
        error = "entry \"" + name + "\" cannot be opened: " + zip_strerror(archive);
        return false;
    }
    std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(staged.c_str(), "wb"), &std::fclose);
    if (!out) {
        zip_fclose(source);
        error = "cannot write " + staged.string();
        return false;
    }
    // Progress is reported and a stop noticed after each chunk, so the chunk size also sets how
    // soon a stop takes effect.
    std::vector<char> buffer(64 * 1024);
    uint64_t written = 0;
    bool ok = true;
    for (;;) {
        const zip_int64_t read = zip_fread(source, buffer.data(), buffer.size());
        if (read < 0) {
            error = "entry \"" + name + "\" is damaged: " + zip_file_strerror(source);
            ok = false;
            break;
        }
        if (read == 0) break;
        written += uint64_t(read);
        // Checked before writing and before the budget is reduced, so the excess never reaches the
        // disk and the unsigned budget cannot wrap. The header's size is only a claim; this counts
        // the real bytes.
        if (written > declared || uint64_t(read) > budget) {
            error = "entry \"" + name + "\" holds more data than it declares";
            ok = false;
            break;
        }
        if (std::fwrite(buffer.data(), 1, size_t(read), out.get()) != size_t(read)) {
            error = "cannot write " + staged.string();
            ok = false;
            break;
        }
        budget -= uint64_t(read);
        if (!keepGoing()) {
            error = "the extraction was stopped";
            ok = false;
            break;
        }
    }
    // Closing can report an error too; `ok` keeps the message of an earlier failure from being
    // replaced.
    if (zip_fclose(source) != 0 && ok) {
        error = "entry \"" + name + "\" is damaged";
        ok = false;
    }
    // Closed by hand because buffered data may fail to reach the disk only now, as on a full disk.
    // release() keeps the unique_ptr from closing the file again.
    if (std::fclose(out.release()) != 0 && ok) {
        error = "cannot write " + staged.string();
        ok = false;
    }
    entry.staged = staged;
    return ok;
}

bool Extract(zip_t* archive, const fs::path& target, ZipExtractor::Existing existing, const ZipLimits& limits,
             const ZipExtractor::Options& options, std::string& error) {
    std::error_code ec;
    fs::create_directories(target, ec);
    // Destinations are compared with this resolved path, so a target that is itself reached
    // through a link does not make its own entries look outside. The call also resets `ec`; the
    // is_directory check is what shows whether the folder could be made.
    const fs::path base = fs::weakly_canonical(target, ec);
    if (ec || !fs::is_directory(base)) {
        error = "the target folder " + target.string() + " cannot be created";
        return false;
    }
    fs::path ownBase = base;
    if (!options.ownFolder.empty()) {
        ownBase = (base / options.ownFolder).lexically_normal();
        // Drops a trailing slash, as PlanEntries does for entries, so that the two compare equal.
        if (!ownBase.has_filename()) ownBase = ownBase.parent_path();
        if (options.ownFolder.is_absolute() || !IsInside(base, ownBase)) {
            error = "the own folder " + options.ownFolder.string() + " is not inside the target folder";
            return false;
        }
        // The second test catches a link higher up, on the way from base to the own folder.
        if (fs::is_symlink(ownBase, ec) || (fs::exists(ownBase, ec) && fs::weakly_canonical(ownBase, ec) != ownBase)) {
            error = "the own folder " + options.ownFolder.string() + " is a link";
            return false;
        }
    }
    std::vector<PlannedEntry> plan;
    uint64_t totalBytes = 0;
    if (!PlanEntries(archive, base, ownBase, existing, limits, plan, totalBytes, error)) return false;

    StagingFolder staging;
    // Placed inside the target so that the final renames normally stay on one file system, where a
    // rename moves a file without copying it.
    std::string pattern = (base / ".unpack-XXXXXX").string();
    // mkdtemp writes the name it chose over the X's in `pattern`.
    if (!mkdtemp(pattern.data())) {
        error = "cannot make a staging folder in " + base.string();
        return false;
    }
    staging.path = pattern;
    // Shared by all entries: StageEntry takes it by reference and lowers it by what it writes.
    uint64_t budget = limits.maxTotalBytes;
    const auto keepGoing = [&] {
        // What the budget has lost is what has been written: a limit of 1000 with 700 left reports
        // 300 bytes.
        return !options.onProgress || options.onProgress(limits.maxTotalBytes - budget, totalBytes);
    };
    for (auto& entry : plan) {
        if (entry.isDirectory) continue;
        // Named by index, so two entries never share a staged file and the entry's own folders
        // need not exist yet.
        if (!StageEntry(archive, entry, staging.path / std::to_string(entry.index), budget, keepGoing, error))
            return false;
    }
    // The last chance to stop before files move into place. It also asks when no chunk was read,
    // as with an archive of empty files.
    if (!keepGoing()) {
        error = "the extraction was stopped";
        return false;
    }
    // Every entry is read and checked; move the files into place.
    for (const auto& entry : plan) {
        if (entry.isDirectory) {
            fs::create_directories(entry.destination, ec);
        } else {
            // An archive need not list its folders, so a file's parents are made here.
            fs::create_directories(entry.destination.parent_path(), ec);
            if (!ec) fs::rename(entry.staged, entry.destination, ec);
        }
        if (ec) {
            error = "cannot place " + entry.destination.string() + ": " + ec.message();
            return false;
        }
    }
    return true;
}

}  // namespace

bool ZipExtractor::IsSafeEntryName(const std::string& name, std::string& reason) {
    if (name.empty()) {
        reason = "has no name";
        return false;
    }
    // Takes in drive forms such as "C:x". Backslashes count as separators here and below, whatever
    // the platform makes of them.
    if (name.front() == '/' || name.front() == '\\' ||
        (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0])))) {
        reason = "is an absolute path";
        return false;
    }
    size_t start = 0;
    // Looks at the parts one by one, so "a/../b" is refused while "a..b" passes. After a trailing
    // slash `start` equals the size, which yields one last empty part.
    while (start <= name.size()) {
        const size_t end = name.find_first_of("/\\", start);
        const std::string part = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part == "..") {
            reason = "holds \"..\"";
            return false;
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return true;
}

bool ZipExtractor::ExtractFile(const fs::path& archivePath, const fs::path& target, Existing existing,
                               std::string& error, ZipLimits limits, const Options& options) {
    int code = 0;
    ArchiveHandle handle;
    // ZIP_CHECKCONS makes libzip run stricter consistency checks and refuse to open an archive
    // that fails them.
    handle.archive = zip_open(archivePath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!handle.archive) {
        error = "archive " + archivePath.string() + " cannot be opened: " + LibzipMessage(code);
        return false;
    }
    if (!Extract(handle.archive, target, existing, limits, options, error)) {
        error = "archive " + archivePath.string() + ": " + error;
        return false;
    }
    return true;
}

bool ZipExtractor::ExtractBytes(std::span<const uint8_t> bytes, const fs::path& target, Existing existing,
                                std::string& error, ZipLimits limits, const Options& options) {
    // libzip takes an empty buffer for a new, empty archive; as a download it is no archive.
    if (bytes.empty()) {
        error = "archive cannot be opened: " + LibzipMessage(ZIP_ER_NOZIP);
        return false;
    }
    zip_error_t zipError;
    zip_error_init(&zipError);
    // The 0 leaves the buffer with the caller; it has to stay valid until this call returns, as
    // entries are read straight from it.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zipError);
    if (!source) {
        error = std::string("archive cannot be read: ") + zip_error_strerror(&zipError);
        zip_error_fini(&zipError);
        return false;
    }
    ArchiveHandle handle;
    handle.archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zipError);
    if (!handle.archive) {
        error = std::string("archive cannot be opened: ") + zip_error_strerror(&zipError);
        zip_error_fini(&zipError);
        // An opened archive takes over the source, but after a failed open it is still ours to
        // free.
        zip_source_free(source);
        return false;
    }
    zip_error_fini(&zipError);
    if (!Extract(handle.archive, target, existing, limits, options, error)) {
        error = "archive: " + error;
        return false;
    }
    return true;
}

}  // namespace Engine
