// TMP3Info: reads, writes and removes the ID3v1 tag of one MP3 file at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/tags/genres.h"
#include "core/tags/id3v1_block.h"
#include "core/tags/mp3_file.h"

namespace tunarium::tags {

// One file's tag block as read apart from any component (on a reading thread, say), to be handed
// to the component later with TMP3Info::accept.
struct TagRead {
    bool failed = false;  // the file opened but its last 128 bytes could not be read
    Id3v1Block block{};
    // True when the block holds a tag (begins with the marker).
    bool tagged() const { return !failed && hasId3v1Marker({block.data(), block.size()}); }
};

// Reads the tag block through an open file; never throws for the file's own failures.
TagRead readTag(const Mp3File& file);

// Texts are UTF-8 in the program and Windows-1252 in the tag. Outcomes are reported through
// Valid, Saved, Error and onError; failures of the file system itself (unreadable, locked, too
// short) raise TagIoError and leave the properties as they were set before the failure.
class TMP3Info {
public:
    using Event = std::function<void(TMP3Info&)>;

    // Fired after a tag was read successfully.
    Event onChangeFile;
    // Fired after Artist, Title, Album, Year, Comment or GenreID was set.
    Event onChange;
    // Fired after Error was set.
    Event onError;

    TMP3Info() = default;

    static std::span<const std::string_view> Genres() { return kGenres; }

    const std::string& Filename() const { return filename_; }
    // Stores the path and reads the file's tag at once.
    void setFilename(std::string_view path);
    // The same read through a file the caller has already opened (one open per scanned file).
    void readFrom(const Mp3File& file);
    // Takes the block of `path` read elsewhere: the same state and events as readFrom of that
    // file, a failed read leaving what a TagIoError from readFrom leaves (and raising nothing).
    void accept(std::string_view path, const TagRead& read);

    const std::string& Artist() const { return artist_; }
    const std::string& Title() const { return title_; }
    const std::string& Album() const { return album_; }
    const std::string& Year() const { return year_; }
    const std::string& Comment() const { return comment_; }
    // Each keeps what fits its field in the tag (30 bytes, the year 4), then fires onChange.
    void setArtist(std::string_view value);
    void setTitle(std::string_view value);
    void setAlbum(std::string_view value);
    void setYear(std::string_view value);
    void setComment(std::string_view value);

    std::uint8_t GenreID() const { return genreId_; }
    // A number past the last genre stores 12 ("Other").
    void setGenreID(std::uint8_t value);
    const std::string& Genre() const { return genre_; }

    bool Valid() const { return valid_; }
    bool Saved() const { return saved_; }
    const std::string& Error() const { return error_; }

    // Writes the current values as the tag of Filename.
    void Save();
    // Cuts the tag off Filename.
    void RemoveID3();

private:
    void fire(const Event& event);
    void reportError(std::string_view text);
    void applyGenre(std::uint8_t value);
    void setText(std::string& field, std::string_view value, std::size_t width);
    void startRead(std::string_view path);
    void applyTag(std::optional<Id3v1Tag>&& tag);
    bool mayWrite();

    std::string filename_;
    std::string artist_, title_, album_, year_, comment_;
    std::uint8_t genreId_ = kOtherGenreId;
    std::string genre_{kGenres[kOtherGenreId]};
    bool valid_ = false;
    bool saved_ = false;
    std::string error_;
};

// The component's error texts.
inline constexpr std::string_view kFileMissingText = "File doesn`t exist !";
inline constexpr std::string_view kNoTagText = "Wrong file format or no ID3 Tag !";
inline constexpr std::string_view kSaveMissingText = "File doesn`t exist or is not valid !";
inline constexpr std::string_view kCannotWriteText = "Can\xC2\xB4t write ID3 tag information !";
inline constexpr std::string_view kAlreadyUntaggedText = "File is already untagged !";

}  // namespace tunarium::tags
