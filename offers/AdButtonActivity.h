#pragma once
#include <functional>
#include <string>

namespace Engine {
class Button;
}

// Puts a rewarded video behind a button: a tap plays a video for
// PlacementId; OnSuccess runs when it pays, OnFail when none was ready or
// the video closed (the screen gives itself back there).
class AdButtonActivity {
public:
    explicit AdButtonActivity(Engine::Button& button, std::string placementId = "FREE_GEMS");

    void OnClick();

    std::string PlacementId;
    std::function<void()> OnSuccess;
    std::function<void()> OnFail;

private:
    Engine::Button* _button;
};
