/*
 * Checks that each of Mp3File's three constructors closes the descriptor it opened when it then
 * throws TagIoError. A fifo stands in the folder where a regular file is expected, so opening
 * succeeds and the later step fails. The test counts the entries of /proc/self/fd before and after
 * a hundred failing rounds.
 */
#include "core/tags/mp3_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <filesystem>

#include "core/fileio/file_descriptor.h"
#include "core/tags/tag_io_error.h"
#include "support/temp_dir.h"

namespace tunarium::tags {
namespace {

// Each entry of /proc/self/fd is one open descriptor of this process; the iterator's own
// descriptor is counted in both calls alike.
std::size_t openDescriptors() {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++n;
    return n;
}

TEST(Mp3File, ConstructorsThatFailAfterOpeningLeaveNoDescriptorOpen) {
    testing::TempDir dir;
    // A fifo found where a walk saw a regular file: it opens, then taking its size fails.
    ASSERT_EQ(::mkfifo((dir / "song.mp3").c_str(), 0644), 0);
    // O_PATH opens the folder only as a reference for the constructors that take a folder
    // descriptor and a name.
    const fileio::FileDescriptor folder(::open(dir.path().c_str(), O_PATH | O_DIRECTORY));
    const std::string path = (dir / "song.mp3").string();
    std::array<char, 4096> head{};
    const std::size_t before = openDescriptors();
    // A hundred rounds turn a leak of even one descriptor per call into a large difference.
    for (int i = 0; i < 100; ++i) {
        EXPECT_THROW(Mp3File(folder.get(), "song.mp3", path, Mp3File::Mode::Read), TagIoError);
        EXPECT_THROW(Mp3File(folder.get(), "song.mp3", path, head), TagIoError);
        EXPECT_THROW(Mp3File(path, Mp3File::Mode::Read), TagIoError);
    }
    EXPECT_EQ(openDescriptors(), before);
}

}  // namespace
}  // namespace tunarium::tags
