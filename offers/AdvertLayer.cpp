/*
 * Creates the house-ad panel under a full-size node and passes frame time to the advert manager
 * while one exists.
 */
#include "offers/AdvertLayer.h"

#include "offers/AdvertManager.h"
#include "offers/HouseAdPanel.h"

AdvertLayer::AdvertLayer() : Engine::Node("AdvertLayer") {
    StretchToParent();
    Panel = AddNew<HouseAdPanel>().get();
}

void AdvertLayer::Update(float deltaSeconds) {
    if (AdvertManager::Instance) AdvertManager::Instance->Update(deltaSeconds);
}
