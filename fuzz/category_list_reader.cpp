// Fuzzes the category list readers (the local "Items" form and the server's
// "data" form) with any text, and checks that a list read from the local
// form is written and read back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "content/CategoryListReader.h"
#include "content/CategoryListWriter.h"
#include "foundation/log/Debug.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Debug::Active = false;  // the readers log every damaged list
    const std::string text(reinterpret_cast<const char*>(data), size);
    CategoryListReader::ReadRemote(text);
    const auto local = CategoryListReader::ReadLocal(text);
    if (!local) return 0;
    const auto again = CategoryListReader::ReadLocal(CategoryListWriter::WriteLocal(*local));
    if (!again || *again != *local) std::abort();
    const auto remote = CategoryListReader::ReadRemote(CategoryListWriter::WriteRemote(*local));
    if (!remote || *remote != *local) std::abort();
    return 0;
}
