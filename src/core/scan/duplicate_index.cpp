/*
 * Tells whether a found file's key is already in the catalog by probing an open-addressed table of
 * record indexes. The key is the file name with ASCII letters folded, plus the exact folder under
 * CheckNormal. The constructor stores one record per distinct key. holder probes with the caller's
 * hash, and each candidate is confirmed by comparing its record's fields, so a hash collision
 * alone never yields a match.
 */
#include "core/scan/duplicate_index.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace tunarium::scan {
namespace {

using catalog::Field;

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

// FNV-1a over the name with ASCII letters lowered, so that names equal without regard to case
// hash alike.
std::uint64_t foldedNameHash(std::string_view name) {
    // Folding before hashing is what lets "Song.MP3" and "song.mp3" reach one slot, where
    // sameFileName then accepts them.
    std::uint64_t h = 14695981039346656037ULL;
    for (const char c : name) {
        h ^= static_cast<unsigned char>(lowerAscii(c));
        h *= 1099511628211ULL;
    }
    return h;
}

// Spreads the bits, so that the low ones the table uses depend on all of them.
std::uint64_t mixed(std::uint64_t h) {
    h ^= h >> 30;
    h *= 0xBF58476D1CE4E5B9ULL;
    h ^= h >> 27;
    h *= 0x94D049BB133111EBULL;
    return h ^ (h >> 31);
}

}  // namespace

bool sameFileName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

std::uint64_t duplicateKeyHash(DuplicatePolicy policy, std::string_view name,
                               std::string_view folder) {
    std::uint64_t h = foldedNameHash(name);
    if (policy == DuplicatePolicy::CheckNormal)
        h ^= std::hash<std::string_view>{}(folder) + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2);
    return mixed(h);
}

void HashedIds::reserve(std::size_t ids) {
    // Keeps the table under half full: 100 ids give 2 * 100 + 1 = 201, rounded up to 256 slots.
    if (2 * ids > slots_.size())
        grow(std::bit_ceil(std::max<std::size_t>(16, 2 * ids + 1)));
}

void HashedIds::insert(std::uint64_t hash, std::size_t id) {
    // The first insert into an empty table makes 16 slots. After that the size doubles before
    // passing half full, so every probe meets an empty slot.
    if (2 * (used_ + 1) > slots_.size())
        grow(std::max<std::size_t>(16, 2 * slots_.size()));
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = hash & mask;
    while (slots_[at].idPlusOne != 0)
        at = (at + 1) & mask;
    // Ids are stored plus one because an idPlusOne of 0 marks an empty slot, which ends every
    // probe.
    slots_[at] = {hash, id + 1};
    ++used_;
}

void HashedIds::grow(std::size_t capacity) {
    std::vector<Slot> old(capacity);
    old.swap(slots_);
    // The count is reset because each reinsert below counts itself again.
    used_ = 0;
    for (const Slot& slot : old) {
        if (slot.idPlusOne != 0)
            insert(slot.hash, slot.idPlusOne - 1);
    }
}

DuplicateIndex::DuplicateIndex(const catalog::Catalog& catalog, DuplicatePolicy policy)
    : catalog_(catalog), policy_(policy) {
    if (policy_ == DuplicatePolicy::CheckNone)
        return;
    ids_.reserve(catalog.count());
    for (std::size_t i = 0; i < catalog.count(); ++i)
        add(i);
}

std::size_t DuplicateIndex::holder(const FoundFile& file, std::uint64_t hash) const {
    return policy_ == DuplicatePolicy::CheckNone ? HashedIds::npos
                                                 : find(file.name, file.folder, hash);
}

void DuplicateIndex::add(std::size_t recordIndex) {
    if (policy_ == DuplicatePolicy::CheckNone)
        return;
    const catalog::Record& record = catalog_[recordIndex];
    const std::string_view name = record[Field::Filename];
    const std::string_view folder = record[Field::Path];
    const std::uint64_t hash = duplicateKeyHash(policy_, name, folder);
    // One record per key is enough to tell; more of them would only lengthen the probes (a
    // name such as "01 - Intro.mp3" may stand in thousands of folders).
    if (find(name, folder, hash) == HashedIds::npos)
        ids_.insert(hash, recordIndex);
}

std::size_t DuplicateIndex::find(std::string_view name, std::string_view folder,
                                 std::uint64_t hash) const {
    const bool samePath = policy_ == DuplicatePolicy::CheckNormal;
    // Candidates come only from slots with the same full hash. The lambda decides, comparing the
    // folder exactly under CheckNormal and the name case-insensitively.
    return ids_.find(hash, [&](std::size_t i) {
        const catalog::Record& record = catalog_[i];
        return (!samePath || record[Field::Path] == folder) &&
               sameFileName(record[Field::Filename], name);
    });
}

}  // namespace tunarium::scan
