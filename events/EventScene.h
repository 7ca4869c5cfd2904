#pragma once
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "content/CategoryData.h"
#include "content/EventBgImageData.h"
#include "shell/Transitionable.h"

namespace Engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace Engine
class EventProgress;
class GemPriceButton;
struct PresetDataSO;

// The weekend event screen: the event's background, logo, title and time
// left, the progress bar over the event's levels with its three reward
// chests, the play controls (priced when opened from the home screen, free
// after an event level or from the level selection) and the claim of a
// reached reward. Every level played from here is an event level.
class EventScene : public Transitionable {
public:
    using Time = std::chrono::system_clock::time_point;

    EventScene();

    // Builds the screen for an arrival from `from`; `isNextLevel` when it
    // follows an event level or comes from the level selection.
    void Load(Transitionable* from, bool isNextLevel);
    // Loads the event category and its questions once per run and sets the bar up.
    void LoadPuzzleData();
    // Writes the time left of the event.
    void UpdateTimer();
    // The free play control after an event level, the priced one otherwise;
    // neither when no event level can start now.
    void ButtonUpdate();
    // Marks a step reached at exactly its level and shows the claim of the
    // first waiting step (hiding play), or the opened chests of claimed ones.
    void RewardStepCompleteCheck();
    // The title or "Event Complete!", and the logo (or the tinted icon).
    void EventCompleteCheck();
    // The category's background picture.
    void UpdateBg();
    // A play control was paid (or is free): starts an event level.
    void OnEmojiEventClickSuccess();
    // The free play control.
    void OnPlay();
    // The claim control: pays the waiting step, then flies its coins and gems.
    void OnEventReward();

    // The time left text at `utcNow` for an event that ends at `end` on the
    // event clock (UTC - 4 hours): "2D 13H 30M".
    static std::string TimeLeftText(Time end, Time utcNow);

    ::EventProgress* EventProgress = nullptr;
    GemPriceButton* PlayCostButton = nullptr;
    Engine::Button* PlayButton = nullptr;
    Engine::Button* ClaimButton = nullptr;
    Engine::Button* BackButton = nullptr;
    Engine::Image* IconImage = nullptr;
    Engine::Image* IconFullImage = nullptr;
    Engine::Text* ExpireTimeLabel = nullptr;
    Engine::Text* InfoLabel = nullptr;
    Engine::Image* BackgroundImage = nullptr;
    PresetDataSO* PlayCostPreset = nullptr;
    // The built-in logo layouts, read on the first load.
    std::string BgImageDataFile = "Data/Events/event_bg_image_data";
    // The scene the event screen was opened from (home or level select).
    Transitionable* FromScene = nullptr;

    const std::optional<CategoryData>& Category() const { return _categoryData; }
    int PuzzleCount() const { return _puzzleCount; }
    bool IsNextLevel() const { return _nextLevel; }

private:
    // Reads the logo layouts from BgImageDataFile (once); a missing or
    // damaged file is logged and leaves none.
    void ReadLayouts();
    // Whether an event level can start now (content present, five unplayed questions).
    bool CanStartLevel() const;
    // After the flights: the controls and the top bar show the paid reward.
    void AfterReward();

    std::optional<CategoryData> _categoryData;
    int _puzzleCount = 0;
    bool _nextLevel = false;
    bool layoutsRead_ = false;
    std::map<int, EventBgImageData> _eventBgImageDataDic;
    std::shared_ptr<Engine::Sprite> logo_;
    std::shared_ptr<Engine::Sprite> icon_;
    std::shared_ptr<Engine::Sprite> background_;
    bool flying_ = false;
};
