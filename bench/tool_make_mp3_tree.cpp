// Writes a tree of small tagged MP3 files for the scan benchmark: tool_make_mp3_tree DIR [COUNT].
#include <cstdio>
#include <cstdlib>
#include <string>

#include "mp3_tree.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s DIR [COUNT (default 100000)]\n", argv[0]);
        return 2;
    }
    const std::size_t count = argc == 3 ? std::strtoull(argv[2], nullptr, 10) : 100000;
    const std::size_t written = tunarium::bench::makeMp3Tree(argv[1], count);
    std::printf("%zu files written below %s\n", written, argv[1]);
    return written == count ? 0 : 1;
}
