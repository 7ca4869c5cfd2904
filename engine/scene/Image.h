#pragma once
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Node.h"

namespace Engine {

class Sprite;

// A picture or a plain coloured rectangle. Pictures can be drawn whole,
// nine-sliced (corners kept, middle stretched) or partly filled, horizontally,
// vertically or radially (a clock-hand sweep), for bars and countdown rings.
class Image : public Node {
public:
    enum class DrawMode { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    explicit Image(std::string name = "Image");

    // Sets the picture by resource path ("Textures/UI/coin"); empty clears it.
    void SetSprite(const std::string& resourcePath);
    void SetSprite(std::shared_ptr<Sprite> sprite);
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    // Resizes the node to the picture's own size.
    void SetNativeSize();

    Color color = Color::White();
    DrawMode drawMode = DrawMode::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;
    bool fillFromEnd = false;   // fill from the right / top instead of left / bottom
    bool fillClockwise = true;  // radial fill, starting at the top
    bool preserveAspect = false;
    // Draws nothing when there is no picture (instead of a plain rectangle).
    bool hideWithoutSprite = false;

    void Draw(Renderer& renderer, const Affine& toCanvas, float alpha) override;

private:
    void DrawSliced(Renderer& renderer, const Affine& toCanvas, const Rect& rect, const Color& tint);
    void DrawRadial(Renderer& renderer, const Affine& toCanvas, const Rect& rect, const Color& tint);

    std::shared_ptr<Sprite> sprite_;
};

}  // namespace Engine
