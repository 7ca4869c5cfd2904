/*
 * Reparents an open dialog and remembers its old parent weakly, so a parent destroyed meanwhile is
 * not kept alive and Lower does nothing.
 */
#include "shell/ModalRaise.h"

#include "engine/scene/Node.h"

Engine::Node* ModalRaise::Layer = nullptr;

void ModalRaise::Raise(Engine::Node& dialog) {
    Engine::Node* parent = dialog.Parent();
    // A dialog already in the layer is left alone, otherwise the layer itself would be remembered
    // as its home.
    if (!Layer || !parent || parent == Layer) return;
    home_ = parent->weak_from_this();
    Layer->AddChild(dialog.shared_from_this());
}

void ModalRaise::Lower(Engine::Node& dialog) {
    auto home = home_.lock();
    home_.reset();
    if (!home || dialog.Parent() == home.get()) return;
    home->AddChild(dialog.shared_from_this());
}
