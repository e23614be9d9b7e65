// Writes a catalog file of N generated records: tool_make_catalog N out.tdb
#include <charconv>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "catalog_generator.h"
#include "core/container/container_memory.h"
#include "core/fileio/safe_replace.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: tool_make_catalog N out.tdb\n";
        return 2;
    }
    const std::string_view count(argv[1]);
    std::size_t records = 0;
    // The whole argument must be digits: "12x" fails the end check, and "" or "-5" fail
    // from_chars.
    const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), records);
    if (error != std::errc() || end != count.data() + count.size()) {
        std::cerr << "N must be a number of records\n";
        return 2;
    }
    // The whole text is built in memory before it is compressed into one container.
    const std::string text = tunarium::bench::generateCatalogText(records);
    const std::string container = tunarium::container::CompressToContainer(text);
    // Any failure to replace the output file exits with status 1, while usage errors exit with 2.
    if (!tunarium::fileio::replaceFileContents(argv[2], container).ok()) {
        std::cerr << "Unable to write " << argv[2] << '\n';
        return 1;
    }
    std::cout << records << " records, " << text.size() << " bytes of text, " << container.size()
              << " bytes written to " << argv[2] << '\n';
    return 0;
}
