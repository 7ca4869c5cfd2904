// The weekend-event part of CategoryManager: which category runs as this
// weekend's event, and what happens to a played event when it ends.
#include <ctime>

#include "content/AssetDownloadManager.h"
#include "content/CategoryManager.h"
#include "content/EventCategoryCheck.h"
#include "content/EventSchedule.h"
#include "engine/core/IsoTime.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/task/Scheduler.h"
#include "engine/task/Task.h"
#include "engine/task/WaitFrames.h"
#include "engine/task/WaitSeconds.h"
#include "engine/time/Clock.h"
#include "foundation/log/Debug.h"
#include "foundation/prefs/NativeData.h"
#include "foundation/presets/GamePreset.h"
#include "foundation/save/StorageManager.h"
#include "play/LevelManager.h"

namespace {

// The preference the event test dialog writes its chosen date under.
constexpr const char* EventTestDateKey = "QV_EVT_TEST_1";

// The device's local time now, from the engine's clock.
CategoryManager::Time LocalNow() {
    // The result is UTC shifted by the local offset, so its calendar fields read as local ones:
    // 23:00 UTC with an offset of 7200 seconds becomes 01:00 the next day. It is not a true
    // instant and must not be compared with plain UTC times.
    const auto utc = Engine::Clock::Instance().UtcNow();
    const std::time_t t = std::chrono::system_clock::to_time_t(utc);
    std::tm local{};
    localtime_r(&t, &local);
    return utc + std::chrono::seconds(local.tm_gmtoff);
}

std::vector<std::string> SplitIds(const std::string& text) {
    std::vector<std::string> ids;
    size_t start = 0;
    // Empty pieces are dropped, so "3,,7" gives "3" and "7", and an empty text gives no ids. start
    // moves past the size after the last piece, which ends the loop.
    while (start <= text.size() && !text.empty()) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        if (comma > start) ids.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return ids;
}

}  // namespace

// Outside debug mode the event clock decides. In debug mode a valid stored test date gives
// midnight of that day, and otherwise the local time is used without the event clock's offset.
CategoryManager::Time CategoryManager::EventNow() const {
    if (!GamePreset::Instance().DEBUG) return EventSchedule::EventClockNow();
    const std::string stored = Engine::PreferenceStore::Shared().Get(EventTestDateKey).value_or(std::string());
    if (stored.empty()) return LocalNow();
    if (auto date = EventSchedule::ParseDate(stored)) return *date;
    Engine::Log::Warning("The event test date is not a dd/MM/yyyy date; the local time is used");
    return LocalNow();
}

Engine::Task CategoryManager::LoadEventIfAvailable() {
    const Time now = EventNow();
    Debug::Log("Event Time:" + Engine::IsoTime::Format(now));
    if (EventSchedule::IsMidweek(now))
        EndEvent();
    else
        KeepOrChooseEvent(now);
    // The event has been ended, kept or chosen by the time this one-frame wait begins.
    co_await Engine::NextFrame();
}

// Repeating this on later midweek starts does no harm: the name is cleared at the end, so the next
// call finds none and adds no played ids twice.
void CategoryManager::EndEvent() {
    NativeData& prefs = NativeData::Instance();
    GameData& record = storage_.GameData;
    const std::string name = prefs.GetKey<std::string>(PrefKeys::ACTIVE_EVENT_NAME, std::string());
    const std::string eventIds = record.EventGameIds.value_or(std::string());
    if (!name.empty()) {
        const CategoryData* category = content_.CategoryByName(name);
        if (!category) {
            Engine::Log::Warning("The ended event " + name + " is not in the category list");
        } else if (category->Release && !eventIds.empty()) {
            // A released event stays for good, with what the player already did in it.
            Open(*category);
            record.AddPlayedGameIds(SplitIds(eventIds));
            storage_.SaveData();
        }
    }
    levels_.ActiveEventCategoryName.clear();
    prefs.SetKey(PrefKeys::ACTIVE_EVENT_NAME, std::string());
}

