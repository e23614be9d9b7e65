#include "core/views/columns.h"

namespace tunarium::views {

std::vector<std::string> findChooserItems() {
    std::vector<std::string> items{"Show All"};
    for (int c = 1; c < kFindChooserLines; ++c)
        items.emplace_back(kColumnCaptions[c]);
    return items;
}

std::optional<catalog::Field> findFieldOfChooserLine(int line) {
    if (line < 1 || line >= kFindChooserLines)
        return std::nullopt;
    return catalog::fieldAt(line);
}

}  // namespace tunarium::views
