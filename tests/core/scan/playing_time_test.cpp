#include "core/scan/playing_time.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/scan/mpeg_frame.h"
#include "support/temp_dir.h"

namespace tunarium::scan {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// Writes `head` and extends the file (sparsely) to `size` bytes.
std::string makeFile(const TempDir& dir, std::string_view name, std::string_view head,
                     std::uint64_t size) {
    const auto path = dir.write(name, head);
    fs::resize_file(path, size);
    return path.string();
}

std::string bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values)
        s.push_back(static_cast<char>(v));
    return s;
}

TEST(PlayingTime, HeaderBitrateOverTheAudioBytes) {
    TempDir dir;
    struct Case {
        std::string head;
        std::uint64_t size;
        const char* expected;
    } cases[] = {
        // MPEG-1 Layer III, index 9: 128 kbit/s.
        {bytes({0xFF, 0xFB, 0x90, 0x64}), 5'760'000, "00:06:00"},
        {bytes({0xFF, 0xFB, 0x90, 0x64}), 4'000'000, "00:04:10"},
        // Layer III with version bit 0 (MPEG-2), index 8: 64 kbit/s.
        {bytes({0xFF, 0xF3, 0x80, 0x64}), 4'000'000, "00:08:20"},
        // MPEG-2.5 Layer III, index 1: 8 kbit/s.
        {bytes({0xFF, 0xE3, 0x10, 0x64}), 1'000'000, "00:16:40"},
        // Free format counts as 128 kbit/s.
        {bytes({0xFF, 0xFB, 0x00, 0x64}), 4'000'000, "00:04:10"},
        // MPEG-1 Layer I index 14: 448; Layer II index 14: 384.
        {bytes({0xFF, 0xFF, 0xE0, 0x00}), 5'600'000, "00:01:40"},
        {bytes({0xFF, 0xFD, 0xE0, 0x00}), 4'800'000, "00:01:40"},
        // MPEG-2 Layer I index 14: 256; Layer II index 8: 64.
        {bytes({0xFF, 0xF7, 0xE0, 0x00}), 3'200'000, "00:01:40"},
        {bytes({0xFF, 0xF5, 0x80, 0x00}), 800'000, "00:01:40"},
        // Files of 512 MiB and more: 64-bit sizes, hours past two digits.
        {bytes({0xFF, 0xFB, 0x90, 0x64}), 6'000'000'000, "104:10:00"},
    };
    int n = 0;
    for (const auto& c : cases) {
        const auto path = makeFile(dir, "f" + std::to_string(n++) + ".mp3", c.head, c.size);
        EXPECT_EQ(EstimatePlayingTime(path), c.expected) << path;
    }
}

TEST(PlayingTime, NothingValidGivesDashes) {
    TempDir dir;
    const std::string cases[] = {
        "",                               // empty file
        std::string(5000, 'x'),           // no sync byte
        bytes({0x00, 0x01, 0xFF}),        // sync byte among the last bytes
        bytes({0xFF, 0xEB, 0x90, 0x64}),  // reserved version
        bytes({0xFF, 0xF9, 0x90, 0x64}),  // no layer
        bytes({0xFF, 0xFB, 0xF0, 0x64}),  // bitrate index 15
        bytes({0xFF, 0xFB, 0x9C, 0x64}),  // sampling-rate index 3
        bytes({0xFF, 0x1B, 0x90, 0x64}),  // sync bits incomplete
    };
    int n = 0;
    for (const auto& head : cases) {
        const auto path = dir.write("bad" + std::to_string(n++) + ".mp3", head);
        EXPECT_EQ(EstimatePlayingTime(path.string()), "-----") << n;
    }
    EXPECT_EQ(EstimatePlayingTime((dir / "missing.mp3").string()), "-----");
    fs::create_directory(dir / "folder.mp3");
    EXPECT_EQ(EstimatePlayingTime((dir / "folder.mp3").string()), "-----");
}

TEST(PlayingTime, TimeSeparatorIsAParameter) {
    TempDir dir;
    const auto path = makeFile(dir, "a.mp3", bytes({0xFF, 0xFB, 0x90, 0x64}), 4'000'000);
    EXPECT_EQ(EstimatePlayingTime(path, "."), "00.04.10");
    EXPECT_EQ(formatPlayingTime(0, ":"), "00:00:00");
    EXPECT_EQ(formatPlayingTime(359999, ":"), "99:59:59");
}

// A stream of `count` MPEG-1 Layer III frames at 128 kbit/s, 44.1 kHz, no padding (417 bytes).
std::string frames128(int count) {
    std::string frame = bytes({0xFF, 0xFB, 0x90, 0x44});
    frame.resize(417, '\0');
    std::string out;
    for (int i = 0; i < count; ++i)
        out += frame;
    return out;
}

TEST(PlayingTime, SkipsAnId3v2TagAndTheId3v1Tag) {
    TempDir dir;
    // Tags whose bodies are full of sync-like bytes (an embedded picture, say): one that ends
    // inside the first bytes read, and one of 100 KB.
    for (const std::size_t bodySize : {std::size_t{300}, std::size_t{100'000}}) {
        std::string body;
        while (body.size() < bodySize)
            body += bytes({0xFF, 0xF3, 0x10, 0xC4, 0x55});
        body.resize(bodySize);
        std::string tag = "ID3" + bytes({3, 0, 0});
        for (int shift = 21; shift >= 0; shift -= 7)
            tag.push_back(static_cast<char>((bodySize >> shift) & 0x7F));
        const std::string audio = frames128(4);
        const std::string v1 = "TAG" + std::string(125, ' ');
        // One byte short of 125 s at 128 kbit/s (2,000,000 bytes): counting the ID3v1 tag as
        // audio would give 125.
        const std::string file = tag + body + audio;
        const auto path = dir.write("v2-" + std::to_string(bodySize) + ".mp3", file);
        fs::resize_file(path, file.size() + (1'999'999 - audio.size()));
        {
            std::FILE* f = std::fopen(path.c_str(), "ab");
            std::fwrite(v1.data(), 1, v1.size(), f);
            std::fclose(f);
        }
        EXPECT_EQ(EstimatePlayingTime(path.string()), "00:02:04") << bodySize;

        // With the footer flag, ten more bytes belong to the tag.
        std::string footed = tag;
        footed[5] = 0x10;
        EXPECT_EQ(id3v2TagSize(footed), 10 + bodySize + 10);
        EXPECT_EQ(id3v2TagSize(tag), 10 + bodySize);
    }
    EXPECT_EQ(id3v2TagSize("ID3\x03\x00\x00\x80\x00\x00\x00"), 0u);  // not synchsafe
}

TEST(PlayingTime, FalseSyncInJunkIsPassedOver) {
    TempDir dir;
    // Junk with a valid-looking 64 kbit/s header whose successor is missing, then real frames.
    std::string head = "junk" + bytes({0xFF, 0xFB, 0x50, 0x00}) + std::string(1000, '\0');
    head += frames128(3);
    const auto path = makeFile(dir, "j.mp3", head, 2'000'000);
    EXPECT_EQ(EstimatePlayingTime(path), "00:02:05");  // 128 kbit/s, not 64
}

TEST(PlayingTime, FrameCountOfXingOrVbriWins) {
    TempDir dir;
    std::string xing = bytes({0xFF, 0xFB, 0x90, 0x64});  // joint stereo: Xing at 4 + 32
    xing.resize(36, '\0');
    xing += "Xing" + bytes({0, 0, 0, 1}) + bytes({0, 0, 0x03, 0xE8});  // 1000 frames
    xing.resize(417, '\0');
    // 1000 x 1152 / 44100 = 26.1 s, whatever the file size says.
    EXPECT_EQ(EstimatePlayingTime(makeFile(dir, "x.mp3", xing, 9'000'000)), "00:00:26");

    std::string info = xing;
    info.replace(36, 4, "Info");
    info[36 + 7] = 0;  // no frame count: the bitrate decides
    EXPECT_EQ(EstimatePlayingTime(makeFile(dir, "i.mp3", info, 4'000'000)), "00:04:10");

    std::string vbri = bytes({0xFF, 0xF3, 0x80, 0xC4});  // MPEG-2 mono, 576 samples/frame
    vbri.resize(36, '\0');
    vbri += "VBRI" + std::string(10, '\0') + bytes({0, 0, 0x27, 0x10});  // 10000 frames
    vbri.resize(300, '\0');
    // 10000 x 576 / 22050 = 261.2 s.
    EXPECT_EQ(EstimatePlayingTime(makeFile(dir, "v.mp3", vbri, 100'000)), "00:04:21");
}

TEST(MpegFrame, DecodesTheStandardTables) {
    const auto h = decodeFrameHeader(bytes({0xFF, 0xFB, 0x92, 0x64}));
    ASSERT_TRUE(h);
    EXPECT_EQ(h->version, MpegVersion::Mpeg1);
    EXPECT_EQ(h->layer, 3);
    EXPECT_EQ(h->bitrateKbps, 128);
    EXPECT_EQ(h->sampleRate, 44100);
    EXPECT_EQ(h->frameLength, 418u);                                     // padded
    const auto l1 = decodeFrameHeader(bytes({0xFF, 0xFF, 0x94, 0x00}));  // Layer I, 48 kHz
    ASSERT_TRUE(l1);
    EXPECT_EQ(l1->bitrateKbps, 288);
    EXPECT_EQ(l1->frameLength, 12u * 288000 / 48000 * 4);
    const auto m25 = decodeFrameHeader(bytes({0xFF, 0xE3, 0x18, 0xC0}));
    ASSERT_TRUE(m25);
    EXPECT_EQ(m25->sampleRate, 8000);
    EXPECT_EQ(m25->samplesPerFrame, 576);
}

// The committed fixtures, timed by us and (where installed) by python3-mutagen.
struct Fixture {
    const char* name;
    const char* expected;
};
const Fixture kFixtures[] = {
    {"mpeg1_cbr32_plain.mp3", "00:00:03"}, {"mpeg2_cbr64_info.mp3", "00:00:02"},
    {"mpeg25_cbr8_plain.mp3", "00:00:05"}, {"mpeg1_vbr_xing.mp3", "00:00:03"},
    {"tagged_v1.mp3", "00:00:03"},         {"id3v2_picture.mp3", "00:00:03"},
};

std::string fixturePath(const char* name) {
    return std::string(TUNARIUM_SOURCE_DIR) + "/tests/fixtures/mp3/" + name;
}

TEST(PlayingTime, EncodedFixtures) {
    for (const auto& f : kFixtures)
        EXPECT_EQ(EstimatePlayingTime(fixturePath(f.name)), f.expected);
}

std::string findPython() {
    for (const char* p : {"/usr/bin/python3", "/usr/local/bin/python3"}) {
        const std::string cmd = std::string(p) + " -c 'import mutagen' 2>/dev/null";
        if (fs::exists(p) && std::system(cmd.c_str()) == 0)
            return p;
    }
    return {};
}

std::string run(const std::string& command) {
    std::string out;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return out;
    char buf[256];
    while (std::fgets(buf, sizeof buf, pipe))
        out += buf;
    ::pclose(pipe);
    return out;
}

TEST(PlayingTime, AgreesWithMutagenWithinASecond) {
    const std::string python = findPython();
    if (python.empty())
        GTEST_SKIP() << "python3 with mutagen not installed";
    for (const auto& f : kFixtures) {
        const std::string out =
            run(python + " -c 'import sys, mutagen.mp3; print(int(" +
                "mutagen.mp3.MP3(sys.argv[1]).info.length))' " + fixturePath(f.name));
        ASSERT_FALSE(out.empty()) << f.name;
        const int theirs = std::stoi(out);
        const std::string ours = EstimatePlayingTime(fixturePath(f.name));
        const int seconds = std::stoi(ours.substr(0, 2)) * 3600 +
                            std::stoi(ours.substr(3, 2)) * 60 + std::stoi(ours.substr(6, 2));
        EXPECT_LE(std::abs(seconds - theirs), 1) << f.name << " ours " << ours;
    }
}

}  // namespace
}  // namespace tunarium::scan
