/*
 * Applies the tag editor's per-field limits and converts between genre names and genre list
 * positions. limitFields walks all nine fields, reaching each text member through textOf and
 * cutting it with limitField, then forces the genre number into the list. fieldText and
 * setFieldText use the same lookup, so the genre travels as a name while the other fields are
 * plain strings.
 */
#include "core/edit/tag_fields.h"

#include "core/tags/genres.h"
#include "core/tags/id3v1_block.h"
#include "core/text/name_list.h"

namespace tunarium::edit {
namespace {

// The first `limit` characters of a UTF-8 text (continuation bytes belong to their character).
std::string firstCharacters(std::string_view text, std::size_t limit) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // A byte not of the form 10xxxxxx starts a character, and the text is cut before the start
        // of character number limit+1. With limit 2 and "aéb": 'a' counts 0, the lead byte of 'é'
        // counts 1, and 'b' reaches 2, so "aé" is returned.
        if ((byte & 0xC0) != 0x80 && characters++ == limit)
            return std::string(text.substr(0, i));
    }
    return std::string(text);
}

// The text member of a field; nothing for the genre, which is a list position.
template <typename Values>
auto textOf(Values& values, TagField field) -> decltype(&values.Title) {
    // The returned pointer aims into the given values. decltype makes it const for a const
    // TagFormValues, so fieldText can use the same function.
    switch (field) {
        case TagField::Title:
            return &values.Title;
        case TagField::Artist:
            return &values.Artist;
        case TagField::Album:
            return &values.Album;
        case TagField::Year:
            return &values.Year;
        case TagField::Comment:
            return &values.Comment;
        case TagField::Cover:
            return &values.Cover;
        case TagField::Disk:
            return &values.Disk;
        case TagField::Path:
            return &values.Path;
        case TagField::Genre:
            break;
    }
    // Genre yields null. fieldText and setFieldText handle Genre before they dereference the
    // pointer.
    return nullptr;
}

}  // namespace

int genrePosition(std::string_view name) {
    for (std::size_t i = 0; i < tags::kGenres.size(); ++i) {
        // The list is scanned in order and the first match, with letter case ignored, wins. An
        // empty or unknown name falls through to kPopGenre.
        if (text::compareIgnoringCase(tags::kGenres[i], name) == 0)
            return static_cast<int>(i);
    }
    return kPopGenre;
}

std::string_view genreName(int position) {
    if (position < 0 || static_cast<std::size_t>(position) >= tags::kGenres.size())
        position = kPopGenre;
    return tags::kGenres[static_cast<std::size_t>(position)];
}

std::string limitField(TagField field, std::string_view text) {
    switch (field) {
        case TagField::Title:
        case TagField::Artist:
        case TagField::Album:
        case TagField::Comment:
            return tags::fitField(text, tags::kTextFieldWidth);
        case TagField::Year:
            return tags::fitField(text, tags::kYearFieldWidth);
        case TagField::Disk:
            return firstCharacters(text, kDiskNameLimit);
        case TagField::Genre:
        case TagField::Cover:
        case TagField::Path:
            break;
    }
    // Genre, Cover and Path come back unchanged. The genre number is checked separately by
    // limitFields.
    return std::string(text);
}

TagFormValues limitFields(TagFormValues values) {
    for (std::size_t i = 0; i < kTagFieldCount; ++i) {
        const auto field = static_cast<TagField>(i);
        if (std::string* text = textOf(values, field))
            *text = limitField(field, *text);
    }
    // A position such as -1 or the list size becomes kPopGenre, the same rule genreName applies.
    if (values.Genre < 0 || static_cast<std::size_t>(values.Genre) >= tags::kGenres.size())
        values.Genre = kPopGenre;
    return values;
}

std::string fieldText(const TagFormValues& values, TagField field) {
    if (field == TagField::Genre)
        return std::string(genreName(values.Genre));
    return *textOf(values, field);
}

void setFieldText(TagFormValues& values, TagField field, std::string_view text) {
    if (field == TagField::Genre)
        values.Genre = genrePosition(text);
    else
        *textOf(values, field) = text;
}

std::string folderWithSlash(std::string folder) {
    // An empty folder becomes "/", "a/b" becomes "a/b/", and "a/b/" is kept.
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

}  // namespace tunarium::edit
