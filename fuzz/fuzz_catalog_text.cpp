// libFuzzer target: the catalog text reader on any bytes, in both line layouts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/catalog/catalog_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tunarium::catalog;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto result = ReadCatalogText(text);
    ReadCatalogText(text, LineLayout::Songhoard);
    if (!result.ok())
        return 0;
    // What was read writes out as a text that reads back to the same records, once trimmed
    // and with the characters the format cannot hold replaced.
    const std::string written = WriteCatalogText(result.catalog);
    const auto again = ReadCatalogText(written);
    if (!again.ok() || again.catalog.count() != result.catalog.count())
        std::abort();
    if (WriteCatalogText(again.catalog) != written)
        std::abort();
    return 0;
}