void CategoryManager::KeepOrChooseEvent(Time now) {
    NativeData& prefs = NativeData::Instance();
    // For Saturday 2 July 2022 the end is Tuesday 5 July and the start is Friday 1 July.
    const Time end = EventSchedule::WeekendEnd(now);
    const Time start = end - std::chrono::days(4);

    const std::string stored = prefs.GetKey<std::string>(PrefKeys::ACTIVE_EVENT_NAME, std::string());
    if (!stored.empty()) {
        if (const CategoryData* kept = content_.CategoryByName(stored)) {
            // Not offered this run when it cannot be played; its progress stays for a later run.
            if (EventCategoryCheck::CanRun(*kept)) levels_.ActiveEventCategoryName = stored;
            else levels_.ActiveEventCategoryName.clear();
            // Returning here skips the resets at the end, so an event already chosen keeps its
            // rewards, level and played ids.
            return;
        }
        // A name the list no longer has cannot be played; choose again.
        Engine::Log::Warning("The stored event " + stored + " is not in the category list; the event is chosen anew");
    }

    const CategoryData* dated = nullptr;
    std::vector<const CategoryData*> repeating;
    for (const CategoryData& category : content_.Categories()) {
        if (!category.SpecificDateRun.empty()) {
            // For the weekend of 1 to 5 July 2022, a date standing for Monday 4 July matches. The
            // loop goes on after a match, so the last matching category in the list wins.
            const auto monday = GetMonday(category.SpecificDateRun);
            if (!monday)
                Engine::Log::Warning("Category " + category.Key + " has a SpecificDateRun that is not dd/MM/yyyy");
            else if (*monday >= start && *monday <= end)
                dated = &category;
        }
        if (category.Repeat) repeating.push_back(&category);
    }

    // A dated category takes precedence; the rotation is consulted only when none matches this
    // weekend.
    const CategoryData* chosen = dated;
    if (!chosen) {
        const auto turn = EventSchedule::RotationTurn(start);
        if (turn && repeating.empty())
            Engine::Log::Warning("A repeating-event weekend without any repeating category: no event runs");
        if (turn && !repeating.empty()) {
            const long long size = static_cast<long long>(repeating.size());
            // The remainder keeps the sign in C++, so size is added to keep the index in range for
            // a negative turn too. With three categories, turn 4 gives 1, and turn -1 gives -1 + 3
            // = 2.
            chosen = repeating[static_cast<size_t>(((*turn % size) + size) % size)];
        }
    }
    if (!chosen) {
        levels_.ActiveEventCategoryName.clear();
        // A name that is still stored here is one the category list no longer has, so it is
        // dropped.
        if (!stored.empty()) prefs.SetKey(PrefKeys::ACTIVE_EVENT_NAME, std::string());
        return;
    }
    // The choice is not stored when it cannot run, so the next call goes through the choosing
    // again.
    if (!EventCategoryCheck::CanRun(*chosen)) {
        levels_.ActiveEventCategoryName.clear();
        return;
    }

    levels_.ActiveEventCategoryName = chosen->Name;
    // Once this name is stored, later calls this weekend take the early return above, so the
    // resets below run once per chosen event.
    prefs.SetKey(PrefKeys::ACTIVE_EVENT_NAME, chosen->Name);
    prefs.SetKey(PrefKeys::CUR_EVENT_END_TIME, Engine::IsoTime::Format(end));
    prefs.SetKey(PrefKeys::EVENT_PROGRESS_REWARD_1, 0);
    prefs.SetKey(PrefKeys::EVENT_PROGRESS_REWARD_2, 0);
    prefs.SetKey(PrefKeys::EVENT_PROGRESS_REWARD_3, 0);
    // The played ids are cleared only when a new event starts, because EndEvent still needs those
    // of the old one.
    storage_.GameData.EventGameIds = std::string();
    storage_.GameData.EventLevel = 0;
    storage_.SaveData();
}
