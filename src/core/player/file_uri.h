// File names as the players on the session bus take them: file:// URIs, percent-encoded.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tunarium::player {

// "file://" and the path with every byte other than a letter, a digit, "-", ".", "_", "~" and
// "/" written as %XX, so that spaces, "#", "?", "%", quotes, newlines and UTF-8 bytes reach the
// player as the file's own name.
std::string fileUri(std::string_view path);

// The path of a file:// URI (an empty host or "localhost"), escapes decoded; nothing for any
// other URI or a broken escape.
std::optional<std::string> pathOfFileUri(std::string_view uri);

}  // namespace tunarium::player
