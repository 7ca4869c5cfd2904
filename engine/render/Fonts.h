#pragma once
#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace Engine {

// The game's typefaces (resources "Fonts/Quicksand-Medium" for body text and
// "Fonts/Quicksand-Bold" for titles and numbers), opened once per pixel size.
class Fonts {
public:
    static Fonts& Instance();

    // Checks that both faces exist; false with `error` when one is missing.
    bool Initialize(std::string& error);
    TTF_Font* Get(bool bold, int pixelSize);
    void Shutdown();

private:
    std::string regularPath_;
    std::string boldPath_;
    std::map<std::pair<bool, int>, TTF_Font*> open_;
};

}  // namespace Engine
