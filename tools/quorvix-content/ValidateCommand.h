#pragma once
#include <cstdint>
#include <filesystem>

// `quorvix-content validate DIR [--key N]`: checks a catalogue built by
// `build`, in both its parts. Every list entry must have its archive; every
// archive must unpack (through the game's own extractor) into a folder of its
// own Key only; question ids must be unique across the categories of a part,
// intensities 1 to 5, options exactly four distinct non-empty texts; every
// named picture must be present and decode; every icon must be present,
// decode and be at least 150 × 150; every built-in category must also be on
// the server. Prints every problem; returns 0 when there is none, else 1.
class ValidateCommand {
public:
    static int Run(const std::filesystem::path& built, uint8_t keyByte);
};
