// The tag editor's dialog as the core sees it: the values it shows and the answer it gives.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace tunarium::edit {

// The nine fields of the dialog, top to bottom; each has a lock button (Speed1 to Speed9).
enum class TagField { Title, Artist, Album, Year, Genre, Comment, Cover, Disk, Path };
inline constexpr std::size_t kTagFieldCount = 9;

// The genre list's choice for a name it does not hold, and for no name at all: "Pop" (not the
// tag's default "Other").
inline constexpr int kPopGenre = 13;

struct TagFormValues {
    std::string Title;
    std::string Artist;
    std::string Album;
    std::string Year;
    int Genre = kPopGenre;  // position in the genre list, which is the genre number
    std::string Comment;
    std::string Cover;
    std::string Disk;
    std::string Path;

    friend bool operator==(const TagFormValues&, const TagFormValues&) = default;
};

using TagLocks = std::array<bool, kTagFieldCount>;  // indexed by TagField

// What the dialog shows for one file.
struct TagForm {
    std::string currentFile;    // FileEdit: "Current file: " + Filename
    std::string itemsLeft;      // RemainingLabel: "Items left: " + count
    std::string selectedItems;  // AllLabel: "Selected items: " + count
    TagFormValues values;
    TagLocks locked{};
};

enum class TagFormResult {
    Change,     // "Change" (Enter)
    ChangeAll,  // "Change All": this file and every later one with the locked fields
    Skip,       // "Skip", and the close box
    SkipAll,    // "Skip All" (Escape)
};

struct TagFormAnswer {
    TagFormResult result = TagFormResult::SkipAll;
    TagFormValues values;  // the fields as the user left them
    TagLocks locked{};     // the lock buttons as the user left them
};

class TagFormDialog {
public:
    virtual ~TagFormDialog() = default;
    // Shows TTagForm modally for one file.
    virtual TagFormAnswer showTagForm(const TagForm& form) = 0;
};

}  // namespace tunarium::edit
