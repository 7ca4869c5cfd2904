#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/image/Bitmap.h"

// One trivia category as the category lists describe it, with the pictures
// and progress counters derived from it. Fields are in declaration order; all
// but RemainingPuzzleCount are read from the list files under their own names.
class CategoryData {
public:
    int32_t Index = 0;
    std::string Name;
    std::string Key;
    std::string DisplayName;
    int32_t AvailableLevel = 0;
    int32_t UnlockLevel = 0;
    bool PassReward = false;
    bool WeekEndEvent = false;
    bool ViewDisabled = false;
    bool Remote = false;
    std::string SpecificDateRun;
    bool Repeat = false;
    bool Release = false;
    int32_t Version = 0;
    // Filled at run time with the number of questions not yet asked.
    int32_t RemainingPuzzleCount = 0;

    // The category icon: data folder + "/icons/" + Key + ".png" (150 × 150).
    std::shared_ptr<Engine::Bitmap> Icon() const;
    // The background: content folder + "/" + Key + "/bg_color.png", or the
    // built-in "Textures/bg/event_bg" when the category has none.
    std::shared_ptr<Engine::Bitmap> BgColor() const;
    // Whether the category's own bg_color.png exists.
    bool HasBgColor() const;
    // The large event logo: content folder + "/" + Key + "/logo.png"; absent
    // when the file is missing.
    std::shared_ptr<Engine::Bitmap> BgIcon() const;

    // Stars earned in this category (preference CATEGORY_STARS_COUNT with id
    // Key, default 0); read, and write.
    int StarsCount() const;
    void StarsCount(int value);
    // Chests earned in this category (CATEGORY_CHEST_COUNT with id Key).
    int ChestCount() const;
    void ChestCount(int value);

    // The category's content folder: content folder + "/" + Key.
    std::string ContentFolder() const;

    bool operator==(const CategoryData&) const = default;
};

// All fields in declaration order (the list files the game writes).
void to_json(nlohmann::ordered_json& json, const CategoryData& category);
// The list members; a missing member reads as 0, empty text or false, and
// RemainingPuzzleCount is never read. Raises type_error on a wrong type.
void from_json(const nlohmann::ordered_json& json, CategoryData& category);
