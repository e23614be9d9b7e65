/*
 * Checks the message table, which Message reads by number, with named constants for some entries.
 * Texts contain "\n" for line breaks and no carriage returns, and only kMsgIdle has empty text.
 * Numbers outside the table, such as 0 and 33, give an empty string.
 */
#include "core/commands/messages.h"

#include <gtest/gtest.h>

namespace tunarium::commands {
namespace {

TEST(MessageTable, HoldsThe32TextsByNumberWithLineBreaks) {
    EXPECT_EQ(Message(1), "Sorry, no files found.");
    EXPECT_EQ(Message(2), "Sorry, no files found.\nTry to uncheck recursive option.");
    EXPECT_EQ(Message(kMsgSaveChanges), "Save changes to Database ");
    EXPECT_EQ(Message(kMsgNothingSelected), "Nothing selected.");
    EXPECT_EQ(Message(15), "\nIs it on a CD ?");
    EXPECT_EQ(Message(21), "Unable to write to : Tunarium.tmp");
    EXPECT_EQ(Message(22),
              "Sorry there is no Disks info on the database.\nPlease fill database disk field");
    EXPECT_EQ(Message(27),
              "The file doesn't exists in specified path.\nWould you like to change it anyway ?");
    EXPECT_EQ(Message(kMsgIdle), "");
    EXPECT_EQ(Message(kMsgUpdating), "Updating...");
    EXPECT_EQ(Message(30), "Saving...");
    EXPECT_EQ(Message(31), "Loading...");
    EXPECT_EQ(Message(32), "Retrieving informations from ");
    // Message 23 is long, so only its start and end are checked.
    EXPECT_TRUE(Message(23).starts_with("This is not a Tunarium file.\nDo you want to try"));
    EXPECT_TRUE(Message(23).ends_with("if you can, make a new DataBase.)"));
}

TEST(MessageTable, EveryNumberButIdleHasTextAndNoCarriageReturn) {
    for (int n = 1; n <= kMessageCount; ++n) {
        // Streaming n names the failing number in the error.
        EXPECT_EQ(Message(n).empty(), n == kMsgIdle) << n;
        EXPECT_EQ(Message(n).find('\r'), std::string_view::npos) << n;
    }
    EXPECT_EQ(Message(0), "");
    EXPECT_EQ(Message(33), "");
}

}  // namespace
}  // namespace tunarium::commands
