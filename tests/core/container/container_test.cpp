/*
 * Pins the container format down by exact bytes and checks that the in-memory functions and the
 * file-driven Tlzrw1 object agree, in the LZRW1/KH Fast mode and the LZH Good mode.
 * CompressToContainer and Compress must write the same containers, and DecompressContainer and
 * Decompress must return the same text. Damaged inputs raise ELzrw1Exception with fixed texts, and
 * a failed file run must leave any earlier output and the folder listing as they were. Further
 * tests cover special, missing and self-overwriting files, Auto mode's advice, Threshold, progress
 * calls, and a full disk simulated through fileio::SystemCalls.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <vector>

#include "container_fixtures.h"
#include "core/container/container_memory.h"
#include "core/container/lzrw1kh.h"
#include "core/container/tlzrw1.h"
#include "support/temp_dir.h"

namespace tunarium::container {
namespace {

using testing::hexBytes;
using tunarium::testing::readFile;
using tunarium::testing::TempDir;

// Runs the file mode on `input` and returns the container written.
std::string compressFile(const TempDir& dir, std::string_view input, TCompressMode mode) {
    Tlzrw1 comp;
    comp.InputFile = dir.write("plain.txt", input).string();
    comp.OutputFile = (dir / "packed.tdb").string();
    comp.CompressMode = mode;
    // Compress returns the number of bytes written, which must equal the output file's size.
    const std::int64_t written = comp.Compress();
    std::string packed = readFile(comp.OutputFile);
    EXPECT_EQ(written, static_cast<std::int64_t>(packed.size()));
    return packed;
}

std::string decompressFile(const TempDir& dir, std::string_view container) {
    Tlzrw1 comp;
    comp.InputFile = dir.write("packed.tdb", container).string();
    comp.OutputFile = (dir / "unpacked.txt").string();
    // Decompress likewise returns the size of the plain text it wrote.
    const std::int64_t written = comp.Decompress();
    std::string plain = readFile(comp.OutputFile);
    EXPECT_EQ(written, static_cast<std::int64_t>(plain.size()));
    return plain;
}

TEST(Container, KnownInputsGiveTheirExactContainers) {
    struct Case {
        std::string input;
        std::string container;
    };
    // Covers empty input, one byte, a repeated pattern, a run of zero bytes and one catalog-style
    // line.
    const Case cases[] = {
        {"", hexBytes("57 52 5A 4C 00 00 00 00 01 00 80")},
        {"A", hexBytes("57 52 5A 4C 01 00 00 00 02 00 80 41")},
        {"abcabcabcabcabcabcabc",
         hexBytes("57 52 5A 4C 15 00 00 00 08 00 40 10 00 61 62 63 00 3F")},
        {std::string(100, '\0'), hexBytes("57 52 5A 4C 64 00 00 00 07 00 40 80 00 00 00 54 00")},
        {"1|A||T||||||||||||||\r\n",
         hexBytes("57 52 5A 4C 16 00 00 00 0E 00 40 01 00 31 7C 41 7C 7C 54 7C 00 1A 0D 0A")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input.size());
        TempDir dir;
        // Every case is checked in all four directions: memory and file, compress and decompress.
        EXPECT_EQ(CompressToContainer(c.input), c.container);
        EXPECT_EQ(compressFile(dir, c.input, TCompressMode::Fast), c.container);
        EXPECT_EQ(DecompressContainer(c.container, "x.tdb"), c.input);
        EXPECT_EQ(decompressFile(dir, c.container), c.input);
    }
}

TEST(Container, WholeChunkInputsEndWithTheEmptyBlock) {
    for (std::size_t chunks : {1u, 2u}) {
        const std::string input = testing::catalogText(chunks * kChunkSize, 5);
        const std::string container = CompressToContainer(input);
        // An input of whole chunks gets one more, empty, block, so these are the container's last
        // three bytes.
        EXPECT_EQ(container.substr(container.size() - 3), hexBytes("01 00 80"));
        EXPECT_EQ(DecompressContainer(container, "x"), input);
    }
}

TEST(Container, IncompressibleChunkIsStoredWithTheCopiedFlag) {
    const std::string input = testing::randomBytes(5000, 11);
    const std::string container = CompressToContainer(input);
    // Random bytes do not shrink, so the container is the 8-byte header, a 2-byte length, one flag
    // byte and the input as is.
    ASSERT_EQ(container.size(), 8u + 2u + 1u + 5000u);
    EXPECT_EQ(container.substr(8, 3), hexBytes("89 13 80"));  // 5001 bytes, copied
    EXPECT_EQ(container.substr(11), input);
}

TEST(Container, FileAndMemoryModesAgreeAndRoundTrip) {
    // Sizes either side of 32768, plus a multi-block size and the smallest ones.
    const std::size_t sizes[] = {0, 1, 2, 32767, 32768, 32769, 100000};
    for (std::size_t size : sizes) {
        const std::string inputs[] = {testing::randomBytes(size, static_cast<unsigned>(size)),
                                      testing::catalogText(size, static_cast<unsigned>(size))};
        for (const std::string& input : inputs) {
            for (TCompressMode mode : {TCompressMode::Fast, TCompressMode::Good}) {
                SCOPED_TRACE(std::to_string(size) +
                             (mode == TCompressMode::Fast ? " fast" : " good"));
                TempDir dir;
                const std::string container = CompressToContainer(input, mode);
                // Fast containers start with "WRZL", Good ones with "!HZL".
                EXPECT_EQ(container.substr(0, 4), mode == TCompressMode::Fast ? "WRZL" : "!HZL");
                EXPECT_EQ(compressFile(dir, input, mode), container);
                EXPECT_EQ(DecompressContainer(container, "x"), input);
                EXPECT_EQ(decompressFile(dir, container), input);
            }
        }
    }
}

TEST(Container, LzhCodesKnownInputsThroughTheInitialTree) {
    struct Case {
        std::string input;
        std::string container;
    };
    // The initial tree gives the space the 9-bit code 110101100 and "A" 111001101; an empty
    // input still codes one space.
    const Case cases[] = {
        {"", hexBytes("21 48 5A 4C 00 00 00 00 D6 00")},
        {"A", hexBytes("21 48 5A 4C 01 00 00 00 E6 80")},
    };
    for (const Case& c : cases) {
        TempDir dir;
        EXPECT_EQ(CompressToContainer(c.input, TCompressMode::Good), c.container);
        EXPECT_EQ(compressFile(dir, c.input, TCompressMode::Good), c.container);
        EXPECT_EQ(DecompressContainer(c.container, "x"), c.input);
        EXPECT_EQ(decompressFile(dir, c.container), c.input);
    }
    // The body of the empty input is the literal space: asked for one byte, it gives it.
    EXPECT_EQ(DecompressContainer(hexBytes("21 48 5A 4C 01 00 00 00 D6 00"), "x"), " ");
}

TEST(Container, LzhCompressesRepetitiveTextWell) {
    const std::string input = testing::catalogText(300000, 9);
    const std::string good = CompressToContainer(input, TCompressMode::Good);
    const std::string fast = CompressToContainer(input, TCompressMode::Fast);
    // On 300000 bytes of repetitive text, Good must beat Fast and come under a quarter of the
    // input size.
    EXPECT_LT(good.size(), fast.size());
    EXPECT_LT(good.size(), input.size() / 4);
    EXPECT_EQ(DecompressContainer(good, "x"), input);
}

// What a damaged container must report; "{in}" stands for the input's name.
struct Damage {
    const char* what;
    std::string container;
    std::string message;
};

// `valid` is a Fast container with several blocks. lzhRun keeps a real LZH body after its first 8
// bytes, so only the stored size is wrong in the LZH cases.
std::vector<Damage> damagedContainers() {
    const std::string sizeLzrw1 =
        "Lzrw1 (decompression LZRW1/KH) : Original and compressed sizes do not match !";
    const std::string sizeLzh =
        "Lzrw1 (LZH decompression) : Original and compressed sizes do not match !";
    const std::string readError = "Lzrw1 : Error reading from input file : {in}";
    const std::string valid = CompressToContainer(testing::catalogText(40000, 3));
    const std::string lzhRun = CompressToContainer(std::string(200, 'a'), TCompressMode::Good);
    // Short or truncated data gives the read error, a missing identifier the header text, a wrong
    // size the size text of its mode, and a bad block kDamagedBlockMessage.
    return {
        {"empty file", "", readError},
        {"fewer than 4 bytes", "WRZ", readError},
        {"no identifier", "1|A||T||||||||||||||\r\n",
         "{in} : Lzrw1 decompression : this file has no valid header !"},
        {"identifier only", "WRZL\x01", readError},
        {"LZH identifier only", "!HZL", readError},
        {"no block", "WRZL" + testing::le32(0), readError},
        {"truncated block", valid.substr(0, valid.size() - 1), readError},
        {"truncated length", valid.substr(0, 9), readError},
        {"blocks shorter than the size", "WRZL" + testing::le32(2) + hexBytes("02 00 80 41"),
         sizeLzrw1},
        {"negative size", "WRZL" + testing::le32(-1) + hexBytes("01 00 80"), sizeLzrw1},
        {"block longer than any chunk",
         "WRZL" + testing::le32(0) + hexBytes("02 80") + std::string(32770, 'a'),
         kDamagedBlockMessage},
        {"copy before the block", "WRZL" + testing::le32(3) + hexBytes("05 00 40 80 00 00 5F"),
         kDamagedBlockMessage},
        {"LZH match overshoots the size", "!HZL" + testing::le32(2) + lzhRun.substr(8), sizeLzh},
        {"LZH body far shorter than the size", "!HZL" + testing::le32(1 << 30) + lzhRun.substr(8),
         sizeLzh},
        {"LZH size below zero", "!HZL" + testing::le32(-5) + lzhRun.substr(8), sizeLzh},
    };
}

// Only the first "{in}" is replaced. `message` is a copy, so the table is not changed.
std::string named(std::string message, const std::string& name) {
    const auto at = message.find("{in}");
    return at == std::string::npos ? message : message.replace(at, 4, name);
}

TEST(Container, DamagedContainersFailInMemoryWithTheFileModeTexts) {
    for (const Damage& d : damagedContainers()) {
        SCOPED_TRACE(d.what);
        try {
            // Given "cat.tdb", the memory path must use that name wherever file mode would use the
            // input's path.
            DecompressContainer(d.container, "cat.tdb");
            ADD_FAILURE() << "no failure";
        } catch (const ELzrw1Exception& e) {
            EXPECT_EQ(e.what(), named(d.message, "cat.tdb"));
        }
    }
}

// Sorted file names of the top level only, so comparisons do not depend on directory order.
std::vector<std::string> entries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Container, DamagedContainerFilesFailAndLeaveTheOldOutputAsItWas) {
    for (const Damage& d : damagedContainers()) {
        SCOPED_TRACE(d.what);
        TempDir dir;
        Tlzrw1 comp;
        comp.InputFile = dir.write("cat.tdb", d.container).string();
        comp.OutputFile = dir.write("out.txt", "previous content").string();
        try {
            comp.Decompress();
            ADD_FAILURE() << "no failure";
        } catch (const ELzrw1Exception& e) {
            // File mode names the input by the full path it was given.
            EXPECT_EQ(e.what(), named(d.message, comp.InputFile));
        }
        EXPECT_EQ(readFile(comp.OutputFile), "previous content");
        // Only the two files remain, so a failed run leaves no partial or temporary output behind.
        EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"cat.tdb", "out.txt"}));
    }
}

TEST(Container, APackOntoAFullDiskLeavesTheOldOutputAsItWas) {
    fileio::SystemCalls diskFull = fileio::SystemCalls::posix();
    // A copy of the real system calls in which every write fails as if the disk were full.
    diskFull.write = [](int, const void*, std::size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    };
    for (const TCompressMode mode : {TCompressMode::Fast, TCompressMode::Good}) {
        TempDir dir;
        Tlzrw1 comp;
        // `diskFull` is declared outside the loop, so it outlives each comp that points to it.
        comp.Calls = &diskFull;
        comp.CompressMode = mode;
        comp.InputFile = dir.write("in.txt", testing::catalogText(100000, 5)).string();
        comp.OutputFile = dir.write("out.tdb", "previous content").string();
        try {
            comp.Compress();
            ADD_FAILURE() << "no failure";
        } catch (const ELzrw1Exception& e) {
            EXPECT_EQ(e.what(), "Lzrw1 : Error writing to output file : " + comp.OutputFile);
        }
        EXPECT_EQ(readFile(comp.OutputFile), "previous content");
        EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"in.txt", "out.tdb"}));
    }
}

TEST(Container, SpecialFilesAreRefusedWithoutWaiting) {
    TempDir dir;
    // Opening a FIFO for reading would block until a writer appears.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
    // The link leads to an endless device, so reading it would never reach an end.
    std::filesystem::create_symlink("/dev/zero", dir / "zero");
    for (const char* input : {"fifo", "zero"}) {
        Tlzrw1 comp;
        comp.InputFile = (dir / input).string();
        comp.OutputFile = (dir / "out").string();
        comp.CompressMode = TCompressMode::Fast;
        try {
            comp.Decompress();
            ADD_FAILURE() << input;
        } catch (const ELzrw1Exception& e) {
            // Decompress refuses both at open, with no wait.
            EXPECT_EQ(e.what(),
                      "Lzrw1 (de)compression : Failed to open input file : " + comp.InputFile);
        }
        try {
            comp.Compress();
            ADD_FAILURE() << input;
        } catch (const ELzrw1Exception& e) {
            // Compress refuses both while finding the input size.
            EXPECT_EQ(e.what(),
                      "Lzrw1 compression : Failed to obtain the size of : " + comp.InputFile);
        }
    }
    Tlzrw1 comp;
    comp.InputFile = dir.write("in.txt", "abc").string();
    // A FIFO as the output is refused as well.
    comp.OutputFile = (dir / "fifo").string();
    EXPECT_THROW(comp.Compress(), ELzrw1Exception);
    // A read-only output is not replaced either.
    comp.OutputFile = dir.write("kept.tdb", "kept").string();
    // The owner's write permission is removed from the existing output.
    std::filesystem::permissions(comp.OutputFile, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    EXPECT_THROW(comp.Compress(), ELzrw1Exception);
    EXPECT_EQ(readFile(comp.OutputFile), "kept");
    EXPECT_EQ(entries(dir.path()),
              (std::vector<std::string>{"fifo", "in.txt", "kept.tdb", "zero"}));
}

TEST(Container, MissingFilesAreReportedByName) {
    TempDir dir;
    Tlzrw1 comp;
    comp.InputFile = (dir / "missing.txt").string();
    comp.OutputFile = (dir / "out.tdb").string();
    comp.CompressMode = TCompressMode::Fast;
    // The inner try checks the text and rethrows, so EXPECT_THROW also sees the exception type.
    EXPECT_THROW(
        {
            try {
                comp.Compress();
            } catch (const ELzrw1Exception& e) {
                EXPECT_EQ(e.what(),
                          "Lzrw1 compression : Failed to obtain the size of : " + comp.InputFile);
                throw;
            }
        },
        ELzrw1Exception);
    try {
        comp.Decompress();
        ADD_FAILURE();
    } catch (const ELzrw1Exception& e) {
        EXPECT_EQ(e.what(),
                  "Lzrw1 (de)compression : Failed to open input file : " + comp.InputFile);
    }
    comp.InputFile = dir.write("in.txt", "abc").string();
    // A folder that does not exist makes opening the output fail.
    comp.OutputFile = (dir / "no such folder" / "out.tdb").string();
    try {
        comp.Compress();
        ADD_FAILURE();
    } catch (const ELzrw1Exception& e) {
        EXPECT_EQ(e.what(),
                  "Lzrw1 (de)compression : Failed to open output file : " + comp.OutputFile);
    }
    // The earlier failures left no output file behind either.
    EXPECT_FALSE(std::filesystem::exists(dir / "out.tdb"));
}

TEST(Container, OutputNamingTheInputIsRefusedAndTheInputKept) {
    TempDir dir;
    Tlzrw1 comp;
    comp.InputFile = dir.write("same.tdb", CompressToContainer("keep me")).string();
    // "./same.tdb" is the input under a different spelling, and it must still be recognised as the
    // same file.
    comp.OutputFile = (dir / "." / "same.tdb").string();
    comp.CompressMode = TCompressMode::Fast;
    for (const bool compress : {true, false}) {
        try {
            compress ? comp.Compress() : comp.Decompress();
            ADD_FAILURE();
        } catch (const ELzrw1Exception& e) {
            EXPECT_EQ(e.what(),
                      "Lzrw1 (de)compression : Failed to open output file : " + comp.OutputFile);
        }
        // After each refused run, the input still decodes to its original text.
        EXPECT_EQ(DecompressContainer(readFile(comp.InputFile), "x"), "keep me");
    }
}

// Inputs under 98304 bytes are advised Good directly, and Advise sets CompressMode to Good. Larger
// ones keep Auto and are judged by a sample from the middle.
TEST(Container, AdviseSamplesTheMiddleOfLargeInputs) {
    struct Case {
        const char* what;
        std::string input;
        TCompressMode advice;
    };
    const Case cases[] = {
        {"short input", testing::catalogText(98303, 1), TCompressMode::Good},
        {"repetitive text", testing::catalogText(300000, 1), TCompressMode::Fast},
        {"random bytes", testing::randomBytes(300000, 1), TCompressMode::Good},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        Tlzrw1 comp;
        comp.InputFile = dir.write("in", c.input).string();
        comp.OutputFile = (dir / "out").string();
        comp.CompressMode = TCompressMode::Auto;
        EXPECT_EQ(comp.Advise(), c.advice);
        const bool shortInput = c.input.size() < 98304;
        EXPECT_EQ(comp.CompressMode, shortInput ? TCompressMode::Good : TCompressMode::Auto);
        // Resets the mode that Advise may have changed, so Compress makes its own Auto choice.
        comp.CompressMode = TCompressMode::Auto;
        comp.Compress();
        const std::string packed = readFile(comp.OutputFile);
        EXPECT_EQ(packed.substr(0, 4), c.advice == TCompressMode::Fast ? "WRZL" : "!HZL");
        // Memory Auto mode must reach the same choice and the same bytes as file Auto mode.
        EXPECT_EQ(CompressToContainer(c.input, TCompressMode::Auto), packed);
    }
}

TEST(Container, ThresholdDecidesBetweenTheModes) {
    TempDir dir;
    Tlzrw1 comp;
    comp.InputFile = dir.write("in", testing::catalogText(300000, 4)).string();
    // No output is set: Advise only reads the input. On the same text, Threshold 1 gives Good and
    // 100 gives Fast.
    comp.Threshold = 1;
    EXPECT_EQ(comp.Advise(), TCompressMode::Good);
    comp.Threshold = 100;
    EXPECT_EQ(comp.Advise(), TCompressMode::Fast);
}

TEST(Container, ProgressIsReportedPerBlockAndExistingOutputIsReplaced) {
    TempDir dir;
    Tlzrw1 comp;
    int calls = 0;
    comp.OnProgress = [&calls] { ++calls; };
    comp.InputFile = dir.write("in", testing::catalogText(3 * kChunkSize + 5, 2)).string();
    // An existing output far longer than the result must be fully replaced, with no old tail left.
    comp.OutputFile = dir.write("out", std::string(1000000, 'o')).string();
    comp.CompressMode = TCompressMode::Fast;
    comp.Compress();
    // Three full chunks and 5 extra bytes make four blocks, so Fast mode reports progress four
    // times.
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(readFile(comp.OutputFile), CompressToContainer(readFile(comp.InputFile)));
    calls = 0;
    comp.CompressMode = TCompressMode::Good;
    comp.Compress();
    // Good mode reports at least as often.
    EXPECT_GE(calls, 4);
}

}  // namespace
}  // namespace tunarium::container
