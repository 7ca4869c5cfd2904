#pragma once

// A store row that decides for itself whether and how it is offered; the
// store panel asks every row each time it opens.
class IButtonStatus {
public:
    virtual ~IButtonStatus() = default;
    virtual void UpdateStatus() = 0;
};
