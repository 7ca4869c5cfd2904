/*
 * Starts SDL, the fonts, the renderer and the scene root, and drives the frame loop over them.
 * Open builds these in order and Close takes them down again. Step is one whole frame: events,
 * clock, frame systems, scene update, layout and, for a visible window, drawing; Run repeats it
 * and adds the pacing. Quit only sets a flag, so the loop ends once the current Step has returned.
 */
#include "engine/app/App.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/app/SceneDrawer.h"
#include "engine/input/InputDispatcher.h"
#include "engine/render/Fonts.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/time/Clock.h"

namespace Engine {

App& App::Instance() {
    // Never destroyed: Close() shuts the engine down. A process that ends
    // without it (Xlib ends the process from inside SDL when the display
    // goes away) must not call SDL again from a static destructor, where the
    // lost display connection would be waited on forever.
    static App* app = new App;
    return *app;
}

bool App::Open(const AppOptions& options, std::string& error) {
    options_ = options;
    // Only timers and events start here, so at this point a headless run needs no display.
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start SDL: ") + SDL_GetError();
        return false;
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    if (!Fonts::Instance().Initialize(error)) return false;
    renderer_ = std::make_unique<Renderer>();
    if (!renderer_->Open(options.headless, options.windowWidth, options.windowHeight, options.title, error))
        return false;
    renderer_->SetFullRedraw(options.fullRedraw);
    hidden_ = false;
    framesShown_ = 0;
    root_ = std::make_shared<Node>("Canvas");
    root_->sizeDelta = {static_cast<float>(Renderer::CanvasWidth), static_cast<float>(Renderer::CanvasHeight)};
    InputDispatcher::Instance().SetRoot(root_);
    Clock::Instance().SetFixedStep(options.fixedStep);
    // The first Step measures from here, so the start-up work above does not count as frame time.
    lastCounter_ = SDL_GetPerformanceCounter();
    opened_ = true;
    return true;
}

void App::Close() {
    if (!opened_) return;
    // The dispatcher lets go of the scene first, then the scene and the callbacks go while the
    // renderer and SDL still run, so whatever they release can still reach both. SDL_Quit comes
    // last because the font and image libraries are built on SDL. A second Close returns at the
    // check above.
    InputDispatcher::Instance().SetRoot(nullptr);
    root_.reset();
    systems_.clear();
    focusHandler_ = nullptr;
    if (renderer_) renderer_->Close();
    renderer_.reset();
    Fonts::Instance().Shutdown();
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    opened_ = false;
}

// Not to be called from inside a frame system: Step is walking this vector then, and push_back may
// move its elements.
void App::AddFrameSystem(std::function<void(float)> system) { systems_.push_back(std::move(system)); }

void App::PollEvents() {
    SDL_Event event;
    auto& input = InputDispatcher::Instance();
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: Quit(0); break;
            case SDL_WINDOWEVENT:
                // Focus is handled apart from the switch below, which deals only with visibility
                // and redrawing.
                if (focusHandler_ && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focusHandler_(true);
                if (focusHandler_ && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focusHandler_(false);
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_HIDDEN:
                    case SDL_WINDOWEVENT_MINIMIZED: hidden_ = true; break;
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        hidden_ = false;
                        // Frames normally show only what changed, so a window that comes back must
                        // be marked as changed as a whole or it could keep stale content.
                        renderer_->Invalidate();
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_RESIZED:
                    case SDL_WINDOWEVENT_SIZE_CHANGED: renderer_->Invalidate(); break;
                    default: break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                // SDL also reports touches as mouse events under this id. The finger cases below
                // handle those, so without the check one tap would press twice.
                if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
                    input.PointerDown(renderer_->WindowToCanvas(event.button.x, event.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which != SDL_TOUCH_MOUSEID)
                    input.PointerMove(renderer_->WindowToCanvas(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
                    input.PointerUp(renderer_->WindowToCanvas(event.button.x, event.button.y));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger positions are fractions of the window, so they are scaled to window
                // coordinates first: x 0.5 in a window 540 wide becomes 270, which WindowToCanvas
                // takes like a mouse position.
                int w = 0, h = 0;
                SDL_GetWindowSize(renderer_->Window(), &w, &h);
                const Vec2 p = renderer_->WindowToCanvas(static_cast<int>(event.tfinger.x * w),
                                                         static_cast<int>(event.tfinger.y * h));
                if (event.type == SDL_FINGERDOWN) input.PointerDown(p);
                else if (event.type == SDL_FINGERMOTION) input.PointerMove(p);
                else input.PointerUp(p);
                break;
            }
            default: break;
        }
    }
}

void App::Step() {
    const unsigned long long now = SDL_GetPerformanceCounter();
    const double real = static_cast<double>(now - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency());
    lastCounter_ = now;
    // A headless run reads no SDL events, so only a direct call to Quit can end it.
    if (!options_.headless) PollEvents();
    auto& clock = Clock::Instance();
    clock.BeginFrame(real);
    const float dt = clock.DeltaTime();
    for (auto& system : systems_) {
        system(dt);
        // A system that quits ends the frame at once: later systems, the scene update and drawing
        // are skipped. After a quit event in PollEvents the first system still runs before this
        // check is reached.
        if (quitting_) return;
    }
    root_->UpdateTree(dt);
    root_->LayoutTree();
    // A hidden window draws nothing; a shown one draws and shows only what changed.
    if (!options_.headless && !hidden_) {
        Draw();
        // An empty rectangle means nothing changed, and such a frame is not counted as shown.
        const Rect changed = renderer_->EndFrame();
        renderer_->Present(changed);
        if (changed.width > 0 && changed.height > 0) ++framesShown_;
    }
}

void App::Draw() {
    // Step has laid the tree out already, but Screenshot and the contrast measurement call Draw on
    // their own, when nodes may have changed since.
    root_->LayoutTree();
    renderer_->BeginFrame(clearColor);
    SceneDrawer::DrawTree(*renderer_, *root_);
}

int App::Run() {
    // A rate of 0 or less is taken as 1, which avoids dividing by zero.
    const double frameSeconds = 1.0 / std::max(1, options_.frameRate);
    while (!quitting_) {
        const unsigned long long start = SDL_GetPerformanceCounter();
        Step();
        // A window on fixed frames (autoplay) runs as fast as it can; a real-time
        // one waits out the rest of its frame.
        if (!options_.headless && options_.fixedStep <= 0) {
            // Vsync paces most displays; this keeps a software renderer from spinning.
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) /
                                 static_cast<double>(SDL_GetPerformanceFrequency());
            // The cast drops the fraction: at 60 frames per second a frame that took 5 ms has
            // 11.67 ms left and asks for a delay of 11.
            if (spent < frameSeconds) SDL_Delay(static_cast<Uint32>((frameSeconds - spent) * 1000));
        }
    }
    return exitCode_;
}

// Checks renderer_ first, since it is null before Open and after Close.
SDL_Window* App::Window() const { return renderer_ && !options_.headless ? renderer_->Window() : nullptr; }

void App::Quit(int exitCode) {
    // The first call wins: Quit(3) followed by the window's Quit(0) still exits with 3.
    if (quitting_) return;
    quitting_ = true;
    exitCode_ = exitCode;
}

bool App::Screenshot(const std::string& path, std::string& error) {
    // Draws first because a headless Step never does, and so that the picture holds the scene's
    // present state.
    Draw();
    return renderer_->SavePng(path, error);
}

}  // namespace Engine
