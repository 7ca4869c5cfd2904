/*
 * Builds triangles in the node's local space, maps them to the canvas and hands them to the
 * renderer in one call per image. Draw settles visibility, tint and rectangle, then picks the
 * nine-slice, radial or single-quad path. Local y grows upwards while texture v grows downwards,
 * so each path flips the vertical coordinate.
 */
#include "engine/scene/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"

namespace Engine {

namespace {
// Appends the two triangles of one quad (corners in local space, uvs top-left origin).
void AddQuad(std::vector<DrawVertex>& out, const Affine& m, Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1, const Color& c) {
    // The bottom corners take uv1.y and the top ones uv0.y, because v = 0 is the top row of the
    // picture.
    const DrawVertex bl{m.Apply({p0.x, p0.y}), {uv0.x, uv1.y}, c};
    const DrawVertex br{m.Apply({p1.x, p0.y}), {uv1.x, uv1.y}, c};
    const DrawVertex tr{m.Apply({p1.x, p1.y}), {uv1.x, uv0.y}, c};
    const DrawVertex tl{m.Apply({p0.x, p1.y}), {uv0.x, uv0.y}, c};
    out.insert(out.end(), {bl, br, tr, bl, tr, tl});
}
}  // namespace

Image::Image(std::string name) : Node(std::move(name)) {}

void Image::SetSprite(const std::string& resourcePath) {
    sprite_ = resourcePath.empty() ? nullptr : SpriteLibrary::Instance().Get(resourcePath);
}

void Image::SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }

void Image::SetNativeSize() {
    if (sprite_) sizeDelta = {static_cast<float>(sprite_->Width()), static_cast<float>(sprite_->Height())};
}

void Image::Draw(Renderer& renderer, const Affine& toCanvas, float alpha) {
    if (!sprite_ && hideWithoutSprite) return;
    Color tint = color;
    // Fades the picture by the alpha passed in, on a copy, so the node's own colour stays
    // unchanged.
    tint.a *= alpha;
    if (tint.a <= 0.001f) return;
    Rect rect = LocalRect();
    if (preserveAspect && sprite_ && sprite_->Height() > 0 && rect.height > 0) {
        const float aspect = sprite_->Width() / static_cast<float>(sprite_->Height());
        const Vec2 c = rect.Center();
        // Shrinks the one side that is too long: a 200 × 100 picture in a 300 × 300 node is drawn
        // 300 × 150, centred. The node's size itself does not change.
        if (rect.width / rect.height > aspect) rect.width = rect.height * aspect;
        else rect.height = rect.width / aspect;
        rect.x = c.x - rect.width / 2;
        rect.y = c.y - rect.height / 2;
    }
    // A sprite without borders falls through and is drawn as one stretched quad.
    if (drawMode == DrawMode::Sliced && sprite_ && sprite_->HasBorder()) {
        DrawSliced(renderer, toCanvas, rect, tint);
        return;
    }
    if (drawMode == DrawMode::Filled && fillMethod == FillMethod::Radial360) {
        DrawRadial(renderer, toCanvas, rect, tint);
        return;
    }
    Vec2 p0 = rect.Min(), p1 = rect.Max();
    Vec2 uv0{0, 0}, uv1{1, 1};
    if (drawMode == DrawMode::Filled) {
        // The rectangle and the texture range are cut by the same fraction, so the picture is
        // uncovered rather than squeezed.
        const float f = std::clamp(fillAmount, 0.0f, 1.0f);
        if (f <= 0) return;
        if (fillMethod == FillMethod::Horizontal) {
            if (!fillFromEnd) { p1.x = p0.x + rect.width * f; uv1.x = f; }
            else { p0.x = p1.x - rect.width * f; uv0.x = 1 - f; }
        } else {
            // At a fill of 0.25 from the bottom, the quad keeps its lowest quarter and v runs from
            // 0.75 to 1, the lowest quarter of the picture.
            if (!fillFromEnd) { p1.y = p0.y + rect.height * f; uv0.y = 1 - f; }
            else { p0.y = p1.y - rect.height * f; uv1.y = f; }
        }
    }
    std::vector<DrawVertex> vertices;
    AddQuad(vertices, toCanvas, p0, p1, uv0, uv1, tint);
    // Without a sprite this passes null, which draws a plain rectangle in the tint.
    renderer.DrawTriangles(vertices, sprite_.get());
}

