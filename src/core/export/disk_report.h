// The disk report: an HTML page summing up the tracks, albums, playing time and size of one
// disk of the catalog or of all of them, with one line per album; and the text sums it uses.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalog/catalog.h"
#include "core/text/name_list.h"

namespace tunarium::exporting {

// The disk choice that stands for every record (compared exactly).
inline constexpr std::string_view kAllDisks = "All";

// An empty count gives "1", otherwise the count plus one.
std::string CountUp(std::string_view count);

// Both sizes without their last three characters (the unit, " KB" of a Size field or " Kb" of
// a sum) added up, followed by " Kb". An empty operand, or one that is no number, counts as 0.
std::string AddSizes(std::string_view a, std::string_view b);

// Two times of hours, minutes and seconds separated by ":" or "." added up, written as
// hours:minutes:seconds with at least two digits each (the hours growing past two digits when
// needed). An empty operand, or one that is not three numbers (the scan's "-----"), counts as 0.
std::string AddTimes(std::string_view a, std::string_view b);

// "H Hours M Mins S Secs" from the three parts of a summed time.
std::string FormatTotalTime(std::string_view time);

// A summed size without its unit: n up to 1000 as "n Kb", above as n / 1000 (remainder dropped)
// and " Mb". An empty size counts as 0.
std::string FormatSize(std::string_view size);

// What the disk dialog offers, from the disk name list: nothing when the list holds no disk
// information (it is empty, or holds one empty entry); otherwise the list without an empty
// first entry.
std::optional<std::vector<std::string>> DiskReportChoices(
    const std::vector<std::string>& diskNames);

// The first eight characters of the choice: the base of the proposed file name.
std::string DiskReportBaseName(std::string_view choice);

// The page for the records whose Disk equals `choice` exactly ("All": every record). Albums are
// told apart ignoring case through `collation`, and counted on every disk they appear on; the
// album lines come sorted by their text ignoring case. Every line ends in CR LF; the page ends
// with "</html>" without closing the page head's table. `dateTime` goes into the credit line.
std::string DiskReportPage(const catalog::Catalog& catalog, std::string_view choice,
                           const text::Collation& collation, std::string_view dateTime);

}  // namespace tunarium::exporting
