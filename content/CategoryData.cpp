/*
 * Derives a category's picture paths and counter ids from its Key, and converts categories to and
 * from JSON. Pictures are requested from ImageLoader on each call, and the counters live in the
 * preference store, not in the object. Copies with the same Key therefore share their stars and
 * chests. The JSON library calls to_json and from_json whenever a list is written or read.
 */
#include "content/CategoryData.h"

#include <filesystem>

#include "content/ImageLoader.h"
#include "content/JsonMember.h"
#include "engine/files/DataFolder.h"
#include "foundation/prefs/NativeData.h"
#include "foundation/session/Constants.h"

namespace {
// The starting sizes the screens ask for; the loaded picture takes its real size.
constexpr ImageLoader::Dimension IconSize{150, 150};
constexpr ImageLoader::Dimension BackgroundSize{1, 2};
constexpr ImageLoader::Dimension LogoSize{4000, 4000};
constexpr const char* BuiltInEventBackground = "Textures/bg/event_bg";
}  // namespace

// Key goes into the path as it stands, so it must be a plain file name; CategoryListReader drops
// list entries where it is not.
std::string CategoryData::ContentFolder() const { return Constants::CategoryRemoteAssetPath() + "/" + Key; }

std::shared_ptr<Engine::Bitmap> CategoryData::Icon() const {
    return ImageLoader::GetSpriteFromPath(Engine::DataFolder::Path().string() + "/icons/" + Key + ".png", IconSize);
}

std::shared_ptr<Engine::Bitmap> CategoryData::BgColor() const {
    if (HasBgColor()) return ImageLoader::GetSpriteFromPath(ContentFolder() + "/bg_color.png", BackgroundSize);
    return ImageLoader::GetSpriteFromResource(BuiltInEventBackground);
}

// The error_code overload keeps a failed file query from throwing. It then reads as no file, and
// BgColor uses the built-in picture.
bool CategoryData::HasBgColor() const {
    std::error_code ignored;
    return std::filesystem::exists(ContentFolder() + "/bg_color.png", ignored);
}

std::shared_ptr<Engine::Bitmap> CategoryData::BgIcon() const {
    return ImageLoader::GetSpriteFromPath(ContentFolder() + "/logo.png", LogoSize);
}

int CategoryData::StarsCount() const {
    return NativeData::Instance().GetKey<int>(PrefKeys::CATEGORY_STARS_COUNT, Key, 0);
}

// Changes no field, so calling it on a copy, as CategoryManager's reset does, still resets the
// category.
void CategoryData::StarsCount(int value) { NativeData::Instance().SetKey(PrefKeys::CATEGORY_STARS_COUNT, Key, value); }

int CategoryData::ChestCount() const {
    return NativeData::Instance().GetKey<int>(PrefKeys::CATEGORY_CHEST_COUNT, Key, 0);
}

void CategoryData::ChestCount(int value) { NativeData::Instance().SetKey(PrefKeys::CATEGORY_CHEST_COUNT, Key, value); }

void to_json(nlohmann::ordered_json& json, const CategoryData& category) {
    // ordered_json keeps insertion order, so this list sets the member order in the file. A new
    // field must be added here and in from_json, or it is lost when a list is read and rewritten.
    json = nlohmann::ordered_json{
        {"Index", category.Index},
        {"Name", category.Name},
        {"Key", category.Key},
        {"DisplayName", category.DisplayName},
        {"AvailableLevel", category.AvailableLevel},
        {"UnlockLevel", category.UnlockLevel},
        {"PassReward", category.PassReward},
        {"WeekEndEvent", category.WeekEndEvent},
        {"ViewDisabled", category.ViewDisabled},
        {"Remote", category.Remote},
        {"SpecificDateRun", category.SpecificDateRun},
        {"Repeat", category.Repeat},
        {"Release", category.Release},
        {"Version", category.Version},
        {"RemainingPuzzleCount", category.RemainingPuzzleCount},
    };
}

void from_json(const nlohmann::ordered_json& json, CategoryData& category) {
    if (!json.is_object()) throw nlohmann::ordered_json::type_error::create(302, "a category is not an object", &json);
    // Fields are assigned one by one, so a wrong type further down throws with the category half
    // filled.
    category.Index = JsonMember::Int32(json, "Index");
    category.Name = JsonMember::Text(json, "Name");
    category.Key = JsonMember::Text(json, "Key");
    category.DisplayName = JsonMember::Text(json, "DisplayName");
    category.AvailableLevel = JsonMember::Int32(json, "AvailableLevel");
    category.UnlockLevel = JsonMember::Int32(json, "UnlockLevel");
    category.PassReward = JsonMember::Bool(json, "PassReward");
    category.WeekEndEvent = JsonMember::Bool(json, "WeekEndEvent");
    category.ViewDisabled = JsonMember::Bool(json, "ViewDisabled");
    category.Remote = JsonMember::Bool(json, "Remote");
    category.SpecificDateRun = JsonMember::Text(json, "SpecificDateRun");
    category.Repeat = JsonMember::Bool(json, "Repeat");
    category.Release = JsonMember::Bool(json, "Release");
    category.Version = JsonMember::Int32(json, "Version");
    // Set, not read: a list saved with a count of 37 comes back with 0.
    category.RemainingPuzzleCount = 0;
}
