#pragma once

// One item of the unlocked-reward carousel: it appears in front, leaves,
// moves between the three places (left, centre, right) and claims what it
// holds when tapped.
class IUnlockable {
public:
    virtual ~IUnlockable() = default;
    virtual void Appear() = 0;
    virtual void Disappear() = 0;
    virtual void MoveCenterToLeft() = 0;
    virtual void MoveLeftToRight() = 0;
    virtual void MoveRightToCenter() = 0;
    virtual void ClaimReward() = 0;
};
