/*
 * Checks that FileDescriptor is a sole owner. A move empties the source and hands over the same
 * number, the descriptor stays open until the last owner leaves scope, and close() returns the
 * system result and leaves the owner empty.
 */
#include "core/fileio/file_descriptor.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <utility>

namespace tunarium::fileio {
namespace {

// F_GETFD fails on a number that is not open.
bool isOpen(int fd) {
    return ::fcntl(fd, F_GETFD) != -1;
}

TEST(FileDescriptorTest, ExactlyOneOwnerClosesTheDescriptor) {
    int raw = -1;
    {
        FileDescriptor a(::open("/dev/null", O_RDONLY | O_CLOEXEC));
        raw = a.get();
        ASSERT_TRUE(a);
        FileDescriptor b(std::move(a));
        EXPECT_FALSE(a);
        EXPECT_EQ(b.get(), raw);
        FileDescriptor c;
        c = std::move(b);
        EXPECT_TRUE(isOpen(raw));
    }
    EXPECT_FALSE(isOpen(raw));

    FileDescriptor d(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    raw = d.get();
    EXPECT_EQ(d.close(), 0);
    EXPECT_FALSE(isOpen(raw));
    EXPECT_FALSE(d);
}

}  // namespace
}  // namespace tunarium::fileio
