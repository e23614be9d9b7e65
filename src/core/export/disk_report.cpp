/*
 * Builds the HTML disk report: track counts, playing times and sizes per album for one disk or for
 * all disks. DiskReportPage gathers the albums seen on the chosen disk into a case-ignoring sorted
 * list. It then tallies every record of those albums through Tally::add, which chains CountUp,
 * AddTimes and AddSizes on text values. Sizes carry a three-character unit and times are h:m:s;
 * malformed values count as zero.
 */
#include "core/export/disk_report.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/app/program_identity.h"
#include "core/catalog/field.h"
#include "core/export/page_pieces.h"
#include "core/text/decimal.h"

namespace tunarium::exporting {
namespace {

using catalog::Field;

// Larger parts cannot come from a real file or sum; refusing them keeps the sums from
// overflowing.
constexpr std::int64_t kLargestPart = 1'000'000'000'000;

// Text that cannot be parsed, a negative value or one above kLargestPart counts as 0, so one bad
// record adds nothing to a sum.
std::int64_t numberOrZero(std::string_view text) {
    const auto n = text::parseDecimal(text);
    return n && *n >= 0 && *n <= kLargestPart ? *n : 0;
}

std::string_view withoutUnit(std::string_view text) {
    // Drops the last three characters, the " Kb" that AddSizes writes, so "1500 Kb" gives "1500".
    // A text shorter than three characters becomes empty and therefore 0.
    return text.substr(0, text.size() < 3 ? 0 : text.size() - 3);
}

// Seconds of "h.m.s" or "h:m:s"; 0 for anything else.
std::int64_t secondsOf(std::string_view time) {
    std::array<std::int64_t, 3> parts{};
    std::size_t count = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = time.find_first_of(":.", start);
        // When no separator is left, end is npos and the substring runs to the end of the text.
        const std::string_view part = time.substr(start, end - start);
        const auto n = text::parseDecimal(part);
        // A fourth part, an empty part as in "1::2", or a bad number rejects the whole time.
        if (count == parts.size() || part.empty() || !n || *n < 0 || *n > kLargestPart)
            return 0;
        parts[count++] = *n;
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    if (count != parts.size())
        return 0;
    // For example, "1:02:03" gives 3600 + 120 + 3 = 3723 seconds.
    return parts[0] * 3600 + parts[1] * 60 + parts[2];
}

std::string twoDigits(std::int64_t n) {
    std::string digits = std::to_string(n);
    // Only 0 to 9 are padded; hours above 99 keep all their digits.
    return n <= 9 ? "0" + digits : digits;
}

struct Tally {
    std::string artist;
    std::string album;
    std::string tracks;
    std::string time;
    std::string size;

