/*
 * Plays parsed script commands against the live game. Each Step first carries on a drag or wait
 * left from an earlier frame; otherwise it executes commands until one has to wait, the script
 * fails or the list ends. Execute finds nodes through Resolve, checks that a finger could reach
 * them and sends pointer events through the InputDispatcher. A failure, a quit and a normal end
 * each set done_, after which Step does nothing, and hand an exit code to the finish callback if
 * one is set.
 */
#include "engine/script/ScriptDriver.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/app/App.h"
#include "engine/app/TextContrast.h"
#include "engine/core/IsoTime.h"
#include "engine/files/PathCheck.h"
#include "engine/input/InputDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Button.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "engine/system/Reachability.h"
#include "engine/time/Clock.h"

namespace Engine {

namespace {
// Searches depth first, testing the node itself before its children, so the first match in child
// order wins. A null node gives null, which lets callers pass a failed Resolve straight in.
template <typename T>
T* FindCarried(Node* node) {
    if (!node) return nullptr;
    if (auto* self = dynamic_cast<T*>(node)) return self;
    for (const auto& child : node->Children())
        if (auto* found = FindCarried<T>(child.get())) return found;
    return nullptr;
}
// Step moves a drag by one of these parts per frame: a drag of 120 units moves 10 units in each of
// 12 frames.
constexpr int DragFrames = 12;

// The path of names from below the canvas root down to the node.
std::string PathOf(const Node* node) {
    std::string path;
    // Names are put in front while climbing. The loop stops at the node without a parent, so the
    // root's own name is left out: Play inside Menu under the root gives "Menu/Play".
    for (; node && node->Parent(); node = node->Parent()) path = node->Name() + (path.empty() ? "" : "/" + path);
    return path;
}

std::string PointText(Vec2 point) {
    // Rounds to the nearest unit where a plain cast would cut off the fraction: 99.6 prints as
    // 100.
    return "(" + std::to_string(static_cast<int>(std::lround(point.x))) + ", " +
           std::to_string(static_cast<int>(std::lround(point.y))) + ")";
}

// Whether `node` is `of` or lies inside it.
bool IsWithin(const Node* node, const Node* of) {
    for (; node; node = node->Parent())
        if (node == of) return true;
    return false;
}
}  // namespace

// Why a player's finger could not press `target` at its centre: the centre
// lies outside the visible canvas, or another node that takes the pointer
// is on top there. Empty when a press would reach it (or a node holding it,
// as a label's press reaches its button).
std::string ScriptDriver::UnreachableReason(const Node& target) const {
    const Vec2 at = target.CanvasCenter();
    // Canvas coordinates have their origin in the middle, so the visible range runs from minus
    // half to plus half on each axis; a centre exactly on the edge still counts as visible.
    const float halfWidth = Renderer::CanvasWidth / 2.0f, halfHeight = Renderer::CanvasHeight / 2.0f;
    if (std::abs(at.x) > halfWidth || std::abs(at.y) > halfHeight) return "its centre " + PointText(at) + " is off screen";
    const auto hit = InputDispatcher::Instance().HitTest(at);
    // The check runs both ways: the hit may be a part of the target, or the target may be a label
    // inside the button that was hit. No hit at all also passes, as nothing covers the point.
    if (!hit || IsWithin(hit.get(), &target) || IsWithin(&target, hit.get())) return "";
    return "covered at " + PointText(at) + " by " + PathOf(hit.get());
}

bool ScriptDriver::Load(const std::string& path, std::string& error) {
    std::string text, why;
    if (!PathCheck::ReadRegularFile(path, 16u << 20, text, why)) {
        error = "cannot read the script file " + why;
        return false;
    }
    std::vector<ScriptCommand> commands;
    // Parsing goes into a local list, so a script with a bad line leaves the commands loaded
    // before as they were.
    if (!ScriptParser::Parse(text, path, commands, error)) return false;
    LoadCommands(std::move(commands), path);
    return true;
}

void ScriptDriver::LoadCommands(std::vector<ScriptCommand> commands, std::string fileName) {
    commands_ = std::move(commands);
    fileName_ = std::move(fileName);
    next_ = 0;
    waitLeft_ = 0;
    done_ = false;
    failure_.clear();
}

// The first name of a path is looked for anywhere in the tree (breadth
// first), so scripts name scenes, dialogs and the top bar without the layers
// that hold them; the rest of the path goes down from there.
Node* ScriptDriver::Resolve(const std::string& path) const {
    const auto& root = App::Instance().Root();
    if (!root || path.empty()) return nullptr;
    const size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    std::vector<Node*> level{root.get()};
    Node* start = nullptr;
    // Each round looks at the children of one whole level before going deeper, so the shallowest
    // match wins and, at equal depth, the first in tree order. The root itself is not compared.
    while (!level.empty() && !start) {
        std::vector<Node*> next;
        for (Node* node : level) {
            for (const auto& child : node->Children()) {
                if (child->Name() == first) {
                    start = child.get();
                    break;
                }
                next.push_back(child.get());
            }
            if (start) break;
        }
        level = std::move(next);
    }
    // Just the first match is followed: for "Shop/Buy", if the Shop found has no Buy, another Shop
    // elsewhere is not tried.
    if (!start || slash == std::string::npos) return start;
    return start->Find(path.substr(slash + 1));
}

void ScriptDriver::Fail(const ScriptCommand& command, const std::string& expected, const std::string& found) {
    failure_ = fileName_ + ":" + std::to_string(command.lineNumber) + ": " + command.line + "\n  expected: " +
               expected + "\n  found:    " + found;
    std::fprintf(stderr, "script failed at %s\n", failure_.c_str());
    // Set before finish runs, and it is what stops the loop in Step, even when Execute returns
    // true after a failed expectation.
    done_ = true;
    if (finish) finish(1);
}

void ScriptDriver::Step(float deltaSeconds) {
    if (done_) return;
    auto& input = InputDispatcher::Instance();
    // A drag takes whole frames for itself: one move per call, with the release in the same frame
    // as the last move. The next command starts in a later frame, once the game has seen the
    // release.
    if (dragFramesLeft_ > 0) {
        dragPosition_ += dragStep_;
        input.PointerMove(dragPosition_);
        if (--dragFramesLeft_ == 0) input.PointerUp(dragPosition_);
        return;
    }
    if (waitLeft_ > 0) {
        waitLeft_ -= deltaSeconds;
        // The small tolerance keeps a rounding remainder from costing an extra frame. Time beyond
        // the wait is dropped: a wait of 0.1 with frames of 0.08 ends in the second frame, and the
        // surplus 0.06 does not shorten a later wait.
        if (waitLeft_ > 1e-9) return;
        waitLeft_ = 0;
    }
    // Commands that need no waiting run together in one frame. next_ moves on before Execute, so a
    // command that returns false is not run again.
    while (next_ < commands_.size() && !done_) {
        const ScriptCommand& command = commands_[next_++];
        if (!Execute(command)) return;  // the command waits for later frames
    }
    // Reached when the last command needed no frames, or after its wait or drag has run out. An
    // empty script finishes with status 0 on its first Step.
    if (!done_ && next_ >= commands_.size() && waitLeft_ <= 0 && dragFramesLeft_ == 0) {
        done_ = true;
        if (finish) finish(0);
    }
}

// Runs one command; false when the following commands must wait for frames.
bool ScriptDriver::Execute(const ScriptCommand& c) {
    using Kind = ScriptCommand::Kind;
    auto& input = InputDispatcher::Instance();
    switch (c.kind) {
        case Kind::Wait:
            waitLeft_ = c.seconds;
            // A wait of zero lets the next command run in the same frame.
            return c.seconds <= 0;
        case Kind::Tap: {
            Node* node = Resolve(c.path);
            if (!node) {
                Fail(c, "a node at " + c.path, "no such node");
                return false;
            }
            // A path may name a panel that holds a button; the first button inside it is then
            // tapped. Without one, the node itself is the target.
            Node* target = FindCarried<Button>(node);
            if (!target) target = node;
            if (!target->ActiveInHierarchy()) {
                Fail(c, c.path + " shown on screen", "it is switched off");
                return false;
            }
            if (const std::string why = UnreachableReason(*target); !why.empty()) {
                Fail(c, c.path + " within a finger's reach", why);
                return false;
            }
            // Read once, so press and release land on the same point even if the press moves the
            // node.
            const Vec2 at = target->CanvasCenter();
            input.PointerDown(at);
            input.PointerUp(at);
            return true;
        }
        case Kind::Drag: {
            Node* node = Resolve(c.path);
            if (!node || !node->ActiveInHierarchy()) {
                Fail(c, "a shown node at " + c.path, node ? "it is switched off" : "no such node");
                return false;
            }
            if (const std::string why = UnreachableReason(*node); !why.empty()) {
                Fail(c, c.path + " within a finger's reach", why);
                return false;
            }
            // Just the press happens here; returning false hands the moves and the release to the
            // following Steps.
            dragPosition_ = node->CanvasCenter();
            dragStep_ = Vec2{c.dx, c.dy} / static_cast<float>(DragFrames);
            dragFramesLeft_ = DragFrames;
            input.PointerDown(dragPosition_);
            return false;
        }
        case Kind::ExpectScene: {
            const std::string found = currentSceneName ? currentSceneName() : "";
            if (found != c.path) Fail(c, "scene " + c.path, "scene " + (found.empty() ? "(none)" : found));
            return true;
        }
        case Kind::ExpectText: {
            Node* node = Resolve(c.path);
            auto* text = FindCarried<Text>(node);
            if (!text) {
                Fail(c, "a text at " + c.path, node ? "a node without text" : "no such node");
                return true;
            }
            if (text->PlainText() != c.text) Fail(c, "\"" + c.text + "\"", "\"" + text->PlainText() + "\"");
            return true;
        }
        case Kind::ExpectActive: {
            Node* node = Resolve(c.path);
            // A missing node counts as hidden, so expecting false passes for a path that does not
            // exist.
            const bool active = node && node->ActiveInHierarchy();
            if (active != c.flag)
                Fail(c, c.path + (c.flag ? " shown" : " hidden"),
                     node ? (active ? "shown" : "hidden") : "no such node");
            return true;
        }
        case Kind::SetNow:
            // The dereference relies on ScriptParser having refused times that IsoTime cannot
            // parse; commands given directly to LoadCommands must keep that rule too.
            Clock::Instance().SetUtcNow(*IsoTime::Parse(c.path));
            return true;
        case Kind::Offline:
            Reachability::SetForcedOffline(c.flag);
            return true;
        case Kind::Screenshot: {
            std::string error;
            // Without a screenshot callback the command fails with an empty "found" text.
            if (!screenshot || !screenshot(c.path, error)) Fail(c, "a screenshot written to " + c.path, error);
            return true;
        }
        case Kind::Contrast:
            // Prints the failing texts and the worst one; a report, not an expectation.
            std::fputs(TextContrast::Report(TextContrast::MeasureAll(App::Instance())).c_str(), stdout);
            std::fflush(stdout);
            return true;
        case Kind::Quit:
            done_ = true;
            if (finish) finish(0);
            return false;
    }
    return true;
}

}  // namespace Engine
