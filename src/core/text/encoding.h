// Text encodings at the program's edges: UTF-8 inside, Windows-1252 in old files and tags.
#pragma once

#include <string>
#include <string_view>

namespace tunarium::text {

bool isValidUtf8(std::string_view s);

// Windows-1252 bytes to UTF-8 (the five unassigned bytes map to the C1 controls, as Latin-1).
std::string cp1252ToUtf8(std::string_view s);

// UTF-8 to Windows-1252; characters the code page cannot hold become `replacement`.
// Invalid UTF-8 sequences are taken byte by byte as Windows-1252.
std::string utf8ToCp1252(std::string_view s, char replacement = '?');

// UTF-8 text as it stands when valid, else read as Windows-1252.
std::string toUtf8(std::string_view s);

}  // namespace tunarium::text
