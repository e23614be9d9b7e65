// File names as the catalog holds them: UTF-8 text that gives back the file system's exact bytes.
#pragma once

#include <string>
#include <string_view>

#include "core/catalog/record.h"

namespace tunarium::catalog {

// Linux file names are bytes; the catalog text is UTF-8 (see catalog_text.h). A name whose
// bytes are valid UTF-8 is held as it is. Any other byte (0x80 to 0xFF, outside a valid
// sequence) is held as the private-use character U+F700 + byte, U+F780 to U+F7FF, three bytes of
// UTF-8. A name that really holds one of those 128 characters has that character's three bytes
// held the same way, one character each, so every byte string comes back exactly:
// fileNameBytes(fileNameText(b)) == b. The Filename, Path and Cover fields hold names this way.
std::string fileNameText(std::string_view bytes);

// True when the catalog holds the name as it is: valid UTF-8 holding none of the 128 characters
// that stand for bytes (nearly every name).
bool isPlainFileName(std::string_view bytes);

// The file system's bytes of a name held as fileNameText makes it.
std::string fileNameBytes(std::string_view text);

// The record's file as the system names it: Path followed by Filename, in bytes.
std::string filePathOf(const Record& record);

}  // namespace tunarium::catalog
