#include "core/player/play_counter.h"

#include <gtest/gtest.h>

#include <limits>

namespace tunarium::player {
namespace {

TEST(PlayCounter, NineCharactersRightAlignedUnlessLonger) {
    EXPECT_EQ(countText(0), "        0");
    EXPECT_EQ(countText(10), "       10");
    EXPECT_EQ(countText(123456789), "123456789");
    EXPECT_EQ(countText(1234567890), "1234567890");
}

TEST(PlayCounter, AdvancingWritesTheNextNumberBack) {
    struct Case {
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"        9", "       10"},  // the Part's own example
        {"        0", "        1"},
        {"", "        1"},                               // an empty count reads as 0
        {"many", "        1"},                           // so does text that is no number
        {"  7", "        8"},                            // written back in the full width
        {"999999999", "1000000000"},                     // past nine digits: no space at all
        {"9223372036854775807", "9223372036854775807"},  // the largest number stays
    };
    for (const Case& c : cases) {
        catalog::Catalog catalog;
        catalog.append(catalog::Record{"1"});
        catalog[0].set(catalog::Field::Count, c.before);
        advancePlayCount(catalog, 0);
        EXPECT_EQ(catalog[0][catalog::Field::Count], c.after) << "from '" << c.before << "'";
    }
}

}  // namespace
}  // namespace tunarium::player
