#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/script/ScriptCommand.h"

namespace Engine {

class Node;

// Plays a test script against the running game, one frame at a time, through
// the same pointer input a player uses. A failed expectation prints the
// script line, what was expected and what was found, and ends the program
// with status 1; the end of the script ends a headless run with status 0.
// A tap or drag reaches only what a finger could: it fails, naming the node,
// when the node's centre is off screen or another input-taking node covers it.
class ScriptDriver {
public:
    // Loads and parses the file; false with `error` when it is missing or a
    // line does not parse.
    bool Load(const std::string& path, std::string& error);
    void LoadCommands(std::vector<ScriptCommand> commands, std::string fileName);

    // Names the scene the player is looking at (supplied by the game).
    std::function<std::string()> currentSceneName;
    // Called with the exit code when the script ends or fails.
    std::function<void(int)> finish;
    // Writes a screenshot; false with a message when it fails.
    std::function<bool(const std::string&, std::string&)> screenshot;

    // Runs the commands due this frame.
    void Step(float deltaSeconds);
    bool Done() const { return done_; }
    const std::string& FailureMessage() const { return failure_; }

private:
    bool Execute(const ScriptCommand& command);
    void Fail(const ScriptCommand& command, const std::string& expected, const std::string& found);
    Node* Resolve(const std::string& path) const;
    std::string UnreachableReason(const Node& target) const;

    std::string fileName_;
    std::vector<ScriptCommand> commands_;
    size_t next_ = 0;
    double waitLeft_ = 0;
    bool done_ = false;
    std::string failure_;
    // A drag in progress: frames left and the step per frame.
    int dragFramesLeft_ = 0;
    Vec2 dragPosition_;
    Vec2 dragStep_;
};

}  // namespace Engine
