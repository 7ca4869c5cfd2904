// Fuzzes the category list readers (the local "Items" form and the server's
// "data" form) with any text, and checks that a list read from the local
// form is written and read back unchanged, and that a server list read only
// up to a cap gives the start of the whole list.
#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "content/CategoryListReader.h"
#include "content/CategoryListWriter.h"
#include "foundation/log/Debug.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Debug::Active = false;  // the readers log every damaged list
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto whole = CategoryListReader::ReadRemote(text);
    bool overCap = false;
    const auto capped = CategoryListReader::ReadRemote(text, 2, &overCap);
    if (whole) {
        if (!capped || capped->size() > whole->size() || !std::equal(capped->begin(), capped->end(), whole->begin()))
            std::abort();
        if (!overCap && *capped != *whole) std::abort();
    }
    const auto local = CategoryListReader::ReadLocal(text);
    if (!local) return 0;
    const auto again = CategoryListReader::ReadLocal(CategoryListWriter::WriteLocal(*local));
    if (!again || *again != *local) std::abort();
    const auto remote = CategoryListReader::ReadRemote(CategoryListWriter::WriteRemote(*local));
    if (!remote || *remote != *local) std::abort();
    return 0;
}