void Image::DrawSliced(Renderer& renderer, const Affine& toCanvas, const Rect& rect, const Color& tint) {
    const float w = static_cast<float>(sprite_->Width()), h = static_cast<float>(sprite_->Height());
    float l = sprite_->border[0], t = sprite_->border[1], r = sprite_->border[2], b = sprite_->border[3];
    // Shrink the borders when the node is smaller than they are.
    const float sx = std::min(1.0f, rect.width / std::max(1.0f, l + r));
    const float sy = std::min(1.0f, rect.height / std::max(1.0f, t + b));
    // With side borders of 20 each and a width of 30, the factor is 0.75: both borders become 15
    // and the middle column has no width, so the columns never overlap.
    const float xs[4] = {rect.x, rect.x + l * sx, rect.x + rect.width - r * sx, rect.x + rect.width};
    const float ys[4] = {rect.y + rect.height, rect.y + rect.height - t * sy, rect.y + b * sy, rect.y};  // top to bottom
    const float us[4] = {0, l / w, 1 - r / w, 1};
    // Texture cuts use the unshrunk borders, so a small node still shows the whole border artwork,
    // only scaled down.
    const float vs[4] = {0, t / h, 1 - b / h, 1};
    std::vector<DrawVertex> vertices;
    // Row 0 is the top. ys falls as the row grows, so ys[row + 1] is the lower edge of each cell.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            AddQuad(vertices, toCanvas, {xs[col], ys[row + 1]}, {xs[col + 1], ys[row]}, {us[col], vs[row]},
                    {us[col + 1], vs[row + 1]}, tint);
    renderer.DrawTriangles(vertices, sprite_.get());
}

void Image::DrawRadial(Renderer& renderer, const Affine& toCanvas, const Rect& rect, const Color& tint) {
    const float f = std::clamp(fillAmount, 0.0f, 1.0f);
    if (f <= 0) return;
    const Vec2 c = rect.Center();
    // The full diagonal is longer than either half side, so where a direction component is zero
    // the other axis decides the distance.
    const float radius = std::sqrt(rect.width * rect.width + rect.height * rect.height);
    // A full turn uses 64 steps and a half turn 32, so partial sweeps stay about as fine as full
    // ones.
    const int segments = std::max(1, static_cast<int>(std::ceil(64 * f)));
    auto pointAt = [&](float turn) {
        // A turn of 0 points straight up; a clockwise quarter turn brings the angle to 0, pointing
        // right.
        const float angle = 3.14159265f / 2 + (fillClockwise ? -1.0f : 1.0f) * turn * 2 * 3.14159265f;
        Vec2 dir{std::cos(angle), std::sin(angle)};
        // Clip the ray to the rectangle so the sweep fills it corner to corner.
        const float kx = dir.x != 0 ? (rect.width / 2) / std::fabs(dir.x) : radius;
        const float ky = dir.y != 0 ? (rect.height / 2) / std::fabs(dir.y) : radius;
        // The nearer edge wins: at 45 degrees in a 200 × 100 rectangle the distances are about 141
        // and 71, so the point is 50 right and 50 up, on the top edge.
        const float k = std::min(kx, ky);
        return Vec2{c.x + dir.x * k, c.y + dir.y * k};
    };
    auto uvOf = [&](Vec2 p) { return Vec2{(p.x - rect.x) / rect.width, 1 - (p.y - rect.y) / rect.height}; };
    std::vector<DrawVertex> vertices;
    // Each step is a triangle from the centre to two neighbouring edge points; the end of one is
    // the start of the next, leaving no gaps.
    for (int i = 0; i < segments; ++i) {
        const Vec2 a = pointAt(f * i / segments), b = pointAt(f * (i + 1) / segments);
        vertices.push_back({toCanvas.Apply(c), uvOf(c), tint});
        vertices.push_back({toCanvas.Apply(a), uvOf(a), tint});
        vertices.push_back({toCanvas.Apply(b), uvOf(b), tint});
    }
    renderer.DrawTriangles(vertices, sprite_.get());
}

}  // namespace Engine
