// Fuzzes the remote dialog parser with any text. A parsed dialog's texts are
// highlighted as the dialog view does; with the highlight tags taken out
// again, each text must come back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/log/Debug.h"
#include "offers/CustomDialogManager.h"
#include "offers/ModulerCustomDialog.h"

namespace {
std::string WithoutTags(std::string text) {
    for (const std::string tag : {"<color=#E41A6C>", "</color>"})
        for (size_t at; (at = text.find(tag)) != std::string::npos;) text.erase(at, tag.size());
    return text;
}

void CheckHighlight(const CustomDialog::Label& label) {
    const std::string shown = ModulerCustomDialog::ColorText(label.text, label.customColor, label.customString);
    if (label.customColor.empty() && shown != label.text) std::abort();
    // Texts holding "<" are left out: there a tag taken out could not be told from the text.
    if (label.text.find('<') == std::string::npos && WithoutTags(shown) != label.text)
        std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Debug::Active = false;  // every rejected payload is logged
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto dialog = CustomDialogManager::ParseJSON(text);
    if (!dialog) return 0;
    CheckHighlight(dialog->header);
    CheckHighlight(dialog->subText);
    if (dialog->id().empty() || dialog->idStr().empty()) std::abort();
    return 0;
}
