/*
 * Keeps a vector of names sorted by a swappable three-way collation. Each lookup, insert and
 * removal binary-searches for the first held name not ordered before the given one, and an equal
 * name there counts as present.
 */
#include "core/text/name_list.h"

#include <algorithm>

namespace tunarium::text {

int compareIgnoringCase(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        auto ca = static_cast<unsigned char>(a[i]);
        auto cb = static_cast<unsigned char>(b[i]);
        // Only ASCII letters are folded. Bytes of other characters compare as they are.
        if (ca >= 'A' && ca <= 'Z')
            ca = static_cast<unsigned char>(ca + 32);
        if (cb >= 'A' && cb <= 'Z')
            cb = static_cast<unsigned char>(cb + 32);
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    // On equal common bytes, the shorter name sorts first. For example, "abba" comes before
    // "abbas".
    return a.size() < b.size() ? -1 : 1;
}

std::size_t NameList::lowerBound(std::string_view name) const {
    const auto it = std::lower_bound(
        names_.begin(), names_.end(), name,
        [this](const std::string& held, std::string_view n) { return collation_(held, n) < 0; });
    return static_cast<std::size_t>(it - names_.begin());
}

bool NameList::add(std::string_view name) {
    const std::size_t pos = lowerBound(name);
    // A duplicate under the collation, such as "ABBA" against "abba", leaves the list unchanged.
    if (pos < names_.size() && collation_(names_[pos], name) == 0)
        return false;
    names_.insert(names_.begin() + static_cast<std::ptrdiff_t>(pos), std::string(name));
    return true;
}

bool NameList::contains(std::string_view name) const {
    const std::size_t pos = lowerBound(name);
    return pos < names_.size() && collation_(names_[pos], name) == 0;
}

void NameList::remove(std::string_view name) {
    const std::size_t pos = lowerBound(name);
    if (pos < names_.size() && collation_(names_[pos], name) == 0)
        names_.erase(names_.begin() + static_cast<std::ptrdiff_t>(pos));
}

// Re-sorts by re-adding each name. Names the new collation deems equal collapse to the one that
// came first in the old order.
void NameList::setCollation(Collation collation) {
    collation_ = std::move(collation);
    std::vector<std::string> old;
    old.swap(names_);
    for (const auto& n : old)
        add(n);
}

}  // namespace tunarium::text
