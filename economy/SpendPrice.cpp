/*
 * Guards the price lookup of spend buttons: a missing or negative preset is logged and becomes 0,
 * which SpendButtonActivity treats as a purchase without payment.
 */
#include "economy/SpendPrice.h"

#include <string>

#include "engine/core/Log.h"
#include "foundation/presets/PresetDataSO.h"

int SpendPrice::Read(const PresetDataSO* preset) {
    if (!preset) {
        Engine::Log::Error("A spend button has no price preset; it is read as free");
        return 0;
    }
    if (preset->Value < 0) {
        Engine::Log::Error("The price preset " + preset->Name + " holds " + std::to_string(preset->Value) +
                           "; a negative price is read as free");
        return 0;
    }
    return preset->Value;
}
