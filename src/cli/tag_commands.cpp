// tunarium-cli tag and time: read, write and remove an ID3v1 tag; estimate a playing time.
#include <charconv>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_command.h"
#include "cli/printable.h"
#include "core/scan/playing_time.h"
#include "core/tags/mp3_info.h"
#include "core/tags/tag_io_error.h"

namespace tunarium::cli {
namespace {

// Status for options that are wrong as typed, set apart from 1 for a failure while running.
constexpr int kUsageError = 2;

struct TagOptions {
    std::string file;
    std::vector<std::string> sets;  // "Field=value"
    std::string genreId;            // decimal, 0 to 255
    bool remove = false;
};

// A tag's values can hold any byte: control characters are shown escaped, so that a crafted
// tag cannot fake a line of this output.
void printTag(const tags::TMP3Info& info) {
    std::cout << "Title=" << printable(info.Title()) << "\nArtist=" << printable(info.Artist())
              << "\nAlbum=" << printable(info.Album()) << "\nYear=" << printable(info.Year())
              << "\nComment=" << printable(info.Comment()) << "\nGenreID=" << int(info.GenreID())
              << "\nGenre=" << info.Genre() << "\nValid=" << (info.Valid() ? "true" : "false")
              << '\n';
}

// The genre number as typed: decimal digits only (not 0x11, not 1e1), 0 to 255.
std::optional<std::uint8_t> genreNumber(std::string_view text) {
    int value = 0;
    // from_chars takes a leading '-' but not '+'. So "-5" parses and is refused by the '-' test.
    // "0x11" stops at 'x' and fails the end test, "256" fails the range test, and "255" passes.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        text.front() == '-' || text.front() == '+' || value > 255)
        return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

using Setter = void (tags::TMP3Info::*)(std::string_view);
// Maps a --set field name to the member that writes it. The names are matched exactly, so "title="
// is refused. The genre is set only through --genre-id.
const std::map<std::string, Setter> kSetters = {
    {"Title", &tags::TMP3Info::setTitle},     {"Artist", &tags::TMP3Info::setArtist},
    {"Album", &tags::TMP3Info::setAlbum},     {"Year", &tags::TMP3Info::setYear},
    {"Comment", &tags::TMP3Info::setComment},
};

int runTag(const TagOptions& options) {
    // Checked before the file is opened, so a refused combination never reads it.
    if (options.remove && (!options.sets.empty() || !options.genreId.empty())) {
        std::cerr << "--remove cannot be combined with --set or --genre-id\n";
        return kUsageError;
    }
    std::optional<std::uint8_t> genre;
    if (!options.genreId.empty()) {
        genre = genreNumber(options.genreId);
        if (!genre) {
            std::cerr << "--genre-id takes a decimal number from 0 to 255: " << options.genreId
                      << '\n';
            return kUsageError;
        }
    }
    tags::TMP3Info info;
    bool failed = false;
    // An error from TMP3Info only raises this flag. The flag is read after setFilename and cleared
    // again before RemoveID3.
    info.onError = [&failed](tags::TMP3Info&) { failed = true; };
    info.setFilename(options.file);
    // An error while opening ends the command only when the file does not exist. Otherwise the
    // command carries on with whatever setFilename left in info.
    if (failed && !tags::fileExists(options.file))
        return fail(info.Error());

    // genre is an optional, so --genre-id 0 still counts as a write.
    const bool write = !options.sets.empty() || genre;
    if (write) {
        for (const auto& assignment : options.sets) {
            // The split is at the first '=': "Comment=a=b" sets Comment to "a=b". An assignment
            // with no '=' at all is refused.
            const auto eq = assignment.find('=');
            const auto setter =
                eq == std::string::npos ? kSetters.end() : kSetters.find(assignment.substr(0, eq));
            if (setter == kSetters.end()) {
                std::cerr << "--set expects Title=, Artist=, Album=, Year= or Comment=: "
                          << assignment << '\n';
                return kUsageError;
            }
            (info.*(setter->second))(std::string_view(assignment).substr(eq + 1));
        }
        if (genre)
            info.setGenreID(*genre);
        // The tag is saved once, after every field is set, and Saved() tells whether that save
        // went through.
        info.Save();
        if (!info.Saved())
            return fail(info.Error());
    }
    if (options.remove) {
        // Cleared so that only an error raised by RemoveID3 itself counts.
        failed = false;
        info.RemoveID3();
        if (failed)
            return fail(info.Error());
    }
    // Show what the file holds now. A file left shorter than a tag block (under 128 bytes of
    // audio once its tag was cut off) has no tag to read back: it is shown untagged.
    if (write || options.remove) {
        try {
            // Reads the file again so the output shows what is on disk, not the values held in
            // memory.
            info.setFilename(options.file);
        } catch (const tags::TagIoError&) {
            if (tags::fileExists(options.file) &&
                std::filesystem::file_size(options.file) >= tags::kId3v1Size)
                throw;
            printTag(tags::TMP3Info{});
            return 0;
        }
    }
    printTag(info);
    return 0;
}

}  // namespace

void addTagCommands(CLI::App& app, CommandList& commands) {
    auto tagOptions = std::make_shared<TagOptions>();
    CLI::App* tag = app.add_subcommand("tag", "Show, write or remove the ID3v1 tag of an MP3 file");
    tag->add_option("file", tagOptions->file, "MP3 file")->required();
    tag->add_option("--set", tagOptions->sets, "Field=value (Title, Artist, Album, Year, Comment)")
        ->allow_extra_args(false);
    tag->add_option("--genre-id", tagOptions->genreId, "genre number (decimal, 0-255)");
    tag->add_flag("--remove", tagOptions->remove,
                  "cut the tag off the file (not with --set or --genre-id)");
    commands.push_back({tag, [tagOptions] { return runTag(*tagOptions); }});

    auto timeFile = std::make_shared<std::string>();
    CLI::App* time = app.add_subcommand("time", "Estimate the playing time of an MP3 file");
    time->add_option("file", *timeFile, "MP3 file")->required();
    commands.push_back({time, [timeFile] {
                            // Prints whatever EstimatePlayingTime returns, and the status is
                            // always 0.
                            std::cout << scan::EstimatePlayingTime(*timeFile) << '\n';
                            return 0;
                        }});
}

}  // namespace tunarium::cli
