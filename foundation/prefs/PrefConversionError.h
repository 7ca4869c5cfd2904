#pragma once
#include <stdexcept>
#include <string>

// Raised to the caller when stored preference text does not convert to the
// type the caller asked for (including empty text read as a number or flag).
class PrefConversionError : public std::runtime_error {
public:
    PrefConversionError(const std::string& text, const std::string& typeName)
        : std::runtime_error("preference text \"" + text + "\" does not convert to " + typeName),
          Text(text), TypeName(typeName) {}

    std::string Text;
    std::string TypeName;
};
