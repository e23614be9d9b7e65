// Values made safe for a terminal line: no value can end a line, split a column or send the
// terminal a command.
#pragma once

#include <string>
#include <string_view>

namespace tunarium::cli {

// `value` with every control character written as "\xHH" (C0 controls, tab, line ends and DEL)
// or "\u00HH" (the C1 controls U+0080 to U+009F); everything else as it is.
std::string printable(std::string_view value);

}  // namespace tunarium::cli
