// The user's locale as the core needs it: the case-ignoring collation of the sorted name lists
// and the tree, and the time separator of playing times.
#pragma once

#include <string>

#include "core/text/name_list.h"

namespace tunarium::gui {

// A text::Collation that compares UTF-8 texts with QCollator in the current locale,
// case-insensitively. Texts that are pure ASCII and equal ignoring case compare equal.
text::Collation localeCollation();

// The separator between hours, minutes and seconds in the locale's time format; ":" when
// the format shows none.
std::string localeTimeSeparator();

}  // namespace tunarium::gui
