#include "events/EventScene.h"

#include "shell/GameManager.h"
#include "shell/Widgets.h"

EventScene::EventScene() : Transitionable("EventScene") {
    AddBackground("Textures/bg/event_bg");
    AddTitle("Title", "Weekend Event", 640);
    Widgets::IconButton(*this, "HomeButton", "Textures/UI/home", {0, -820}, 130,
                        [] { GameManager::Instance()->ShowHome(false); });
}


void EventScene::Load(Transitionable* origin, bool next) {
    FromScene = origin;
    (void)next;
}
