/*
 * Chooses the backdrop by game mode and sets it on the image it is given. Apply asks for a
 * category picture first and falls back to the main backdrop whenever that yields nothing, so the
 * helpers can report failure with a plain null pointer. Decoded pictures stay in one map shared by
 * the whole run.
 */
#include "play/SceneBackground.h"

#include "content/AssetDownloadManager.h"
#include "content/CategoryData.h"
#include "engine/core/Log.h"
#include "engine/scene/Image.h"
#include "play/LevelManager.h"
#include "play/QuestionPicture.h"
#include "shell/GameManager.h"
#include "shell/Style.h"

std::map<std::string, std::shared_ptr<Engine::Sprite>>& SceneBackground::Decoded() {
    static std::map<std::string, std::shared_ptr<Engine::Sprite>> decoded;
    return decoded;
}

std::shared_ptr<Engine::Sprite> SceneBackground::Decode(const CategoryData& category, bool eventCategory) {
    // The event picture stands in for an event category without its own.
    if (!eventCategory && !category.HasBgColor()) return nullptr;
    // The suffix keeps the event picture apart from the ordinary one: a category with Key "k" is
    // stored under "k" or "k#event".
    const std::string key = category.Key + (eventCategory ? "#event" : "");
    auto& decoded = Decoded();
    auto found = decoded.find(key);
    if (found != decoded.end()) return found->second;
    auto sprite = QuestionPicture::FromBitmap(category.BgColor());
    // A null result is stored as well, so a picture that failed to decode is not tried again on
    // later visits.
    decoded[key] = sprite;
    return sprite;
}

std::shared_ptr<Engine::Sprite> SceneBackground::EventBackground(const std::string& name) {
    if (name.empty()) return nullptr;  // no event runs any more: the main backdrop
    auto* downloads = AssetDownloadManager::Instance;
    const CategoryData* category = downloads ? downloads->CategoryByName(name) : nullptr;
    if (!category) {
        Engine::Log::Error("No event category named '" + name + "' for the background; the main backdrop is shown");
        return nullptr;
    }
    return Decode(*category, true);
}

void SceneBackground::Apply(Engine::Image& background, bool useCategoryBackground) {
    auto* game = GameManager::Instance();
    std::shared_ptr<Engine::Sprite> sprite;
    if (game && game->LevelManager) {
        const LevelManager& levels = *game->LevelManager;
        if (game->CurrentGameType == GameType::EVENT) sprite = EventBackground(levels.ActiveEventCategoryName);
        else if (useCategoryBackground && levels.CurrentCategory) sprite = Decode(*levels.CurrentCategory, false);
    }
    if (sprite) background.SetSprite(sprite);
    else background.SetSprite(MainBackground);
    // White leaves the picture's colours unchanged; without a picture the image is a plain area,
    // which takes the fallback colour.
    background.color = background.GetSprite() ? Engine::Color::White() : Style::BackgroundFallback;
}
