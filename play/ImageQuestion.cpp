/*
 * Splits a question panel into a picture above and a text label below, both sized from the panel's
 * height.
 */
#include "play/ImageQuestion.h"

#include "engine/scene/Image.h"
#include "play/QuestionPicture.h"

namespace {
// Of the panel's height, the picture takes the upper part and the text the rest.
constexpr float PictureShare = 0.66f;
constexpr float Gap = 16;
}  // namespace

ImageQuestion::ImageQuestion(Engine::Vec2 size) : QuestionPanel("ImageQuestion", size) {
    // At height 600 the picture gets 396 - 16 = 380 and the label 600 - 380 - 16 = 204, leaving 16
    // between them.
    const float pictureHeight = size.y * PictureShare - Gap;
    auto picture = AddNew<Engine::Image>("Image");
    picture->sizeDelta = {size.x, pictureHeight};
    picture->anchoredPosition = {0, size.y / 2 - pictureHeight / 2};
    picture->preserveAspect = true;
    picture->hideWithoutSprite = true;
    Image = picture.get();
    Opacity.Add(*picture);
    const float textHeight = size.y - pictureHeight - Gap;
    PlaceLabel({0, -size.y / 2 + textHeight / 2}, {size.x, textHeight});
}

void ImageQuestion::LoadPicture(const std::string& file) { Image->SetSprite(QuestionPicture::Load(file)); }