    void add(const catalog::Record& record) {
        // Starting from empty texts, the first record makes tracks "1", and later calls keep
        // adding to the running count, time and size.
        tracks = CountUp(tracks);
        time = AddTimes(time, record[Field::Time]);
        size = AddSizes(size, record[Field::Size]);
    }
};

// Position of `album` in the sorted album list, ignoring case as the list does.
std::optional<std::size_t> albumPosition(const std::vector<std::string>& albums,
                                         std::string_view album, const text::Collation& collation) {
    // The binary search relies on albums being ordered by this same collation. A hit must also
    // compare equal, not merely be the next larger name.
    const auto it = std::lower_bound(
        albums.begin(), albums.end(), album,
        [&collation](const std::string& a, std::string_view b) { return collation(a, b) < 0; });
    if (it == albums.end() || collation(*it, album) != 0)
        return std::nullopt;
    return static_cast<std::size_t>(it - albums.begin());
}

void appendLine(std::string& out, std::string_view line) {
    out.append(line).append(kCrLf);
}

}  // namespace

std::string CountUp(std::string_view count) {
    if (count.empty())
        return "1";
    // An existing count is parsed and raised by one; a malformed count restarts at 1.
    return std::to_string(numberOrZero(count) + 1);
}

std::string AddSizes(std::string_view a, std::string_view b) {
    // Both sides lose their unit, are summed as kilobytes and get " Kb" back: "100 Kb" and "250
    // Kb" give "350 Kb".
    return std::to_string(numberOrZero(withoutUnit(a)) + numberOrZero(withoutUnit(b))) + " Kb";
}

std::string AddTimes(std::string_view a, std::string_view b) {
    const std::int64_t total = secondsOf(a) + secondsOf(b);
    // For example, 3723 + 60 = 3783 seconds gives "01:03:03".
    return twoDigits(total / 3600) + ":" + twoDigits(total / 60 % 60) + ":" + twoDigits(total % 60);
}

std::string FormatTotalTime(std::string_view time) {
    std::string dotted(time);
    std::replace(dotted.begin(), dotted.end(), ':', '.');
    const std::string_view t = dotted;
    // Colons become dots so both forms split the same way. Missing parts come out empty: "05"
    // gives "05 Hours  Mins  Secs".
    const std::size_t first = t.find('.');
    const std::string_view hours = t.substr(0, first);
    std::string_view minutes;
    std::string_view seconds;
    if (first != std::string_view::npos) {
        const std::string_view rest = t.substr(first + 1);
        const std::size_t second = rest.find('.');
        minutes = rest.substr(0, second);
        if (second != std::string_view::npos)
            seconds = rest.substr(second + 1);
    }
    std::string out(hours);
    out.append(" Hours ").append(minutes).append(" Mins ").append(seconds).append(" Secs");
    return out;
}

std::string FormatSize(std::string_view size) {
    const std::int64_t kb = numberOrZero(withoutUnit(size));
    // Up to 1000 stays in Kb; above that, integer division applies, so "2500 Kb" gives "2 Mb".
    if (kb <= 1000)
        return std::to_string(kb) + " Kb";
    return std::to_string(kb / 1000) + " Mb";
}

std::optional<std::vector<std::string>> DiskReportChoices(const std::vector<std::string>& names) {
    // No names, or only one empty name, leaves nothing to choose. A leading empty name is dropped
    // from the choices.
    if (names.empty() || (names.size() == 1 && names.front().empty()))
        return std::nullopt;
    std::vector<std::string> choices = names;
    if (choices.front().empty())
        choices.erase(choices.begin());
    return choices;
}

std::string DiskReportBaseName(std::string_view choice) {
    // Eight characters, not bytes: a UTF-8 sequence is never cut.
    std::size_t end = 0;
    for (int characters = 0; characters < 8 && end < choice.size(); ++characters) {
        ++end;
        while (end < choice.size() && (static_cast<unsigned char>(choice[end]) & 0xC0) == 0x80)
            ++end;
    }
    return std::string(choice.substr(0, end));
}

std::string DiskReportPage(const catalog::Catalog& catalog, std::string_view choice,
                           const text::Collation& collation, std::string_view dateTime) {
    // kAllDisks gathers every album; any other choice gathers only albums with at least one record
    // on that disk.
    const bool all = choice == kAllDisks;
    text::NameList albumList(collation);
    for (const catalog::Record& record : catalog.records()) {
        if (all || record[Field::Disk] == choice)
            albumList.add(record[Field::Album]);
    }
    const std::vector<std::string>& albums = albumList.names();

    // Every record of a listed album counts, on whichever disk it is.
    std::vector<Tally> tallies(albums.size());
    Tally totals;
    for (const catalog::Record& record : catalog.records()) {
        // Unlisted albums are skipped. The artist and album texts come from the last matching
        // record, so album names that differ only in case share one line.
        const auto l = albumPosition(albums, record[Field::Album], collation);
        if (!l)
            continue;
        Tally& tally = tallies[*l];
        tally.artist = record[Field::Artist];
        tally.album = record[Field::Album];
        tally.add(record);
        totals.add(record);
    }

    std::vector<std::string> lines;
    lines.reserve(tallies.size());
    for (const Tally& t : tallies) {
        lines.push_back(t.artist + "(" + t.album + "), Tracks " + t.tracks + ", Time " + t.time +
                        ", Size " + FormatSize(t.size));
    }
    // A stable sort keeps the tally order for lines the collation finds equal.
    std::stable_sort(lines.begin(), lines.end(),
                     [&collation](const auto& a, const auto& b) { return collation(a, b) < 0; });

    std::string page;
    appendLine(page, PageHead());
    appendLine(page, HtmlDivClass(3));
    // The disk name here and each album line below are escaped before going into the HTML. The
    // totals line is built only from counts and formatted numbers.
    appendLine(page, HtmlLine(HtmlEscape(choice), true, false, false));
    appendLine(page, HtmlDivClass(5));
    appendLine(page,
               HtmlLine("Tracks " + totals.tracks + ", Albums " + std::to_string(albums.size()) +
                            ", Total Time " + FormatTotalTime(totals.time) + ", Total Size " +
                            FormatSize(totals.size),
                        true, false, true));
    appendLine(page, HtmlLine("90", false, true, false));
    appendLine(page, HtmlDivClass(4));
    appendLine(page, HtmlLine("Albums:", true, false, true));
    appendLine(page, "");
    appendLine(page, HtmlDivClass(6));
    for (const std::string& line : lines)
        appendLine(page, HtmlLine(HtmlEscape(line), false, false, true));
    appendLine(page, HtmlLine("100", false, true, false));
    appendLine(page, HtmlDivClass(7));
    appendLine(page, CreditLine(app::kProgramSiteAddress, dateTime));
    for (int i = 0; i < 3; ++i)
        appendLine(page, kEmptyFontLine);
    appendLine(page, "</html>");
    return page;
}

}  // namespace tunarium::exporting
