#pragma once

// The game program: reads the command line, sets up the engine and runs the game.
class GameApp {
public:
    static int Main(int argc, char** argv);
};
