// The duplicate tests of a scan as hash lookups: which found files the catalog already holds,
// and which found files repeat one found before them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/catalog/catalog.h"
#include "core/scan/folder_walker.h"
#include "core/scan/scan_dialogs.h"

namespace tunarium::scan {

// File names compare without regard to letter case (ASCII letters, as the catalog's sorted
// lists do by default); folders compare exactly.
bool sameFileName(std::string_view a, std::string_view b);

// The key of a file under a policy, as a hash: the file name for CheckAll, the file name and
// the folder for CheckNormal (CheckNone has no key).
std::uint64_t duplicateKeyHash(DuplicatePolicy policy, std::string_view name,
                               std::string_view folder);

// Ids (record or found-file indexes) found by the hash of their key. Equal hashes need not mean
// equal keys: the caller's test of an id decides.
class HashedIds {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    void reserve(std::size_t ids);
    void insert(std::uint64_t hash, std::size_t id);
    // The first id stored under `hash` for which `same(id)` holds, npos when none does.
    template <class Same>
    std::size_t find(std::uint64_t hash, Same&& same) const {
        if (slots_.empty())
            return npos;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            const Slot& slot = slots_[at];
            if (slot.idPlusOne == 0)
                return npos;
            if (slot.hash == hash && same(slot.idPlusOne - 1))
                return slot.idPlusOne - 1;
        }
    }

private:
    struct Slot {
        std::uint64_t hash = 0;
        std::size_t idPlusOne = 0;  // 0: empty
    };
    void grow(std::size_t capacity);

    std::vector<Slot> slots_;  // open addressing, linear probing, a power of two, under half full
    std::size_t used_ = 0;
};

// Whether the catalog holds a file under a policy: with CheckAll a record of the same file name,
// with CheckNormal a record of the same file name and exactly the same folder (any such record,
// wherever it stands). The catalog as it stands at construction counts.
class DuplicateIndex {
public:
    DuplicateIndex(const catalog::Catalog& catalog, DuplicatePolicy policy);

    // The record that makes the file a duplicate, npos when none does (always with CheckNone).
    // `hash`: duplicateKeyHash of the file under the index's policy.
    std::size_t holder(const FoundFile& file, std::uint64_t hash) const;

private:
    void add(std::size_t recordIndex);
    // The record stored for this key, npos when none is.
    std::size_t find(std::string_view name, std::string_view folder, std::uint64_t hash) const;

    const catalog::Catalog& catalog_;
    DuplicatePolicy policy_;
    HashedIds ids_;
};

}  // namespace tunarium::scan
