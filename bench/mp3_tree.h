// A generated tree of small tagged MP3 files (valid frame headers, ID3v1 tags) for the scan
// benchmarks: artist folders holding album folders holding tracks.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/tags/id3v1_block.h"

namespace tunarium::bench {

inline constexpr int kTracksPerAlbum = 10;
inline constexpr int kAlbumsPerArtist = 10;

// Writes `count` files below `root`; returns the number written. Every tenth file starts with a
// small ID3v2 tag, every file has five MPEG-1 Layer III frames at 128 kbit/s (2,085 bytes of
// audio) and an ID3v1 tag.
inline std::size_t makeMp3Tree(const std::filesystem::path& root, std::size_t count) {
    std::string frame(417, '\0');
    frame[0] = '\xFF', frame[1] = '\xFB', frame[2] = '\x90', frame[3] = '\x44';
    std::string audio;
    for (int i = 0; i < 5; ++i)
        audio += frame;
    std::string id3v2 = std::string("ID3\x03\x00\x00\x00\x00\x07\x76", 10);  // 1014-byte body
    id3v2.resize(10 + 1014, '\0');

    std::size_t written = 0;
    for (std::size_t artist = 0; written < count; ++artist) {
        for (int album = 0; album < kAlbumsPerArtist && written < count; ++album) {
            const auto folder =
                root / ("Artist " + std::to_string(artist)) / ("Album " + std::to_string(album));
            std::filesystem::create_directories(folder);
            for (int track = 0; track < kTracksPerAlbum && written < count; ++track) {
                tags::Id3v1Tag tag;
                tag.title = "Track " + std::to_string(track + 1);
                tag.artist = "Artist " + std::to_string(artist);
                tag.album = "Album " + std::to_string(album);
                tag.year = std::to_string(1960 + written % 60);
                tag.genre = static_cast<std::uint8_t>(written % 126);
                const tags::Id3v1Block block = tags::renderId3v1(tag);
                const auto path = folder / ("Track " + std::to_string(track + 1) + ".mp3");
                std::FILE* f = std::fopen(path.c_str(), "wb");
                if (!f)
                    return written;
                if (written % 10 == 0)
                    std::fwrite(id3v2.data(), 1, id3v2.size(), f);
                std::fwrite(audio.data(), 1, audio.size(), f);
                std::fwrite(block.data(), 1, block.size(), f);
                std::fclose(f);
                ++written;
            }
        }
    }
    return written;
}

// The scan benchmarks' tree: TUNARIUM_SCAN_TREE when set, else one made once under the
// temporary folder with TUNARIUM_SCAN_FILES files (default 100000) and reused afterwards.
inline std::string scanTreeRoot() {
    if (const char* given = std::getenv("TUNARIUM_SCAN_TREE"))
        return given;
    const char* files = std::getenv("TUNARIUM_SCAN_FILES");
    const std::size_t count = files ? std::strtoull(files, nullptr, 10) : 100000;
    const auto root =
        std::filesystem::temp_directory_path() / ("tunarium-scan-tree-" + std::to_string(count));
    const auto done = root / ".complete";
    if (!std::filesystem::exists(done)) {
        std::filesystem::remove_all(root);
        std::fprintf(stderr, "making %zu files below %s...\n", count, root.c_str());
        makeMp3Tree(root / "music", count);
        std::ofstream(done) << count << '\n';
    }
    return (root / "music").string();
}

}  // namespace tunarium::bench
