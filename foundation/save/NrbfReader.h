#pragma once
#include <string>
#include <string_view>

#include "foundation/save/NrbfClass.h"

// Reads an MS-NRBF stream that holds one class object whose members are
// 32-bit integers and texts, as .NET's binary formatter writes it: header,
// libraries, the class record with member types, the member values (texts
// inline, by reference to a text written before or after, or null) and the
// end record. Anything else, and any byte after the end record, is refused.
class NrbfReader {
public:
    // Fills `result` and answers true, or answers false with `error` saying
    // what is wrong and where.
    static bool ReadClass(std::string_view bytes, NrbfClass& result, std::string& error);
};
