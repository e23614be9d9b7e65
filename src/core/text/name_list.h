// A sorted list of names that ignores duplicates without regard to case (playlists, disks).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tunarium::text {

// Three-way comparison of two UTF-8 texts ignoring case: <0, 0, >0. The window injects the
// user's locale collation; the default folds ASCII case and compares bytes.
using Collation = std::function<int(std::string_view, std::string_view)>;
int compareIgnoringCase(std::string_view a, std::string_view b);

class NameList {
public:
    explicit NameList(Collation collation = compareIgnoringCase)
        : collation_(std::move(collation)) {}

    // Inserts in sorted place; a name equal to one held (ignoring case) changes nothing.
    // Returns true when the name was added.
    bool add(std::string_view name);
    bool contains(std::string_view name) const;
    void remove(std::string_view name);
    void clear() { names_.clear(); }
    void setCollation(Collation collation);

    const std::vector<std::string>& names() const { return names_; }
    std::size_t size() const { return names_.size(); }
    bool empty() const { return names_.empty(); }
    const std::string& operator[](std::size_t i) const { return names_[i]; }

private:
    std::size_t lowerBound(std::string_view name) const;
    Collation collation_;
    std::vector<std::string> names_;
};

}  // namespace tunarium::text
