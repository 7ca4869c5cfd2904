/*
 * Wraps the flying-item pool for a purchase: blocks input, starts the drop and finishes in the
 * callback handed to the pool.
 */
#include "economy/SpendAnimation.h"

#include "economy/EarnItemManager.h"
#include "economy/WorldSpace.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "shell/GameManager.h"

void SpendAnimation::Play(Engine::Node& button, int kind, AudioManager::Names sound, std::function<void()> arrived) {
    auto* game = GameManager::Instance();
    auto* items = game ? game->EarnItemManager : nullptr;
    AudioManager::Instance().Play(sound, false);
    // Without a pool no callback would come, so the action runs here, before Play returns and
    // without input having been blocked.
    if (!items) {
        Engine::Log::Warning("No flying-item pool; the bought action runs without its spend animation");
        if (arrived) arrived();
        return;
    }
    game->BlockInput();
    items->SetUp(Duration, Duration, Duration, Duration);
    const Engine::Vec2 into = WorldSpace::PositionOf(button);
    items->Show(kind, into + Engine::Vec2{0, DropHeight}, into, ItemCount, nullptr,
                [arrived = std::move(arrived)] {
                    // Input is released first, so the action may block it again for its own use.
                    if (auto* g = GameManager::Instance()) g->ReleaseInput();
                    if (arrived) arrived();
                });
}
