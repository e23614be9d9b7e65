// The message table: the 32 texts that commands show in message boxes and the status line.
#pragma once

#include <string_view>

namespace tunarium::app {

inline constexpr int kMessageCount = 32;

// Text of message n (1 to 32); an empty text for any other number.
std::string_view Message(int n);

// Numbers of the messages, named after what they say.
enum MessageId : int {
    kMsgNoFilesFound = 1,
    kMsgNoFilesFoundTryRecursive = 2,
    kMsgSaveChanges = 3,  // followed by the catalog file name and "?"
    kMsgUnableToOpenFile = 4,
    kMsgFileCorrupted = 5,
    kMsgUnableToWriteToDisk = 6,
    kMsgNoneAvailable = 7,
    kMsgNothingSelected = 8,
    kMsgPlaylistEmpty = 9,
    kMsgResetCounters = 10,
    kMsgRemoveSelected = 11,
    kMsgUnableToRename = 12,
    kMsgDeleteFromHardDrive = 13,
    kMsgUnableToDelete = 14,
    kMsgIsItOnCd = 15,
    kMsgBrokenDownload = 16,
    kMsgUnableToRetrieve = 17,
    kMsgSetPlayerPath = 18,
    kMsgChangeDatabaseAnyway = 19,
    kMsgRemoveReadOnly = 20,
    kMsgUnableToWriteTemp = 21,
    kMsgNoDisksInfo = 22,
    kMsgNotATunariumFile = 23,
    kMsgUnableToOpenOutput = 24,
    kMsgReadOnlyHint = 25,
    kMsgNoHelpFile = 26,
    kMsgFileMissingChangeAnyway = 27,
    kMsgIdle = 28,
    kMsgUpdating = 29,
    kMsgSaving = 30,
    kMsgLoading = 31,
    kMsgRetrieving = 32,  // followed by the file name
};

}  // namespace tunarium::app
