// The track list handed to a player: full file names, each a record's Path followed by its
// Filename, in the order the player is to hold them.
#pragma once

#include <string>
#include <vector>

#include "core/catalog/record.h"

namespace tunarium::player {

using TrackList = std::vector<std::string>;

inline std::string trackFileName(const catalog::Record& record) {
    std::string name(record[catalog::Field::Path]);
    name += record[catalog::Field::Filename];
    return name;
}

}  // namespace tunarium::player
