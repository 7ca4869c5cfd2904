/*
 * Builds a dimmed, tap-blocking overlay with a panel on it, switched off at first, and opens and
 * closes the pair through one shared motion.
 */
#include "offers/CustomBaseDialog.h"

#include "engine/scene/Image.h"
#include "shell/Style.h"
#include "shell/Widgets.h"

CustomBaseDialog::CustomBaseDialog(std::string name, Engine::Vec2 panelSize) : Engine::Node(std::move(name)) {
    StretchToParent();
    auto overlay = AddNew<Engine::Image>("Overlay");
    overlay->StretchToParent();
    overlay->color = Style::DialogDimClear;
    overlay->blocksPointer = true;
    Overlay = overlay.get();
    Content = Widgets::DialogPanel(*this, panelSize).get();
    SetActive(false);
}

void CustomBaseDialog::Show() {
    closing_ = false;
    SetAsLastSibling();
    SetActive(true);
    motion_.In(*Overlay, *Content, 0.5f);
}

void CustomBaseDialog::Hide() {
    // A second Hide during the closing motion is ignored, so the motion is not started twice.
    if (!ActiveSelf() || closing_) return;
    closing_ = true;
    // The motion's end may come after the dialog is destroyed; the weak pointer makes the callback
    // do nothing then.
    std::weak_ptr<Engine::Node> weak = weak_from_this();
    motion_.Out(*Overlay, *Content, [weak] {
        if (auto self = std::static_pointer_cast<CustomBaseDialog>(weak.lock())) {
            self->SetActive(false);
            self->closing_ = false;
        }
    });
}
