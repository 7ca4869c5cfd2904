#include "play/TopBarTimer.h"

#include "economy/TopBarPanel.h"
#include "foundation/presets/PresetDataSO.h"
#include "play/TickTimer.h"
#include "shell/GameManager.h"

namespace {
// Keeps the bar's timer field in step with the countdown for as long as the
// bar holds it: subscribed when made, unsubscribed when the bar goes.
class TimerFieldWriter : public Engine::Node {
public:
    TimerFieldWriter(TopBarPanel& bar, TickTimer& timer) : Engine::Node("TimerFieldWriter") {
        sizeDelta = {0, 0};
        auto write = [&bar, &timer] { bar.FormatTime(timer.Value()); };
        startId_ = TickTimer::OnStart.Add(write);
        tickId_ = TickTimer::OnTick.Add(write);
        completeId_ = TickTimer::OnComplete.Add(write);
    }
    ~TimerFieldWriter() override {
        TickTimer::OnStart.Remove(startId_);
        TickTimer::OnTick.Remove(tickId_);
        TickTimer::OnComplete.Remove(completeId_);
    }

private:
    int startId_ = 0, tickId_ = 0, completeId_ = 0;
};
}  // namespace

TickTimer& TopBarTimer::Of(TopBarPanel& bar) {
    if (auto* existing = dynamic_cast<TickTimer*>(bar.FindChild("TickTimer"))) return *existing;
    auto timer = bar.AddNew<TickTimer>();
    timer->Init(bar.TimerPuzzlePreset ? bar.TimerPuzzlePreset->Value : 20, 1, 1);
    bar.AddNew<TimerFieldWriter>(bar, *timer);
    return *timer;
}

TickTimer* TopBarTimer::Current() {
    auto* game = GameManager::Instance();
    if (!game || !game->TopBarPanel) return nullptr;
    return &Of(*game->TopBarPanel);
}
