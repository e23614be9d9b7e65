#include "core/scan/scan_engine.h"

#include <fcntl.h>
#include <unistd.h>

#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "core/commands/messages.h"
#include "core/media/volume_lookup.h"
#include "core/scan/playing_time.h"
#include "core/scan/scan_texts.h"
#include "core/tags/tag_io_error.h"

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

// The duplicate tests over the Filename field, kept up to date as records are added so that a
// scan of many files does not search the whole catalog once per file.
class DuplicateIndex {
public:
    DuplicateIndex(const catalog::Catalog& catalog, DuplicatePolicy policy)
        : catalog_(catalog), policy_(policy) {
        if (policy_ == DuplicatePolicy::CheckNone)
            return;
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
                       catalog_[it->second][Field::Path] == file.folder;
            }
        }
        return false;
    }

    void note(std::size_t recordIndex) {
        if (policy_ != DuplicatePolicy::CheckNone)
            note(foldCase(catalog_[recordIndex][Field::Filename]), recordIndex);
    }
    void note(std::string key, std::size_t recordIndex) {
        if (policy_ != DuplicatePolicy::CheckNone)
            firstWithName_.emplace(std::move(key), recordIndex);
    }

private:
    const catalog::Catalog& catalog_;
    DuplicatePolicy policy_;
    std::unordered_map<std::string, std::size_t> firstWithName_;
};

// The folder of the files being read, kept open while consecutive files share it so that each
// file is opened by its name alone.
class CurrentFolder {
public:
    CurrentFolder() = default;
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;
    ~CurrentFolder() { close(); }

    // The descriptor of `folder`, or -1 when it cannot be opened.
    int descriptor(const std::string& folder) {
        if (folder != path_) {
            close();
            path_ = folder;
            fd_ = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        }
        return fd_;
    }

private:
    void close() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }
    std::string path_;
    int fd_ = -1;
};

// Reads tag and playing time through one open file. nullopt when the file cannot be read.
std::optional<std::string> readTagAndTime(ScanContext& context, CurrentFolder& folder,
                                          const FoundFile& file) {
    try {
        const int folderFd = folder.descriptor(file.folder);
        const tags::Mp3File mp3 =
            folderFd >= 0
                ? tags::Mp3File(folderFd, file.name, file.fullName(), tags::Mp3File::Mode::Read)
                : tags::Mp3File(file.fullName(), tags::Mp3File::Mode::Read);
        context.mp3Info.readFrom(mp3);
        return EstimatePlayingTime(mp3, context.timeSeparator, context.mp3Info.Valid());
    } catch (const tags::TagIoError&) {
        return std::nullopt;
    }
}

std::string failureText(const FoundFile& file) {
    std::string text(commands::Message(commands::kMsgUnableToRetrieve));
    text += file.name;
    text += '.';
    text += commands::Message(commands::kMsgBrokenDownload);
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
                           file.name,
                           file.folder,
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
    DuplicateIndex duplicates(catalog, policy);
    const std::string_view retrieving = commands::Message(commands::kMsgRetrieving);
    std::string status;

    catalog.reserve(catalog.count() + selected.size());
    outcome.added.reserve(selected.size());
    CurrentFolder folder;
    const commands::ScopedBusyCursor busy(context.ui);
    for (const std::size_t i : selected) {
        if (i >= found.size())
            continue;
        const FoundFile& file = found[i];
        status.assign(retrieving);
        status += file.name;
        context.ui.setStatus(status);
        std::string key =
            policy == DuplicatePolicy::CheckNone ? std::string() : foldCase(file.name);
        if (duplicates.isDuplicate(key, file)) {
            outcome.skipped.push_back(i);
            continue;
        }
        const auto time = readTagAndTime(context, folder, file);
        if (!time) {
            outcome.failed.push_back(i);
            if (context.ui.ask(commands::MessageKind::Error, commands::Buttons::OkAbort,
                               failureText(file)) == commands::Answer::Abort) {
                outcome.aborted = true;
                break;
            }
            continue;
        }
        const std::size_t index = catalog.count();
        catalog.append(MakeScanRecord(context.mp3Info, file, *time, disk, serial, index));
        duplicates.note(std::move(key), index);
        outcome.added.push_back(i);
    }
    return outcome;
}

}  // namespace tunarium::scan
