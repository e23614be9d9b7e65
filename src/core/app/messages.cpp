/*
 * Holds the 32 message texts in one constant array, in the order of their message numbers, and
 * hands them out by number through Message. Number n reads array slot n-1, and any number outside
 * 1 to 32 gets an empty view instead of a read past the array. The views point at string literals,
 * so callers may keep them for the whole run.
 */
#include "core/app/messages.h"

#include <array>

namespace tunarium::app {

namespace {

// Message 21 names the temporary catalog text file of the save.
constexpr std::array<std::string_view, kMessageCount> kMessages = {
    "Sorry, no files found.",
    "Sorry, no files found.\nTry to uncheck recursive option.",
    "Save changes to Database ",
    "Unable to open file. It's invalid or it's corrupted.",
    "File Corrupted!",
    "Unable to write to disk.",
    "No one of selected files is available at the moment.",
    "Nothing selected.",
    "Playlist is empty.",
    "Reset counters of selected songs ?",
    "Remove selected files from database ?",
    "Unable to rename file : ",
    "Delete from HARD DRIVE ",
    "Unable to delete file : ",
    "\nIs it on a CD ?",
    "\nIs it a broken download ?",
    "Unable to retrieve informations from : ",
    "Please set default player path correctly.",
    "\nDo you want to change the database anyway ?",
    "Please remove Read Only attribute from : ",
    "Unable to write to : Tunarium.tmp",
    "Sorry there is no Disks info on the database.\nPlease fill database disk field",
    "This is not a Tunarium file.\nDo you want to try to load it as an old Songhoard file "
    "?\n\n(Warning! If you are loading an old Songhoard file remember\nthat this version has a "
    "different Cd-Check routine.\nSo file check will not be performed on CD files\nSorry for "
    "that... if you can, make a new DataBase.)",
    "Unable to open output file ",
    "\nIf it has Read Only attribute please remove it.",
    "Unable to find help file\nIf you downloaded the program please download it again",
    "The file doesn't exists in specified path.\nWould you like to change it anyway ?",
    "",
    "Updating...",
    "Saving...",
    "Loading...",
    "Retrieving informations from ",
};

}  // namespace

std::string_view Message(int n) {
    // Message(0) and Message(33) both take this early return.
    if (n < 1 || n > kMessageCount)
        return {};
    // After the range check n-1 lies in 0 to 31, so the cast to size_t cannot wrap.
    return kMessages[static_cast<std::size_t>(n - 1)];
}

}  // namespace tunarium::app
