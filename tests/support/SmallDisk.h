#pragma once
#include <sys/mount.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// A tmpfs of a few kilobytes mounted on a fresh temporary folder for one
// test, to see how code behaves when the disk is full. Mounting needs root
// (or a mount namespace); without it Mounted() is false and the test skips.
class SmallDisk {
public:
    explicit SmallDisk(size_t bytes) {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvix-disk-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;
        path = pattern;
        const std::string options = "size=" + std::to_string(bytes);
        mounted = ::mount("tmpfs", path.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallDisk() {
        if (mounted) ::umount2(path.c_str(), MNT_DETACH);
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return mounted; }

    // Writes a filler file until the disk has no byte left.
    void Fill() {
        FILE* out = std::fopen((path / "filler").c_str(), "wb");
        if (!out) return;
        std::string block(512, 'f');
        while (std::fwrite(block.data(), 1, block.size(), out) == block.size() && std::fflush(out) == 0) {
        }
        std::fclose(out);
    }
    // Gives the space back.
    void Free() {
        std::error_code ignored;
        std::filesystem::remove(path / "filler", ignored);
    }

    std::filesystem::path path;

private:
    bool mounted = false;
};
