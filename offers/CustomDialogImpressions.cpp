/*
 * Decides whether a remote dialog may show now and records the view if so. Two texts are stored
 * per dialog id: a counter of the form session,count,views and the end of a cool-down. CountView
 * checks the cool-down first and the counter second; once the limits are used up, StartCoolDown
 * writes a new end time and sets the counter back to its start.
 */
#include "offers/CustomDialogImpressions.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "engine/core/IsoTime.h"
#include "foundation/log/Debug.h"
#include "foundation/prefs/NativeData.h"

namespace {
// Session 0 marks a counter that was never used, so a real session id must not be 0. It must not
// contain a comma either, since ReadCounter splits the text there.
constexpr const char* NeverCounted = "0,0,0";

struct Counter {
    std::string session = "0";
    int count = 0;
    int views = 0;
};

bool ReadNumber(const std::string& text, int& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number: an empty piece or one like 3x fails.
    return error == std::errc() && end == text.data() + text.size();
}

// The stored counter; one that cannot be read counts as never counted.
Counter ReadCounter(const std::string& text, const std::string& id) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
        pieces.push_back(text.substr(start, comma - start));
    // The last piece has no comma after it, so the loop leaves it out: s7,2,1 yields s7 and 2 in
    // the loop and 1 here.
    pieces.push_back(text.substr(start));
    Counter counter;
    if (pieces.size() == 3 && !pieces[0].empty() && ReadNumber(pieces[1], counter.count) &&
        ReadNumber(pieces[2], counter.views)) {
        counter.session = pieces[0];
        return counter;
    }
    Debug::LogError("The view counter of remote dialog " + id + " cannot be read; it counts from the start again");
    // A fresh counter is returned because the local one may already hold a count that was read
    // before the views failed.
    return Counter{};
}
}  // namespace

void CustomDialogImpressions::StartCoolDown(const CustomDialog::Dialog& dialog, NativeData& prefs, UtcTime now) {
    // A negative setting puts the end in the past, so the next CountView finds the cool-down
    // already over.
    const int hours = std::clamp(dialog.maxImpressions.resetDurationInHours, -MaxResetHours, MaxResetHours);
    prefs.SetKey<std::string>(PrefKeys::CD_RESET_TIMER, dialog.id(),
                              Engine::IsoTime::Format(now + std::chrono::hours(hours)));
    prefs.SetKey<std::string>(PrefKeys::CD_SHOW_COUNTER, dialog.id(), NeverCounted);
}

bool CustomDialogImpressions::CountView(const CustomDialog::Dialog& dialog, NativeData& prefs, UtcTime now,
                                        const std::string& sessionId) {
    const std::string id = dialog.id();
    const std::string resetText = prefs.GetKey<std::string>(PrefKeys::CD_RESET_TIMER, id, std::string());
    if (!resetText.empty()) {
        auto resetAt = Engine::IsoTime::Parse(resetText);
        if (!resetAt)
            Debug::LogError("The cool-down end of remote dialog " + id + " cannot be read; the cool-down is over");
        else if (now < *resetAt)
            return false;
        // An end that has passed or cannot be read is erased, so later calls go straight to the
        // counter.
        prefs.SetKey<std::string>(PrefKeys::CD_RESET_TIMER, id, std::string());
    }

    const int maxSessions = dialog.maxImpressions.maxSessionCount;
    const int maxViews = dialog.maxImpressions.maxViewCountPerSession;
    Counter counter = ReadCounter(prefs.GetKey<std::string>(PrefKeys::CD_SHOW_COUNTER, id, std::string(NeverCounted)), id);
    bool show = false;
    if (counter.session == "0") {
        counter = Counter{sessionId, 1, 1};
        show = true;
    } else if (counter.session != sessionId) {
        // A new session uses up one of the allowed sessions and starts its views at 1. With two
        // sessions of two views, A stores A,1,1 and A,1,2, then B stores B,2,1 and B,2,2.
        if (counter.count < maxSessions) {
            counter = Counter{sessionId, counter.count + 1, 1};
            show = true;
        }
    } else if (counter.views < maxViews) {
        ++counter.views;
        show = true;
    }

    if (show) {
        prefs.SetKey<std::string>(PrefKeys::CD_SHOW_COUNTER, id,
                                  counter.session + "," + std::to_string(counter.count) + "," +
                                      std::to_string(counter.views));
        // The cool-down starts with the last allowed view itself, not with the first refused one.
        if (counter.count == maxSessions && counter.views == maxViews) StartCoolDown(dialog, prefs, now);
        return true;
    }
    // A refusal in a new session means the sessions are used up, even if the last one had views
    // left, so the cool-down starts here. A refusal within a session that has only spent its own
    // views starts none while further sessions remain.
    if (counter.session != sessionId || (counter.count == maxSessions && counter.views == maxViews))
        StartCoolDown(dialog, prefs, now);
    return false;
}
