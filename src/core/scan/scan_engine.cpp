#include "core/scan/scan_engine.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/app/messages.h"
#include "core/catalog/file_name_text.h"
#include "core/media/volume_lookup.h"
#include "core/scan/duplicate_index.h"
#include "core/scan/playing_time.h"
#include "core/scan/read_ahead.h"
#include "core/scan/scan_texts.h"

namespace tunarium::scan {
namespace {

// What the adding loop does with one selected file, decided before any file is opened.
enum class Step : std::uint8_t {
    Ignore,  // an index past the found list
    Skip,    // the catalog as it stands makes it a duplicate
    Read,    // read ahead on the reading thread
    // A file of the same key was selected before it in this scan: skipped when one of those was
    // added, else read on the loop's own thread (the earlier ones all failed to be read).
    ReadUnlessRepeated,
};

struct ReadingPlan {
    std::vector<Step> steps;                  // per position in `selected`
    std::vector<std::size_t> firstOfKey;      // ReadUnlessRepeated: the position of the first one
    std::vector<std::size_t> readAheadOrder;  // found indexes of the Read steps, in loop order
    std::vector<std::size_t> recordsFound;    // records a Skip found at their very place
};

// The found file with its name and folder as the catalog holds them (file names are bytes; see
// catalog/file_name_text.h): the file itself for every name that is UTF-8, else a copy in
// `scratch`. So the record names the very file and a rescan knows it.
const FoundFile& asCatalogText(const FoundFile& file, FoundFile& scratch) {
    if (catalog::isPlainFileName(file.name) && catalog::isPlainFileName(file.folder))
        return file;
    scratch = {catalog::fileNameText(file.name), catalog::fileNameText(file.folder), file.size};
    return scratch;
}

// Decides every selected file from the catalog as it stands and the files selected before it,
// so that only the files that will be added (or fail to be read) are ever opened.
ReadingPlan planReading(const catalog::Catalog& catalog, const std::vector<FoundFile>& found,
                        const std::vector<std::size_t>& selected, DuplicatePolicy policy) {
    ReadingPlan plan;
    plan.steps.assign(selected.size(), Step::Read);
    plan.readAheadOrder.reserve(selected.size());
    if (policy == DuplicatePolicy::CheckNone) {
        for (std::size_t pos = 0; pos < selected.size(); ++pos) {
            if (selected[pos] < found.size())
                plan.readAheadOrder.push_back(selected[pos]);
            else
                plan.steps[pos] = Step::Ignore;
        }
        return plan;
    }
    const DuplicateIndex inCatalog(catalog, policy);
    const bool withFolder = policy == DuplicatePolicy::CheckNormal;
    HashedIds selectedBefore;  // positions, by key
    selectedBefore.reserve(selected.size());
    plan.firstOfKey.assign(selected.size(), HashedIds::npos);
    FoundFile converted;
    for (std::size_t pos = 0; pos < selected.size(); ++pos) {
        if (selected[pos] >= found.size()) {
            plan.steps[pos] = Step::Ignore;
            continue;
        }
        const FoundFile& file = asCatalogText(found[selected[pos]], converted);
        const std::uint64_t hash = duplicateKeyHash(policy, file.name, file.folder);
        if (const std::size_t holder = inCatalog.holder(file, hash); holder != HashedIds::npos) {
            plan.steps[pos] = Step::Skip;
            // The record's own file only when the name matches in letter case too.
            const catalog::Record& record = catalog[holder];
            if (record[catalog::Field::Filename] == file.name &&
                record[catalog::Field::Path] == file.folder)
                plan.recordsFound.push_back(holder);
            continue;
        }
        const std::size_t first = selectedBefore.find(hash, [&](std::size_t before) {
            const FoundFile& earlier = found[selected[before]];
            return (!withFolder || earlier.folder == file.folder) &&
                   sameFileName(earlier.name, file.name);
        });
        if (first == HashedIds::npos) {
            selectedBefore.insert(hash, pos);
            plan.readAheadOrder.push_back(selected[pos]);
        } else {
            plan.steps[pos] = Step::ReadUnlessRepeated;
            plan.firstOfKey[pos] = first;
        }
    }
    return plan;
}

std::string failureText(const FoundFile& file) {
    std::string text(app::Message(app::kMsgUnableToRetrieve));
    text += catalog::fileNameText(file.name);
    text += '.';
    text += app::Message(app::kMsgBrokenDownload);
    return text;
}

}  // namespace

catalog::Record MakeScanRecord(const tags::TMP3Info& info, const FoundFile& file,
                               std::uint64_t bytes, std::string_view time, std::string_view disk,
                               std::string_view serial, std::size_t recordNo) {
    const std::string size = SizeText(bytes);
    const std::string number = std::to_string(recordNo);
    return catalog::Record{"1",
                           info.Artist(),
                           info.Album(),
                           info.Title(),
                           info.Genre(),
                           info.Year(),
                           info.Comment(),
                           catalog::fileNameText(file.name),
                           catalog::fileNameText(file.folder),
                           disk,
                           size,
                           time,
                           "        0",
                           number,
                           "",
                           serial,
                           ""};
}

ScanOutcome AddFoundFiles(ScanContext& context, const std::vector<FoundFile>& found,
                          const std::vector<std::size_t>& selected, DuplicatePolicy policy) {
    ScanOutcome outcome;
    if (found.empty())
        return outcome;
    const std::string& lastFolder = found.back().folder;
    const std::string disk = media::DiskLabelOfPath(context.volumes, lastFolder);
    const std::string serial = media::DiskSerialOfPath(context.volumes, lastFolder);
    catalog::Catalog& catalog = context.session.catalog;
    const std::size_t countBefore = catalog.count();
    ReadingPlan plan = planReading(catalog, found, selected, policy);
    // Per position in `selected`, for the first file of each key: whether a file of that key
    // was added (only ReadUnlessRepeated steps ask).
    std::vector<bool> keyAdded(plan.firstOfKey.empty() ? 0 : selected.size());
    const std::string_view retrieving = app::Message(app::kMsgRetrieving);
    std::string status;

    catalog.reserve(catalog.count() + plan.readAheadOrder.size());
    outcome.added.reserve(plan.readAheadOrder.size());
    const app::ScopedBusyCursor busy(context.ui);
    // The files to add are read on a second thread while this one adds the records.
    ReadAhead readAhead(found, std::move(plan.readAheadOrder));
    FoundFileReader reader;
    std::string path;
    for (std::size_t pos = 0; pos < selected.size(); ++pos) {
        const Step step = plan.steps[pos];
        if (step == Step::Ignore)
            continue;
        const std::size_t i = selected[pos];
        const FoundFile& file = found[i];
        status.assign(retrieving);
        status += catalog::fileNameText(file.name);
        context.ui.setStatus(status);
        if (step == Step::Skip ||
            (step == Step::ReadUnlessRepeated && keyAdded[plan.firstOfKey[pos]])) {
            outcome.skipped.push_back(i);
            continue;
        }
        const FileReading reading = step == Step::Read ? readAhead.take() : reader.read(file);
        const bool read = reading.opened && !reading.tag.failed;
        if (reading.opened) {
            path.assign(file.folder).append(file.name);
            context.mp3Info.accept(path, reading.tag);
        }
        if (!read) {
            outcome.failed.push_back(i);
            if (context.ui.ask(app::MessageKind::Error, app::Buttons::OkAbort, failureText(file)) ==
                app::Answer::Abort) {
                outcome.aborted = true;
                break;
            }
            continue;
        }
        const std::size_t index = catalog.count();
        const std::string time = reading.seconds
                                     ? formatPlayingTime(*reading.seconds, context.timeSeparator)
                                     : std::string(kUnknownPlayingTime);
        // The search's size when it took one, else what the reading found.
        const std::uint64_t bytes = file.size != FoundFile::kSizeUnknown ? file.size : reading.size;
        catalog.append(MakeScanRecord(context.mp3Info, file, bytes, time, disk, serial, index));
        if (!keyAdded.empty())
            keyAdded[step == Step::Read ? pos : plan.firstOfKey[pos]] = true;
        outcome.added.push_back(i);
    }
    // Every record added was read a moment ago.
    outcome.foundOnDisk.assign(catalog.count(), false);
    std::fill(outcome.foundOnDisk.begin() + static_cast<std::ptrdiff_t>(countBefore),
              outcome.foundOnDisk.end(), true);
    for (const std::size_t record : plan.recordsFound)
        outcome.foundOnDisk[record] = true;
    return outcome;
}

}  // namespace tunarium::scan
