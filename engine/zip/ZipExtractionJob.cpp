/*
 * Runs one ZipExtractor call on a thread of its own: the constructor starts it, the progress
 * callback carries the written share out and the wish to stop in, and the destructor stops and
 * joins it.
 */
#include "engine/zip/ZipExtractionJob.h"

#include <utility>

namespace Engine {

ZipExtractionJob::ZipExtractionJob(std::filesystem::path archive, std::filesystem::path target,
                                   std::filesystem::path ownFolder, ZipLimits limits) {
    // Started in the body, once the members the thread reaches through `this` are initialised.
    thread_ = std::thread([this, archive = std::move(archive), target = std::move(target),
                           ownFolder = std::move(ownFolder), limits] {
        ZipExtractor::Options options;
        options.ownFolder = ownFolder;
        options.onProgress = [this](uint64_t written, uint64_t total) {
            // With no declared bytes there is nothing to divide by, so the fraction keeps its last
            // value.
            if (total > 0) fraction_.store(float(double(written) / double(total)));
            return !cancelled_.load();
        };
        std::string error;
        const bool ok = ZipExtractor::ExtractFile(archive, target, ZipExtractor::Existing::Overwrite, error, limits,
                                                  options);
        succeeded_ = ok;
        error_ = std::move(error);
        done_.store(true);  // publishes succeeded_ and error_ to the polling thread
    });
}

ZipExtractionJob::~ZipExtractionJob() { Cancel(); }

void ZipExtractionJob::Cancel() {
    cancelled_.store(true);
    // A second call finds nothing left to join.
    if (thread_.joinable()) thread_.join();
}

}  // namespace Engine
