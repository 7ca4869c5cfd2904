#pragma once
#include <string>

#include "foundation/save/NrbfClass.h"

// Writes one class object as an MS-NRBF stream that .NET's binary formatter
// reads: header (root object 1), the library record (id 2), the class record
// with member names and types (integers as 32-bit primitives, texts as
// strings), the member values and the end record. A text equal to one
// written before is written as a reference to it, as the formatter does for
// a shared string; absent texts are nulls. Texts that are not valid UTF-8 are
// written with replacement characters.
class NrbfWriter {
public:
    static std::string WriteClass(const NrbfClass& object);
};
