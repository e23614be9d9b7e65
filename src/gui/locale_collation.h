// The user's locale collation, ignoring case, for the core's sorted name lists and tree.
#pragma once

#include "core/text/name_list.h"

namespace tunarium::gui {

// A text::Collation that compares UTF-8 texts with QCollator in the current locale,
// case-insensitively. Texts that are pure ASCII and equal ignoring case compare equal.
text::Collation localeCollation();

}  // namespace tunarium::gui
