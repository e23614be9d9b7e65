// The rename dialog as the core sees it: the pattern of the proposed names, the record whose
// file is renamed, and the answer the dialog gives.
#pragma once

#include <array>
#include <string>

namespace tunarium::edit {

// Choices of each part's list, in list order.
enum RenamePart : int { kPartNone = 0, kPartArtist, kPartAlbum, kPartTitle, kPartTrackNumber };
inline constexpr int kRenamePartCount = 5;
inline constexpr std::array<const char*, kRenamePartCount> kRenamePartNames{
    "None", "Artist", "Album", "Title", "Track Number"};

// ComboBox1-3, CheckBox1-3 and CheckBox4 ("Use Underscore Insead of Space").
struct RenamePattern {
    std::array<int, 3> parts{kPartAlbum, kPartTitle, kPartTrackNumber};
    std::array<bool, 3> used{true, true, true};
    bool underscore = true;

    friend bool operator==(const RenamePattern&, const RenamePattern&) = default;
};

// The record being renamed, as the proposal reads it.
struct RenameSubject {
    std::string artist;
    std::string album;
    std::string title;
    std::string filename;  // the file's current name
    int sequence = 1;      // the file's number within this run
};

struct RenameForm {
    RenameSubject subject;
    RenamePattern pattern;
    std::string proposal;  // Edit1 as GenerateExecute left it
};

enum class RenameFormResult {
    Change,     // "Change" (Enter)
    ChangeAll,  // "Change All": this file and every later one, each with its own proposal
    Cancel,     // "Cancel", Escape and the close box: the run ends
};

struct RenameFormAnswer {
    RenameFormResult result = RenameFormResult::Cancel;
    RenamePattern pattern;  // the lists and boxes as the user left them
    std::string newName;    // Edit1 as the user left it
};

class RenameFormDialog {
public:
    virtual ~RenameFormDialog() = default;
    // Shows TRenameForm modally for one file.
    virtual RenameFormAnswer showRenameForm(const RenameForm& form) = 0;
};

}  // namespace tunarium::edit
