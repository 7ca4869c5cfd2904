/*
 * Finds the category being played, has the loader decode a picture from it and makes a sprite of
 * the pixels. A missing category or bitmap ends in a null pointer, which callers must expect.
 */
#include "play/QuestionPicture.h"

#include "content/CategoryData.h"
#include "content/ImageWebpLoad.h"
#include "engine/core/Log.h"
#include "engine/image/Bitmap.h"
#include "engine/render/Sprite.h"
#include "play/PlayedCategory.h"

std::shared_ptr<Engine::Sprite> QuestionPicture::Load(const std::string& file) {
    const CategoryData* category = PlayedCategory::Current();
    if (!category) {
        Engine::Log::Error("The picture " + file + " has no played category to come from");
        return nullptr;
    }
    ImageWebpLoad loader;
    loader.LoadIMG(file, *category);
    return FromBitmap(loader.sprite);
}

std::shared_ptr<Engine::Sprite> QuestionPicture::FromBitmap(const std::shared_ptr<Engine::Bitmap>& bitmap) {
    // Bitmaps without area stop here too, so Sprite is built with positive sizes.
    if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0) return nullptr;
    return std::make_shared<Engine::Sprite>(bitmap->width, bitmap->height, bitmap->rgba);
}
