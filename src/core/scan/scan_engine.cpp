#include "core/scan/scan_engine.h"

#include <unordered_map>
#include <unordered_set>

#include "core/app/messages.h"
#include "core/catalog/file_name_text.h"
#include "core/media/volume_lookup.h"
#include "core/scan/playing_time.h"
#include "core/scan/read_ahead.h"
#include "core/scan/scan_texts.h"

namespace tunarium::scan {
namespace {

using catalog::Field;

// File names compare without regard to letter case (ASCII letters, as the catalog's sorted
// lists do by default).
std::string foldCase(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    }
    return out;
}

// A found file's name and folder as the catalog holds them (file names are bytes; see
// catalog/file_name_text.h), so the record names the same file and a rescan finds it again.
std::string nameText(const FoundFile& file) {
    return catalog::fileNameText(file.name);
}

// The duplicate tests over the Filename field, kept up to date as records are added so that a
// scan of many files does not search the whole catalog once per file.
class DuplicateIndex {
public:
    DuplicateIndex(const catalog::Catalog& catalog, DuplicatePolicy policy,
                   std::size_t expectedAdditions)
        : catalog_(catalog), policy_(policy) {
        if (policy_ == DuplicatePolicy::CheckNone)
            return;
        firstWithName_.reserve(catalog.count() + expectedAdditions);
        for (std::size_t i = 0; i < catalog.count(); ++i)
            note(i);
    }

    // `key`: the file name as foldCase gives it.
    bool isDuplicate(const std::string& key, const FoundFile& file) const {
        switch (policy_) {
            case DuplicatePolicy::CheckNone:
                return false;
            case DuplicatePolicy::CheckAll:
                return firstWithName_.contains(key);
            case DuplicatePolicy::CheckNormal: {
                // Only the first record of that name counts, its Path compared exactly.
                const auto it = firstWithName_.find(key);
                return it != firstWithName_.end() &&
                       catalog_[it->second][Field::Path] == catalog::fileNameText(file.folder);
            }
        }
        return false;
    }

    void note(std::size_t recordIndex) {
        if (policy_ != DuplicatePolicy::CheckNone)
            note(foldCase(catalog_[recordIndex][Field::Filename]), recordIndex);
    }
    // Whether some record has the name at all.
    bool knows(const std::string& key) const { return firstWithName_.contains(key); }
    void note(std::string key, std::size_t recordIndex) {
        if (policy_ != DuplicatePolicy::CheckNone)
            firstWithName_.emplace(std::move(key), recordIndex);
    }

private:
    const catalog::Catalog& catalog_;
    DuplicatePolicy policy_;
    std::unordered_map<std::string, std::size_t> firstWithName_;
};

// The selected files in the order the loop takes them, less those that the catalog as it stands
// makes duplicates and, where any record of the same name makes one, those whose name an earlier
// selected file has: each of these is skipped unless the files before it fail to be added.
std::vector<std::size_t> filesToRead(const catalog::Catalog& catalog,
                                     const std::vector<FoundFile>& found,
                                     const std::vector<std::size_t>& selected,
                                     DuplicatePolicy policy, const DuplicateIndex& duplicates) {
    std::vector<std::size_t> order;
    order.reserve(selected.size());
    std::unordered_set<std::string> namesBefore;
    for (const std::size_t i : selected) {
        if (i >= found.size())
            continue;
        if (policy == DuplicatePolicy::CheckNone ||
            (policy == DuplicatePolicy::CheckNormal && catalog.empty())) {
            order.push_back(i);
            continue;
        }
        std::string key = foldCase(nameText(found[i]));
        if (duplicates.isDuplicate(key, found[i]))
            continue;
        if (policy == DuplicatePolicy::CheckAll && !namesBefore.insert(std::move(key)).second)
            continue;
        order.push_back(i);
    }
    return order;
}

std::string failureText(const FoundFile& file) {
    std::string text(app::Message(app::kMsgUnableToRetrieve));
    text += nameText(file);
    text += '.';
    text += app::Message(app::kMsgBrokenDownload);
    return text;
}

}  // namespace

catalog::Record MakeScanRecord(const tags::TMP3Info& info, const FoundFile& file,
                               std::string_view time, std::string_view disk,
                               std::string_view serial, std::size_t recordNo) {
    const std::string size = SizeText(file.size);
    const std::string number = std::to_string(recordNo);
    return catalog::Record{"1",
                           info.Artist(),
                           info.Album(),
                           info.Title(),
                           info.Genre(),
                           info.Year(),
                           info.Comment(),
                           nameText(file),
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
    DuplicateIndex duplicates(catalog, policy, selected.size());
    const std::string_view retrieving = app::Message(app::kMsgRetrieving);
    std::string status;

    catalog.reserve(catalog.count() + selected.size());
    outcome.added.reserve(selected.size());
    const app::ScopedBusyCursor busy(context.ui);
    // The files are read on a second thread while this one adds the records; the reading thread
    // leaves out what will surely be skipped as a duplicate, and a file it left out that proves
    // not to be one after all is read here.
    ReadAhead readAhead(found, filesToRead(catalog, found, selected, policy, duplicates));
    FoundFileReader reader;
    std::string path;
    for (const std::size_t i : selected) {
        if (i >= found.size())
            continue;
        const FoundFile& file = found[i];
        status.assign(retrieving);
        status += nameText(file);
        context.ui.setStatus(status);
        const bool wasReadAhead = readAhead.next() == i;
        std::string key =
            policy == DuplicatePolicy::CheckNone ? std::string() : foldCase(nameText(file));
        if (duplicates.isDuplicate(key, file)) {
            if (wasReadAhead)
                readAhead.take();
            outcome.skipped.push_back(i);
            continue;
        }
        const FileReading reading = wasReadAhead ? readAhead.take() : reader.read(file);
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
        catalog.append(MakeScanRecord(context.mp3Info, file, time, disk, serial, index));
        duplicates.note(std::move(key), index);
        outcome.added.push_back(i);
    }
    return outcome;
}

}  // namespace tunarium::scan
