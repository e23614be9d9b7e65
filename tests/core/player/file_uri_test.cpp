/*
 * Checks fileUri and pathOfFileUri against each other. Every byte except letters, digits, '-',
 * '_', '.', '~' and '/' becomes an upper-case %XX escape. Parsing accepts only file URIs with an
 * empty or "localhost" host and complete two-hex-digit escapes, and gives std::nullopt otherwise.
 */
#include "core/player/file_uri.h"

#include <gtest/gtest.h>

namespace tunarium::player {
namespace {

TEST(FileUri, EveryByteThatIsNotPlainIsEscaped) {
    struct Case {
        std::string path;
        std::string uri;
    };
    const Case cases[] = {
        {"/music/a b.mp3", "file:///music/a%20b.mp3"},
        {"/m/#1?%.mp3", "file:///m/%231%3F%25.mp3"},
        {"/m/it's \"x\".mp3", "file:///m/it%27s%20%22x%22.mp3"},
        {"/m/line\nbreak.mp3", "file:///m/line%0Abreak.mp3"},
        {"/m/caf\xC3\xA9.mp3", "file:///m/caf%C3%A9.mp3"},
        {"/m/$(rm -rf ~);x.mp3", "file:///m/%24%28rm%20-rf%20~%29%3Bx.mp3"},
        {"/m/A-Z_a.z~0-9", "file:///m/A-Z_a.z~0-9"},
    };
    // Each case is checked in both directions, so escaping and unescaping must be exact inverses
    // for these paths.
    for (const Case& c : cases) {
        EXPECT_EQ(fileUri(c.path), c.uri);
        EXPECT_EQ(pathOfFileUri(c.uri), c.path);
    }
}

TEST(FileUri, OnlyLocalFileUrisWithWholeEscapesGiveAPath) {
    EXPECT_EQ(pathOfFileUri("file://localhost/a%20b"), "/a b");
    EXPECT_EQ(pathOfFileUri("file:///a%2f"), "/a/");  // lower-case escapes read too
    EXPECT_EQ(pathOfFileUri("http://host/a"), std::nullopt);
    // A host other than localhost is not a local file and gives no path.
    EXPECT_EQ(pathOfFileUri("file://host/a"), std::nullopt);
    // A '%' followed by fewer than two hex digits, or by non-hex characters, makes the whole URI
    // unreadable.
    EXPECT_EQ(pathOfFileUri("file:///a%2"), std::nullopt);
    EXPECT_EQ(pathOfFileUri("file:///a%zz"), std::nullopt);
}

}  // namespace
}  // namespace tunarium::player
