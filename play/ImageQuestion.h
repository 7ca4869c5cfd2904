#pragma once
#include <string>

#include "play/QuestionPanel.h"

namespace Engine {
class Image;
}

// The panel of a picture question: the picture above, the question below.
// A picture that cannot be loaded leaves its place empty and the question
// is still read from the text.
class ImageQuestion : public QuestionPanel {
public:
    explicit ImageQuestion(Engine::Vec2 size);

    // Shows the picture `file` of the played category.
    void LoadPicture(const std::string& file);

    Engine::Image* Image = nullptr;
};
