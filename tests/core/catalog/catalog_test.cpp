/*
 * Tests Record, whose string fields are reached by Field or by index, and Catalog, a list of
 * records. Catalog reads availability and play count as integers, renumbers records after
 * removals, and manages playlist membership. Playlist names sit in one field, each followed by a
 * separator, and the playlist methods edit that text in place.
 */
#include "core/catalog/catalog.h"

#include <gtest/gtest.h>

#include <string>

namespace tunarium::catalog {
namespace {

// A record with one field set and the rest empty.
Record withField(Field f, std::string_view value) {
    Record r;
    r.set(f, value);
    return r;
}

TEST(Record, ValuesAreReachableByNameAndIndexAndSurviveCopies) {
    Record r{"1", "ABBA", "Gold", "Waterloo"};
    r.set(Field::Playlists, "Party\xC2\xA7");
    EXPECT_EQ(r[Field::Artist], "ABBA");
    EXPECT_EQ(r.get(3), "Waterloo");
    EXPECT_EQ(r.get(16), "Party\xC2\xA7");
    EXPECT_EQ(r[Field::Genre], "");
    Record copy = r;
    copy.set(Field::Artist, "Queen");
    EXPECT_EQ(r[Field::Artist], "ABBA");
    EXPECT_EQ(copy[Field::Artist], "Queen");
    EXPECT_EQ(copy[Field::Album], "Gold");
    EXPECT_EQ(fieldByName("Serial"), Field::Serial);
    // fieldByName matches names exactly, so lower-case serial gives nothing.
    EXPECT_FALSE(fieldByName("serial"));
}

TEST(Record, AValueOfTheSameLengthIsOverwrittenWithoutTouchingTheOthersOrACopy) {
    Record r{"1", "ABBA", "Gold", "Waterloo", "Pop"};
    const Record copy = r;
    r.set(Field::Album, "Blue");
    // The new values come from views into the same record, so set must work when its source points
    // into the record's own storage.
    r.set(Field::Genre, r[Field::Album].substr(0, 3));  // a value from the record itself
    r.set(Field::Artist, r[Field::Album]);
    EXPECT_EQ(r, (Record{"1", "Blue", "Blue", "Waterloo", "Blu"}));
    EXPECT_EQ(copy, (Record{"1", "ABBA", "Gold", "Waterloo", "Pop"}));
    Record empty;
    // Setting an empty value on an empty record leaves it equal to a default one.
    empty.set(Field::Title, "");
    EXPECT_EQ(empty, Record{});
}

TEST(Catalog, EmptyCatalogGivesNeutralResults) {
    Catalog c;
    // Indexes past the end, and -1, give false and 0 on an empty catalog.
    EXPECT_FALSE(c.IsAvailable(0));
    EXPECT_EQ(c.PlayCount(0), 0);
    EXPECT_FALSE(c.IsAvailable(-1));
}

TEST(Catalog, AvailabilityAndPlayCountReadIntegers) {
    struct Case {
        std::string_view value;
        bool available;
    };
    // A value counts as available only when it reads as an integer above zero. Leading spaces are
    // allowed, as in " 3", but trailing text, as in "3x", is not, so -1, 0, empty and abc are all
    // unavailable.
    for (const Case& c : {Case{"1", true},
                          {"2", true},
                          {"-1", false},
                          {"0", false},
                          {"", false},
                          {"abc", false},
                          {" 3", true},
                          {"3x", false}}) {
        Catalog cat;
        cat.append(withField(Field::Available, c.value));
        EXPECT_EQ(cat.IsAvailable(0), c.available) << c.value;
    }
    // Counts padded with spaces read as their number, and text that is not a number reads as 0.
    for (auto [value, count] : {std::pair<std::string_view, int>{"        0", 0},
                                {"12", 12},
                                {"       12", 12},
                                {"", 0},
                                {"lots", 0}}) {
        Catalog cat;
        cat.append(withField(Field::Count, value));
        EXPECT_EQ(cat.PlayCount(0), count) << value;
    }
}

TEST(Catalog, RenumberAfterRemovalGivesConsecutiveNumbers) {
    Catalog c;
    for (int i = 0; i < 7; ++i) {
        Record r = withField(Field::RecordNo, std::to_string(i));
        r.set(Field::Title, "t" + std::to_string(i));
        c.append(r);
    }
    // Erasing index 5 before index 2 keeps index 2 pointing at t2. The titles left are t0, t1, t3,
    // t4 and t6, still numbered 0, 1, 3, 4 and 6 until RenumberRecords gives them 0 to 4.
    c.erase(5);
    c.erase(2);
    c.RenumberRecords();
    ASSERT_EQ(c.count(), 5u);
    const char* titles[] = {"t0", "t1", "t3", "t4", "t6"};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(c[i][Field::RecordNo], std::to_string(i));
        EXPECT_EQ(c[i][Field::Title], titles[i]);
    }
}

TEST(Catalog, PlaylistMembershipMatchesWholeNames) {
    Catalog c;
    c.append(withField(Field::Playlists, "Rock\xC2\xA7Pop\xC2\xA7"));
    EXPECT_TRUE(c.IsInPlaylist(0, "Rock"));
    EXPECT_TRUE(c.IsInPlaylist(0, "Pop"));
    // Only whole names match, so the parts Ro and ock do not.
    EXPECT_FALSE(c.IsInPlaylist(0, "Ro"));
    EXPECT_FALSE(c.IsInPlaylist(0, "ock"));

    // Adding a name already present changes nothing. A new name goes at the end with its
    // separator, and removing a name takes its separator with it.
    c.AddToPlaylist(0, "Rock");
    EXPECT_EQ(c[0][Field::Playlists], "Rock\xC2\xA7Pop\xC2\xA7");
    c.AddToPlaylist(0, "Jazz");
    EXPECT_EQ(c[0][Field::Playlists], "Rock\xC2\xA7Pop\xC2\xA7Jazz\xC2\xA7");
    c.RemoveFromPlaylist(0, "Pop");
    EXPECT_EQ(c[0][Field::Playlists], "Rock\xC2\xA7Jazz\xC2\xA7");

    Catalog hard;
    hard.append(withField(Field::Playlists, "Hard Rock\xC2\xA7"));
    // Rock is not a whole name inside Hard Rock, so the field is neither matched nor edited.
    EXPECT_FALSE(hard.IsInPlaylist(0, "Rock"));
    hard.RemoveFromPlaylist(0, "Rock");
    EXPECT_EQ(hard[0][Field::Playlists], "Hard Rock\xC2\xA7");
}

}  // namespace
}  // namespace tunarium::catalog
