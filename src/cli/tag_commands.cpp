// tunarium-cli tag and time: read, write and remove an ID3v1 tag; estimate a playing time.
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "cli/cli_command.h"
#include "core/scan/playing_time.h"
#include "core/tags/mp3_info.h"

namespace tunarium::cli {
namespace {

struct TagOptions {
    std::string file;
    std::vector<std::string> sets;  // "Field=value"
    int genreId = -1;
    bool remove = false;
};

void printTag(const tags::TMP3Info& info) {
    std::cout << "Title=" << info.Title() << "\nArtist=" << info.Artist()
              << "\nAlbum=" << info.Album() << "\nYear=" << info.Year()
              << "\nComment=" << info.Comment() << "\nGenreID=" << int(info.GenreID())
              << "\nGenre=" << info.Genre() << "\nValid=" << (info.Valid() ? "true" : "false")
              << '\n';
}

using Setter = void (tags::TMP3Info::*)(std::string_view);
const std::map<std::string, Setter> kSetters = {
    {"Title", &tags::TMP3Info::setTitle},     {"Artist", &tags::TMP3Info::setArtist},
    {"Album", &tags::TMP3Info::setAlbum},     {"Year", &tags::TMP3Info::setYear},
    {"Comment", &tags::TMP3Info::setComment},
};

int runTag(const TagOptions& options) {
    tags::TMP3Info info;
    bool failed = false;
    info.onError = [&failed](tags::TMP3Info&) { failed = true; };
    info.setFilename(options.file);
    if (failed && !tags::fileExists(options.file))
        return fail(info.Error());

    const bool write = !options.sets.empty() || options.genreId >= 0;
    if (write && options.remove)
        return fail("--remove cannot be combined with --set or --genre-id");
    if (write) {
        for (const auto& assignment : options.sets) {
            const auto eq = assignment.find('=');
            const auto setter =
                eq == std::string::npos ? kSetters.end() : kSetters.find(assignment.substr(0, eq));
            if (setter == kSetters.end()) {
                std::cerr << "--set expects Title=, Artist=, Album=, Year= or Comment=: "
                          << assignment << '\n';
                return 2;
            }
            (info.*(setter->second))(std::string_view(assignment).substr(eq + 1));
        }
        if (options.genreId >= 0)
            info.setGenreID(static_cast<std::uint8_t>(options.genreId));
        info.Save();
        if (!info.Saved())
            return fail(info.Error());
    }
    if (options.remove) {
        failed = false;
        info.RemoveID3();
        if (failed)
            return fail(info.Error());
    }
    // Show what the file holds now.
    if (write || options.remove)
        info.setFilename(options.file);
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
    tag->add_option("--genre-id", tagOptions->genreId, "genre number (0-255)")
        ->check(CLI::Range(0, 255));
    tag->add_flag("--remove", tagOptions->remove, "cut the tag off the file");
    commands.push_back({tag, [tagOptions] { return runTag(*tagOptions); }});

    auto timeFile = std::make_shared<std::string>();
    CLI::App* time = app.add_subcommand("time", "Estimate the playing time of an MP3 file");
    time->add_option("file", *timeFile, "MP3 file")->required();
    commands.push_back({time, [timeFile] {
                            std::cout << scan::EstimatePlayingTime(*timeFile) << '\n';
                            return 0;
                        }});
}

}  // namespace tunarium::cli
