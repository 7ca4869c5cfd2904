/*
 * Decides whether a category can be played as an event by checking its content, whether its
 * questions load and how many there are, stopping with a logged error at the first failure.
 */
#include "content/EventCategoryCheck.h"

#include "content/AssetDownloadManager.h"
#include "content/CategoryData.h"
#include "content/CategoryInstall.h"
#include "content/QuestionCache.h"
#include "engine/core/Log.h"

bool EventCategoryCheck::CanRun(const CategoryData& category) {
    // The built-in archive is unpacked only when the content is missing, so this check can change
    // what is on the device.
    if (!AssetDownloadManager::IsDownloaded(category) && !CategoryInstall::InstallBuiltIn(category)) {
        Engine::Log::Error("The event category " + category.Name +
                           " has no content on the device and none built in: no event runs");
        return false;
    }
    QuestionCache& cache = QuestionCache::Instance();
    if (!cache.LoadLevelsFromJson(category)) {
        Engine::Log::Error("The questions of the event category " + category.Name + " do not load: no event runs");
        return false;
    }
    const int questions = cache.PuzzleTotalCount(category.Name);
    if (questions < MinQuestions) {
        Engine::Log::Error("The event category " + category.Name + " has " + std::to_string(questions) +
                           " questions, fewer than " + std::to_string(MinQuestions) + ": no event runs");
        return false;
    }
    return true;
}
