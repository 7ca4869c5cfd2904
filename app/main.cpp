#include "app/GameApp.h"

// Entry point of the game program: everything lives in GameApp.
int main(int argc, char** argv) { return GameApp::Main(argc, argv); }
