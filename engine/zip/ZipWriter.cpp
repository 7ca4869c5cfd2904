/*
 * Builds a zip archive through libzip: Open starts it, AddFile and AddDirectory queue entries, and
 * Close writes it out. Queued files refer to buffers held in contents, so those must live until
 * the archive is closed or discarded. A null archive pointer means that nothing is open, and
 * adding or closing then fails with a message.
 */
#include "engine/zip/ZipWriter.h"

#include <sys/stat.h>

#include <zip.h>

namespace Engine {

namespace {
// 2024-01-01 00:00:00 UTC: the time stamp of every entry.
constexpr time_t FixedEntryTime = 1704067200;
}  // namespace

ZipWriter::~ZipWriter() {
    // Members are destroyed after this body, so the entry buffers still exist during the discard.
    if (archive) zip_discard(archive);
}

// Always returns false, so callers can return its result directly. It reads the message from the
// archive and must run before any discard.
bool ZipWriter::Fail(const std::string& what, std::string& error) {
    error = what + ": " + (archive ? zip_strerror(archive) : "no archive open");
    return false;
}

bool ZipWriter::Open(const std::filesystem::path& archivePath, std::string& error) {
    // The old archive goes before its buffers, since its sources point into them.
    if (archive) zip_discard(archive);
    contents.clear();
    path = archivePath;
    int code = 0;
    archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) {
        zip_error_t zipError;
        zip_error_init_with_code(&zipError, code);
        error = "cannot create " + path.string() + ": " + zip_error_strerror(&zipError);
        zip_error_fini(&zipError);
        return false;
    }
    return true;
}

bool ZipWriter::AddFile(const std::string& name, std::vector<uint8_t> bytes, bool compress, std::string& error) {
    if (!archive) return Fail("cannot add " + name, error);
    // Stored before the source is made, because libzip keeps a pointer to these bytes instead of
    // copying them. Growing a deque at its end leaves earlier elements in place.
    contents.push_back(std::move(bytes));
    const auto& data = contents.back();
    zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
    if (!source) return Fail("cannot add " + name, error);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
        // Only a successful add hands the source to the archive.
        zip_source_free(source);
        return Fail("cannot add " + name, error);
    }
    if (zip_set_file_compression(archive, zip_uint64_t(index), compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE,
                                 compress ? 9 : 0) != 0 ||
        zip_file_set_mtime(archive, zip_uint64_t(index), FixedEntryTime, 0) != 0 ||
        zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                         zip_uint32_t(S_IFREG | 0644) << 16) != 0)
        return Fail("cannot set up " + name, error);
    return true;
}

bool ZipWriter::AddDirectory(const std::string& name, std::string& error) {
    if (!archive) return Fail("cannot add " + name, error);
    const zip_int64_t index = zip_dir_add(archive, name.c_str(), ZIP_FL_ENC_UTF_8);
    if (index < 0) return Fail("cannot add " + name, error);
    // The mode goes in the upper 16 bits: octal 040755 is 0x41ED, stored as 0x41ED0000.
    if (zip_file_set_mtime(archive, zip_uint64_t(index), FixedEntryTime, 0) != 0 ||
        zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                         zip_uint32_t(S_IFDIR | 0755) << 16) != 0)
        return Fail("cannot set up " + name, error);
    return true;
}

bool ZipWriter::Close(std::string& error) {
    if (!archive) return Fail("cannot write " + path.string(), error);
    if (zip_close(archive) != 0) {
        Fail("cannot write " + path.string(), error);
        // A failed zip_close leaves the archive open, so it is discarded once its message has been
        // read.
        zip_discard(archive);
        archive = nullptr;
        return false;
    }
    archive = nullptr;
    contents.clear();
    return true;
}

}  // namespace Engine
