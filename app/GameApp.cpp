#include "app/GameApp.h"

int GameApp::Main(int, char**) { return 0; }
