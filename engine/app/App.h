#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"

struct SDL_Window;

namespace Engine {

class Node;
class Renderer;

// How the program runs: in a window or headless, and its frame pacing.
struct AppOptions {
    bool headless = false;
    int windowWidth = 540;
    int windowHeight = 960;
    std::string title = "Quorvix";
    // Virtual seconds per frame; 0 = real time (a window's default). A window
    // on fixed frames is not paced: it steps as fast as it can.
    double fixedStep = 0;
    int frameRate = 60;
    // Draw and show every frame whole instead of only what changed.
    bool fullRedraw = false;
};

// The program's frame loop. Each frame it reads the pointer, starts the
// clock's frame, runs the registered frame systems (web requests, tasks,
// tweens, the script driver), updates and lays out the scene graph and, when
// there is a window or a picture is wanted, draws the canvas. A headless run
// has the same loop without a window and draws only for screenshots.
class App {
public:
    static App& Instance();

    bool Open(const AppOptions& options, std::string& error);
    void Close();

    // The canvas root: 1080 × 1920, origin at the centre.
    const std::shared_ptr<Node>& Root() const { return root_; }
    Renderer& GetRenderer() { return *renderer_; }
    // The window, or nullptr when the app has none (headless or not open).
    SDL_Window* Window() const;
    bool Headless() const { return options_.headless; }

    // Systems run every frame in registration order, before the scene update.
    void AddFrameSystem(std::function<void(float)> system);

    // Called when the window loses (false) or regains (true) the input focus:
    // on the desktop, going to and coming back from the background.
    void SetFocusHandler(std::function<void(bool gained)> handler) { focusHandler_ = std::move(handler); }

    // Runs frames until Quit. Returns the exit code.
    int Run();
    // Runs exactly one frame (tests step the game with it).
    void Step();
    void Quit(int exitCode);
    bool Quitting() const { return quitting_; }
    // Frames that changed the window since it opened (a frame that changed nothing is not shown).
    unsigned long long FramesShown() const { return framesShown_; }
    bool WindowHidden() const { return hidden_; }

    // Draws the canvas now and writes it as PNG.
    bool Screenshot(const std::string& path, std::string& error);
    // Draws the current frame into the canvas.
    void Draw();

    Color clearColor = Color::FromRgb(0x1B1446);

private:
    void PollEvents();

    AppOptions options_;
    std::shared_ptr<Node> root_;
    std::unique_ptr<Renderer> renderer_;
    std::vector<std::function<void(float)>> systems_;
    std::function<void(bool)> focusHandler_;
    bool quitting_ = false;
    int exitCode_ = 0;
    unsigned long long lastCounter_ = 0;
    bool opened_ = false;
    bool hidden_ = false;
    unsigned long long framesShown_ = 0;
};

}  // namespace Engine
