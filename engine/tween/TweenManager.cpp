#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace Engine {

namespace {
bool IsGone(const std::shared_ptr<Tween>& tween) { return !tween->IsActive() || tween->IsNested(); }
}  // namespace

TweenManager& TweenManager::Instance() {
    static TweenManager manager;
    return manager;
}

void TweenManager::Register(std::shared_ptr<Tween> tween) {
    if (!tween) return;
    tweens_.push_back(std::move(tween));
}

void TweenManager::Update(float delta) {
    if (updating_) return;
    updating_ = true;
    // Indexes up to the count at the start, not iterators: callbacks may
    // register tweens, which grow the list but wait for the next pass.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<Tween> tween = tweens_[i];
        if (IsGone(tween)) continue;
        try {
            tween->Step(delta);
        } catch (const std::exception& error) {
            // A failing callback ends its own tween, not every tween's frame.
            Log::Error(std::string("Tween ended by an exception: ") + error.what());
            tween->Kill();
        }
    }
    updating_ = false;
    std::erase_if(tweens_, IsGone);
}

template <class Matches>
int TweenManager::KillMatching(Matches matches, bool complete) {
    // A snapshot: OnKill callbacks may register new tweens, which survive.
    std::vector<std::shared_ptr<Tween>> candidates = tweens_;
    int killed = 0;
    for (const auto& tween : candidates) {
        if (IsGone(tween) || !matches(*tween)) continue;
        tween->Kill(complete);
        ++killed;
    }
    if (!updating_) std::erase_if(tweens_, IsGone);
    return killed;
}

int TweenManager::KillAll(bool complete) {
    return KillMatching([](const Tween&) { return true; }, complete);
}

int TweenManager::KillByLink(const void* target, bool complete) {
    if (!target) return 0;
    return KillMatching([target](const Tween& tween) { return tween.LinkTarget() == target; }, complete);
}

int TweenManager::KillById(const std::string& id, bool complete) {
    if (id.empty()) return 0;
    return KillMatching([&id](const Tween& tween) { return tween.Id() == id; }, complete);
}

int TweenManager::ActiveCount() const {
    auto alive = [](const std::shared_ptr<Tween>& tween) { return !IsGone(tween); };
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), alive));
}

}  // namespace Engine
