/*
 * Runs one reward picture through a tween sequence and reports its end through a callback.
 * AppearAndMoveTo ends any earlier flight, picks the picture, converts both points and starts the
 * sequence, whose completion leads to Arrive. The members flight_ and arrival_ describe the
 * running flight and are cleared together: Arrive runs the callback itself, while CutShort hands
 * it to its caller.
 */
#include "economy/EarnItem.h"

#include <string>
#include <utility>

#include "economy/WorldSpace.h"
#include "engine/core/Log.h"
#include "engine/scene/Image.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace {
const std::array<const char*, EarnItem::KindCount> KindSprites = {"Textures/UI/star", "Textures/UI/coin",
                                                                  "Textures/UI/gem"};
constexpr float ArrivalScale = 0.5f;
}  // namespace

EarnItem::EarnItem() : Engine::Node("EarnItem") {
    sizeDelta = {ItemSize, ItemSize};
    for (int kind = 0; kind < KindCount; ++kind) {
        auto picture = AddNew<Engine::Image>(std::string("Item") + std::to_string(kind));
        picture->SetSprite(KindSprites[kind]);
        picture->hideWithoutSprite = true;
        picture->preserveAspect = true;
        picture->StretchToParent();
        Items[kind] = picture.get();
    }
    // Being inactive marks the item as idle; EarnItemManager::ShowWithText picks its items by this
    // state.
    SetActive(false);
}

std::function<void()> EarnItem::CutShort() {
    if (flight_) flight_->Kill();
    flight_.reset();
    SetActive(false);
    // The exchange empties arrival_ as it hands the callback over, so the same callback cannot run
    // a second time from Arrive.
    return std::exchange(arrival_, nullptr);
}

void EarnItem::Arrive() {
    flight_.reset();
    SetActive(false);
    // By now the item is hidden and has no flight, so the callback may start a new flight on this
    // same item without having it cleared afterwards.
    if (auto callback = std::exchange(arrival_, nullptr)) callback();
}

void EarnItem::AppearAndMoveTo(int index, Engine::Vec2 startPos, Engine::Vec2 targetPosition,
                               std::function<void()> callback, float startAlpha) {
    if (auto previous = CutShort()) previous();
    if (!IsKind(index)) {
        Engine::Log::Error("EarnItem kind " + std::to_string(index) + " does not exist (0 star, 1 coin, 2 gem)");
        // An unknown kind still counts as arrived, so a caller that is counting arrivals reaches
        // its total.
        if (callback) callback();
        return;
    }
    Engine::Image* picture = Items[index];
    for (auto* item : Items) item->SetActive(item == picture);
    picture->color = {1, 1, 1, startAlpha};
    scale = {0, 0};
    // The tweens work in anchored coordinates, so both world points are converted once, before the
    // flight starts.
    const Engine::Vec2 from = Parent() ? WorldSpace::AnchoredPositionIn(*Parent(), startPos) : WorldSpace::ToCanvas(startPos);
    const Engine::Vec2 to =
        Parent() ? WorldSpace::AnchoredPositionIn(*Parent(), targetPosition) : WorldSpace::ToCanvas(targetPosition);
    anchoredPosition = from;
    SetActive(true);
    arrival_ = std::move(callback);

    const float appear = Durations.DrawAppear();
    const float move = Durations.DrawMove();
    // The item owns the sequence through flight_, so a strong pointer captured in the tweens would
    // form a cycle and keep the item alive.
    std::weak_ptr<EarnItem> self = std::static_pointer_cast<EarnItem>(shared_from_this());
    std::weak_ptr<Engine::Image> weakPicture = std::static_pointer_cast<Engine::Image>(picture->shared_from_this());
    auto setScale = [self](float s) {
        if (auto item = self.lock()) item->scale = {s, s};
    };

    auto popUp = Engine::Tween::Value<float>(0.0f, 1.0f, appear, setScale)->SetEase(Engine::Ease::InOutBack);
    auto fly = Engine::Tween::Value<Engine::Vec2>(from, to, move,
                                                  [self](Engine::Vec2 p) {
                                                      if (auto item = self.lock()) item->anchoredPosition = p;
                                                  })
                   ->SetEase(Engine::Ease::InOutQuad);
    auto shrink = Engine::Tween::Value<float>(1.0f, ArrivalScale, move, setScale)->SetEase(Engine::Ease::InOutQuad);
    auto fade = Engine::Tween::Value<float>(startAlpha, 0.0f, move, [weakPicture](float a) {
        if (auto p = weakPicture.lock()) p->color.a = a;
    });

    flight_ = Engine::Sequence::Create();
    // The move, shrink and fade run together after the pop-up and share one duration. With 0.7
    // drawn for appearing and 0.9 for moving, Arrive is called after 1.6 seconds. The link ties
    // the sequence to the node's lifetime.
    flight_->Append(popUp)->Append(fly)->Join(shrink)->Join(fade)->SetLink(LifetimeToken())->OnComplete([self] {
        if (auto item = self.lock()) item->Arrive();
    });
}
