/*
 * Loads a whole file into memory and reports failure through a text instead of an exception for
 * the file checks.
 */
#include "content/FileBytes.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

bool FileBytes::Read(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
    std::error_code ec;
    // Refuses directories and missing paths before opening; the error code keeps this check from
    // throwing.
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "Cannot read " + path + ": not a file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "Cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    // Replaces the previous contents, which the two earlier failures leave untouched.
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "Cannot read " + path;
        return false;
    }
    return true;
}
