/*
 * Checks the numbered message table reached through app::Message: chosen numbers give exact texts
 * with \n line breaks, the named constants give their texts, the idle message alone is empty, and
 * 0 and 33 give an empty text.
 */
#include "core/app/messages.h"

#include <gtest/gtest.h>

namespace tunarium::commands {
namespace {

TEST(MessageTable, HoldsThe32TextsByNumberWithLineBreaks) {
    EXPECT_EQ(app::Message(1), "Sorry, no files found.");
    EXPECT_EQ(app::Message(2), "Sorry, no files found.\nTry to uncheck recursive option.");
    EXPECT_EQ(app::Message(app::kMsgSaveChanges), "Save changes to Database ");
    EXPECT_EQ(app::Message(app::kMsgNothingSelected), "Nothing selected.");
    EXPECT_EQ(app::Message(15), "\nIs it on a CD ?");
    EXPECT_EQ(app::Message(21), "Unable to write to : Tunarium.tmp");
    EXPECT_EQ(app::Message(22),
              "Sorry there is no Disks info on the database.\nPlease fill database disk field");
    EXPECT_EQ(app::Message(27),
              "The file doesn't exists in specified path.\nWould you like to change it anyway ?");
    EXPECT_EQ(app::Message(app::kMsgIdle), "");
    EXPECT_EQ(app::Message(app::kMsgUpdating), "Updating...");
    EXPECT_EQ(app::Message(30), "Saving...");
    EXPECT_EQ(app::Message(31), "Loading...");
    EXPECT_EQ(app::Message(32), "Retrieving informations from ");
    EXPECT_TRUE(app::Message(23).starts_with("This is not a Tunarium file.\nDo you want to try"));
    EXPECT_TRUE(app::Message(23).ends_with("if you can, make a new DataBase.)"));
}

TEST(MessageTable, EveryNumberButIdleHasTextAndNoCarriageReturn) {
    // Covers every number from 1 to kMessageCount, so any text that is empty, other than idle, or
    // that holds a carriage return fails here.
    for (int n = 1; n <= app::kMessageCount; ++n) {
        EXPECT_EQ(app::Message(n).empty(), n == app::kMsgIdle) << n;
        EXPECT_EQ(app::Message(n).find('\r'), std::string_view::npos) << n;
    }
    EXPECT_EQ(app::Message(0), "");
    EXPECT_EQ(app::Message(33), "");
}

}  // namespace
}  // namespace tunarium::commands
