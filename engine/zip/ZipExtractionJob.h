#pragma once
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/zip/ZipExtractor.h"

namespace Engine {

// Unpacks one archive file on a thread of its own, so a large archive never
// holds up the frame loop. The main loop polls IsDone and Fraction each frame
// and reads the outcome once done; Cancel stops the extraction (which then
// leaves the target as it was) and waits for the thread.
class ZipExtractionJob {
public:
    ZipExtractionJob(std::filesystem::path archive, std::filesystem::path target, std::filesystem::path ownFolder,
                     ZipLimits limits);
    ~ZipExtractionJob();
    ZipExtractionJob(const ZipExtractionJob&) = delete;
    ZipExtractionJob& operator=(const ZipExtractionJob&) = delete;

    bool IsDone() const { return done_.load(); }
    // 0 to 1: the share of the archive's declared bytes written so far.
    float Fraction() const { return fraction_.load(); }
    // Once done: whether every entry was placed, and why not otherwise.
    bool Succeeded() const { return succeeded_; }
    const std::string& Error() const { return error_; }

    // Asks the extraction to stop and waits until its thread has ended.
    void Cancel();

private:
    std::atomic<bool> done_{false};
    std::atomic<bool> cancelled_{false};
    std::atomic<float> fraction_{0.0f};
    bool succeeded_ = false;
    std::string error_;
    std::thread thread_;
};

}  // namespace Engine
