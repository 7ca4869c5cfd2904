#pragma once
#include <map>
#include <memory>
#include <string>

namespace Engine {
class Sprite;
}
class CategoryData;

// The category icons of the data folder's icon set, decoded once per run and
// shared by every tile. A category without an icon file gets nothing (logged
// once), and its tile shows no icon.
class CategoryIcons {
public:
    static std::shared_ptr<Engine::Sprite> For(const CategoryData& category);
    // Forgets every decoded icon (after the icon set changed on disk).
    static void Clear();

private:
    static std::map<std::string, std::shared_ptr<Engine::Sprite>>& Decoded();
};
