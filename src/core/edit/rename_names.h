// The names the rename dialog proposes, the characters a name may not hold, and the pattern
// kept in the RenameCombo and RenameCheck settings.
#pragma once

#include <string>
#include <string_view>

#include "core/edit/rename_form.h"

namespace tunarium::edit {

// The nine characters file names may not hold: \ / : * ? " < > |
inline constexpr std::string_view kInvalidNameCharacters = "\\/:*?\"<>|";

// The text without those nine characters (Edit1Change runs it on every change of the name).
std::string TogliInvalidi(std::string_view text);

// The sequence number with at least two digits: "01" to "09", then "10", "11", ...
std::string trackNumberText(int sequence);

// Label1: "Renaming File : " + the file's current name.
std::string renamingLabel(const RenameSubject& subject);

// The proposed name: the used parts joined by the separator (" ", or "_" with every space made
// "_"), then ".mp3"; the current name when that leaves nothing. Invalid characters removed.
std::string GenerateExecute(const RenameSubject& subject, const RenamePattern& pattern);

// The pattern the settings describe; a malformed RenameCombo or RenameCheck gives the defaults
// "234" and "1111" for that setting.
RenamePattern patternOf(std::string_view renameCombo, std::string_view renameCheck);
std::string renameComboOf(const RenamePattern& pattern);  // three digits, part one first
std::string renameCheckOf(const RenamePattern& pattern);  // four "1"/"0", underscore last

}  // namespace tunarium::edit
