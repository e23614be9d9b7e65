/*
 * Builds the names the rename dialog proposes and converts the rename pattern to and from its two
 * settings strings. GenerateExecute takes each used part's text through partValue, joins the parts
 * with the separator, adds ".mp3" and strips forbidden characters through TogliInvalidi. patternOf
 * and the two writers share one layout: one digit per part, one flag per part, then the underscore
 * flag.
 */
#include "core/edit/rename_names.h"

#include <algorithm>

#include "core/settings/settings.h"

namespace tunarium::edit {

std::string TogliInvalidi(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // A plain byte search is enough: every byte of a UTF-8 sequence has its high bit set, so
        // none matches the nine ASCII characters, and multibyte text passes through whole.
        if (kInvalidNameCharacters.find(c) == std::string_view::npos)
            out += c;
    }
    return out;
}

std::string trackNumberText(int sequence) {
    std::string digits = std::to_string(sequence);
    // Only one-character results are padded: 7 gives "07" and 12 stays "12". A negative -3 is
    // already two characters, so it stays "-3".
    if (digits.size() < 2)
        digits.insert(0, 2 - digits.size(), '0');
    return digits;
}

std::string renamingLabel(const RenameSubject& subject) {
    return "Renaming File : " + subject.filename;
}

namespace {

std::string partValue(const RenameSubject& subject, int part) {
    switch (part) {
        case kPartArtist:
            return subject.artist;
        case kPartAlbum:
            return subject.album;
        case kPartTitle:
            return subject.title;
        case kPartTrackNumber:
            return trackNumberText(subject.sequence);
        default:
            return {};
    }
}

}  // namespace

std::string GenerateExecute(const RenameSubject& subject, const RenamePattern& pattern) {
    const char separator = pattern.underscore ? '_' : ' ';
    std::string name;
    if (pattern.used[0])
        name = partValue(subject, pattern.parts[0]);
    // Later parts bring their separator even after an empty start, so a name may begin with it.
    for (std::size_t i = 1; i < 3; ++i) {
        if (pattern.used[i] && pattern.parts[i] != kPartNone) {
            name += separator;
            name += partValue(subject, pattern.parts[i]);
        }
    }
    if (pattern.underscore)
        std::replace(name.begin(), name.end(), ' ', '_');
    // With artist and title used and underscore on, artist "The Band" and title "Go" give
    // "The_Band_Go.mp3". When no text is produced, the current filename is kept as it is, with no
    // ".mp3" added.
    return TogliInvalidi(name.empty() ? subject.filename : name + ".mp3");
}

RenamePattern patternOf(std::string_view renameCombo, std::string_view renameCheck) {
    if (!settings::isValidRenameCombo(renameCombo))
        renameCombo = settings::kDefaultRenameCombo;
    if (!settings::isValidRenameCheck(renameCheck))
        renameCheck = settings::kDefaultRenameCheck;
    RenamePattern pattern;
    for (std::size_t i = 0; i < 3; ++i) {
        // Reads by index, so it relies on the setting, or the default chosen above, holding at
        // least three characters. Index 3 of the check is read below.
        pattern.parts[i] = renameCombo[i] - '0';
        pattern.used[i] = renameCheck[i] == '1';
    }
    pattern.underscore = renameCheck[3] == '1';
    return pattern;
}

std::string renameComboOf(const RenamePattern& pattern) {
    std::string combo;
    for (const int part : pattern.parts)
        combo += static_cast<char>('0' + std::clamp(part, 0, kRenamePartCount - 1));
    return combo;
}

std::string renameCheckOf(const RenamePattern& pattern) {
    std::string check;
    for (const bool used : pattern.used)
        check += used ? '1' : '0';
    check += pattern.underscore ? '1' : '0';
    return check;
}

}  // namespace tunarium::edit
