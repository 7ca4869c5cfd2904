#pragma once
#include <memory>

namespace Engine {
class Node;
}  // namespace Engine

// Keeps an open dialog above the scenes and the top bar, so its dim covers
// the whole screen. A dialog built inside a scene is moved up into the modal
// layer while it is open and back into its scene when it has closed, so the
// rest of the time it keeps its place (and its scene's visibility) there.
// Without a modal layer (a dialog tested on its own) nothing moves.
class ModalRaise {
public:
    // The layer open dialogs are drawn in; set while the game's world exists.
    static Engine::Node* Layer;

    // Moves `dialog` into the modal layer, remembering where it came from.
    void Raise(Engine::Node& dialog);
    // Puts a raised `dialog` back where it came from.
    void Lower(Engine::Node& dialog);

private:
    std::weak_ptr<Engine::Node> home_;
};
