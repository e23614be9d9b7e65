// The web search addresses: fixed paths and keys, query values that cannot break the address.
#include "core/web/web_addresses.h"

#include <gtest/gtest.h>

namespace tunarium::web {
namespace {

// Each space becomes its own plus, so two spaces give two; nothing else is encoded.
TEST(WebAddresses, SpacesToPlusChangesNothingElse) {
    EXPECT_EQ(SpacesToPlus("Simon & Garfunkel  Live"), "Simon+&+Garfunkel++Live");
    EXPECT_EQ(SpacesToPlus(""), "");
}

// Letters, digits and - _ . ~ stay; every other byte, each byte of a UTF-8 letter included,
// becomes %XX. The plus form writes spaces as + and so must encode a literal + as %2B.
TEST(WebAddresses, QueryValuesKeepLettersAndDigitsAndEncodeTheRest) {
    struct Case {
        const char* text;
        const char* plus;
        const char* percent;
    };
    const Case cases[] = {
        {"Pink Floyd", "Pink+Floyd", "Pink%20Floyd"},
        {"AC/DC", "AC%2FDC", "AC%2FDC"},
        {"Simon & Garfunkel", "Simon+%26+Garfunkel", "Simon%20%26%20Garfunkel"},
        {"a=b#c?d", "a%3Db%23c%3Fd", "a%3Db%23c%3Fd"},
        {"Me+You", "Me%2BYou", "Me%2BYou"},
        {"100%", "100%25", "100%25"},
        {"Motörhead", "Mot%C3%B6rhead", "Mot%C3%B6rhead"},
        {"a-b_c.d~e", "a-b_c.d~e", "a-b_c.d~e"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QueryValuePlus(c.text), c.plus) << c.text;
        EXPECT_EQ(QueryValue(c.text), c.percent) << c.text;
    }
}

// The store search joins artist and album into one plus-encoded keyword; the lyrics query uses the
// percent form and a fixed song key.
TEST(WebAddresses, TheThreeSearchesWithTwoWordNames) {
    EXPECT_EQ(StoreSearchAddress("Pink Floyd", "The Wall"),
              std::string(kStoreAddress) +
                  "/exec/obidos/external-search?keyword=Pink+Floyd+The+Wall&mode=music");
    EXPECT_EQ(GuideSearchAddress("Pink Floyd"),
              std::string(kGuideAddress) +
                  "/guide/search_frame.jhtml?query=Pink+Floyd&search=&Submit=Go&engine=hotbot");
    EXPECT_EQ(LyricsQueryAddress("Pink Floyd", "The Wall"),
              std::string(kLyricsAddress) +
                  "/query/normal?artist=Pink%20Floyd&album=The%20Wall&song=Scout");
}

// Encoding & and = inside the values leaves exactly three keys: artist, album and song.
TEST(WebAddresses, AnAmpersandCannotAddAQueryKey) {
    const std::string address = LyricsQueryAddress("Simon & Garfunkel", "x&song=Other");
    EXPECT_EQ(address, std::string(kLyricsAddress) +
                           "/query/normal?artist=Simon%20%26%20Garfunkel&album=x%26song%3DOther"
                           "&song=Scout");
}

TEST(WebAddresses, SiteAndMail) {
    EXPECT_EQ(ProgramSitePage(), "https://tunarium.example.org/index.htm");
    EXPECT_EQ(AuthorsMailTarget(), "mailto:authors@tunarium.example.org");
}

}  // namespace
}  // namespace tunarium::web
