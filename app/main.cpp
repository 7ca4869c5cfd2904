#include "app/GameApp.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// Entry point of the game program: everything lives in GameApp.
int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Pictures come and go in blocks of megabytes. A fixed threshold keeps
    // every such block in its own mapping, handed back to the system when
    // freed; glibc's moving threshold would otherwise soon serve them from the
    // heap, where freed pictures stay resident.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    return GameApp::Main(argc, argv);
}
