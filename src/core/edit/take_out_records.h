// Taking records out of the catalog: many at once in one compacting pass.
#pragma once

#include <cstddef>
#include <vector>

#include "core/catalog/catalog.h"

namespace tunarium::edit {

// The work list of a removal: record indexes in ascending order, each once.
std::vector<std::size_t> workList(std::vector<std::size_t> records);

// Takes out the records at `ascending` (a work list; indexes past the end are passed over),
// moving every later record down over the gaps in one pass. RecordNo is left as it was, for
// RenumberRecords. Returns how many were taken out.
std::size_t takeOutRecords(catalog::Catalog& catalog, const std::vector<std::size_t>& ascending);

}  // namespace tunarium::edit
