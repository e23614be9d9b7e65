// The rules of the tag editor's fields, shared by its dialog and its walk: what each field can
// hold, the genre list's choice, and what the two "Browse" buttons give.
#pragma once

#include <string>
#include <string_view>

#include "core/edit/tag_form.h"

namespace tunarium::edit {

// The disk name field takes this many characters.
inline constexpr std::size_t kDiskNameLimit = 30;

// Position of `name` in the genre list, letter case ignored; kPopGenre when it is not there.
int genrePosition(std::string_view name);
// The name at a genre list position; "Pop" for a position outside the list.
std::string_view genreName(int position);

// What `text` becomes in a field: the six tag fields hold what the tag stores (Windows-1252,
// characters it cannot hold as "?", 30 bytes, the year 4), the disk name 30 characters, cover
// and path anything. The dialog applies it as the user types, the walk to every value it writes.
std::string limitField(TagField field, std::string_view text);
TagFormValues limitFields(TagFormValues values);

// A text field's value by field (the genre's as its name) and setting one by field.
std::string fieldText(const TagFormValues& values, TagField field);
void setFieldText(TagFormValues& values, TagField field, std::string_view text);

// The cover's "Browse": the open dialog's filter, which the window extends with every image
// format it reads after these.
inline constexpr std::string_view kCoverFilter =
    "All (*.gif;*.jpg;*.jpeg;*.Jif;*.Bmp;*.Tga;*.Pcx)|*.GIF;*.JPG;*.JPEG;*.JIF;*.BMP;*.TGA;*.PCX";
// The path's "Browse": its title, and the chosen folder with "/" added when it lacks one.
inline constexpr std::string_view kPathBrowseTitle = "Browse for Folder";
std::string folderWithSlash(std::string folder);

}  // namespace tunarium::edit
