#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Whole-file reads for the content loaders, with a readable failure message.
class FileBytes {
public:
    // Reads every byte of the file at `path`; false with `error` filled when
    // it cannot be opened or read.
    static bool Read(const std::string& path, std::vector<uint8_t>& bytes, std::string& error);
};
