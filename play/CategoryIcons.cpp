/*
 * Turns a category's icon bitmap into a sprite on first request and answers later requests from a
 * map keyed by the category's Key.
 */
#include "play/CategoryIcons.h"

#include "content/CategoryData.h"
#include "engine/core/Log.h"
#include "play/QuestionPicture.h"

std::map<std::string, std::shared_ptr<Engine::Sprite>>& CategoryIcons::Decoded() {
    static std::map<std::string, std::shared_ptr<Engine::Sprite>> decoded;
    return decoded;
}

std::shared_ptr<Engine::Sprite> CategoryIcons::For(const CategoryData& category) {
    auto& decoded = Decoded();
    if (auto found = decoded.find(category.Key); found != decoded.end()) return found->second;
    auto sprite = QuestionPicture::FromBitmap(category.Icon());
    if (!sprite)
        Engine::Log::Error("The category '" + category.Name + "' has no icon (icons/" + category.Key +
                           ".png); its tile shows none");
    // A null sprite is stored too, so a missing icon is neither decoded nor logged again until
    // Clear.
    decoded[category.Key] = sprite;
    return sprite;
}

void CategoryIcons::Clear() { Decoded().clear(); }
