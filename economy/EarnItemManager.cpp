/*
 * Lends pooled items to reward animations and counts their arrivals for the caller. The
 * constructor fills both pools once; Show and ShowWithText then choose items and pass them to Fly,
 * which starts the flights around one shared counter. Show takes items from the front of the pool
 * even in mid-flight, while ShowWithText uses only idle ones and may find fewer than it wants.
 */
#include "economy/EarnItemManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "economy/EarnItem.h"
#include "economy/EarnText.h"
#include "engine/core/Log.h"
#include "engine/time/Random.h"

EarnItemManager::EarnItemManager() : Engine::Node("EarnItemManager") {
    StretchToParent();
    auto container = AddNew<Engine::Node>("Container");
    container->StretchToParent();
    Container = container.get();
    _itemArray.reserve(ItemPoolSize);
    for (int i = 0; i < ItemPoolSize; ++i) {
        auto item = Container->AddNew<EarnItem>();
        item->SetName("EarnItem" + std::to_string(i));
        // Only a raw pointer is kept, so the item must remain a child of Container for as long as
        // the pool is used.
        _itemArray.push_back(item.get());
    }
    _textArray.reserve(TextPoolSize);
    for (int i = 0; i < TextPoolSize; ++i) {
        auto text = Container->AddNew<EarnText>();
        text->SetName("EarnText" + std::to_string(i));
        _textArray.push_back(text.get());
    }
}

void EarnItemManager::SetUp(float appearDurationMin, float appearDurationMax, float moveDurationMin,
                            float moveDurationMax) {
    // Fly copies these into each item as it starts, so flights already running keep the times they
    // drew.
    Durations = {appearDurationMin, appearDurationMax, moveDurationMin, moveDurationMax};
}

// With a radius of 0.8, a random value of 0.25 gives a distance of 0.4. A quarter of the points
// thus fall within half the radius, which is a quarter of the area.
Engine::Vec2 EarnItemManager::RandomPointInCircle(float radius) {
    auto& random = Engine::Random::Instance();
    // The square root spreads the points evenly over the disc, not bunched at its centre.
    const float distance = radius * std::sqrt(random.Value());
    const float angle = random.Value() * 6.28318530718f;
    return {distance * std::cos(angle), distance * std::sin(angle)};
}

void EarnItemManager::Show(int img, Engine::Vec2 startPos, Engine::Vec2 target, int count,
                           std::function<void()> onUpdateCallback, std::function<void()> onCompleteCallback) {
    if (count <= 0) return;
    // A count of 50 flies 20 items and runs the update callback 20 times, so one update does not
    // stand for one unit of the reward.
    const int n = std::min(count, MaxShownItems);
    std::vector<EarnItem*> items(_itemArray.begin(), _itemArray.begin() + n);
    // The first items are taken over whatever they do; the flights they were
    // on count as arrived, so the callers waiting for those still get their
    // callbacks (after the new flights are set up).
    std::vector<std::function<void()>> interrupted;
    // Emptying the items here keeps AppearAndMoveTo from finding an old callback and running it
    // halfway through the setup in Fly.
    for (auto* item : items)
        if (auto callback = item->CutShort()) interrupted.push_back(std::move(callback));
    Fly(items, img, startPos, target, SpreadRadius, 1.0f, std::move(onUpdateCallback), std::move(onCompleteCallback));
    for (auto& callback : interrupted) callback();
}

void EarnItemManager::ShowWithText(int img, Engine::Vec2 startPos, Engine::Vec2 target, int count,
                                   std::function<void()> onUpdateCallback, std::function<void()> onCompleteCallback) {
    if (count <= 0) return;
    const int n = std::min(count, MaxItemsWithText);
    std::vector<EarnItem*> items;
    for (auto* item : _itemArray) {
        if (static_cast<int>(items.size()) == n) break;
        // If only three items are idle when five are wanted, three fly and completion follows the
        // third arrival.
        if (!item->ActiveSelf()) items.push_back(item);
    }
    // A single item starts exactly at the source; scattering is for groups.
    const float spread = n == 1 ? 0.0f : SpreadRadiusWithText;
    // This case cannot go through Fly: with no items no arrival would ever happen, and the
    // completion callback would never run. The update callback is not called here.
    if (items.empty()) {
        Engine::Log::Warning("Every flying item is busy; the reward of " + std::to_string(count) +
                             " arrives without its animation");
        if (onCompleteCallback) onCompleteCallback();
    } else {
        Fly(items, img, startPos, target, spread, AlphaWithText, std::move(onUpdateCallback),
            std::move(onCompleteCallback));
    }
    // The text is independent of the items: it appears even when none was free, and is left out
    // when every text is in use. It shows the full count, so a reward of 50 reads "+50" above five
    // items.
    const auto idleText = std::find_if(_textArray.begin(), _textArray.end(),
                                       [](EarnText* text) { return !text->IsShowing(); });
    if (idleText == _textArray.end()) return;
    (*idleText)->Durations = Durations;
    (*idleText)->Show("+" + std::to_string(count), startPos);
}

void EarnItemManager::Fly(const std::vector<EarnItem*>& items, int img, Engine::Vec2 startPos, Engine::Vec2 target,
                          float spreadRadius, float startAlpha, std::function<void()> onUpdateCallback,
                          std::function<void()> onCompleteCallback) {
    // The error does not stop the call. Each item rejects the kind and runs its callback at once,
    // so completion is reached before Fly returns.
    if (!EarnItem::IsKind(img))
        Engine::Log::Error("Flying item kind " + std::to_string(img) +
                           " does not exist; the reward arrives without its animation");
    struct Arrivals {
        int remaining;
        std::function<void()> onUpdate;
        std::function<void()> onComplete;
    };
    // The flights share this counter, which outlives the call. It holds the full number before the
    // first flight starts, because a rejected kind arrives inside the loop and would otherwise
    // complete too early.
    auto arrivals = std::make_shared<Arrivals>(
        Arrivals{static_cast<int>(items.size()), std::move(onUpdateCallback), std::move(onCompleteCallback)});
    for (auto* item : items) {
        item->Durations = Durations;
        const Engine::Vec2 from = startPos + RandomPointInCircle(spreadRadius);
        item->AppearAndMoveTo(img, from, target, [arrivals] {
            if (arrivals->onUpdate) arrivals->onUpdate();
            // The last arrival runs the update callback first and completion second; with three
            // items, remaining goes 2, 1, 0.
            if (--arrivals->remaining == 0 && arrivals->onComplete) arrivals->onComplete();
        }, startAlpha);
    }
}
