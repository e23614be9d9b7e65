#include "core/tags/mp3_info.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/tags/id3v1_block.h"
#include "core/tags/tag_io_error.h"

namespace tunarium::tags {
namespace {

// True when the file's last 128 bytes begin with the tag marker.
bool endsWithTag(const Mp3File& file) {
    if (file.size() < kId3v1Size)
        return false;
    char marker[3];
    file.readExactly(file.size() - kId3v1Size, marker);
    return hasId3v1Marker(std::string_view(marker, sizeof marker));
}

// The tag block of an open file; TagIoError when it cannot be read. A file shorter than a tag
// cannot be read as one: an input/output failure, like the failed seek before the file's start
// that it amounts to.
Id3v1Block readRawBlock(const Mp3File& file) {
    if (file.size() < kId3v1Size)
        throw TagIoError(EINVAL, file.path());
    Id3v1Block block;
    file.readExactly(file.size() - kId3v1Size, block);
    return block;
}

std::optional<Id3v1Tag> readBlock(const Mp3File& file) {
    const Id3v1Block block = readRawBlock(file);
    return parseId3v1(std::string_view(block.data(), block.size()));
}

}  // namespace

TagRead readTag(const Mp3File& file) {
    TagRead read;
    try {
        read.block = readRawBlock(file);
    } catch (const TagIoError&) {
        read.failed = true;
    }
    return read;
}

void TMP3Info::fire(const Event& event) {
    if (event)
        event(*this);
}

void TMP3Info::reportError(std::string_view text) {
    error_ = text;
    fire(onError);
}

void TMP3Info::applyGenre(std::uint8_t value) {
    genreId_ = value < kGenreCount ? value : kOtherGenreId;
    genre_ = kGenres[genreId_];
}

void TMP3Info::setFilename(std::string_view path) {
    startRead(path);
    if (!fileExists(filename_)) {
        valid_ = false;
        reportError(kFileMissingText);
        return;
    }
    Mp3File file(filename_, Mp3File::Mode::Read);
    applyTag(readBlock(file));
}

void TMP3Info::readFrom(const Mp3File& file) {
    startRead(file.path());
    applyTag(readBlock(file));
}

void TMP3Info::accept(std::string_view path, const TagRead& read) {
    startRead(path);
    if (!read.failed)
        applyTag(parseId3v1(std::string_view(read.block.data(), read.block.size())));
}

void TMP3Info::startRead(std::string_view path) {
    filename_ = path;
    saved_ = false;
    valid_ = true;
}

void TMP3Info::applyTag(std::optional<Id3v1Tag>&& tag) {
    if (!tag) {
        valid_ = false;
        title_.clear(), artist_.clear(), album_.clear(), comment_.clear(), year_.clear();
        applyGenre(kOtherGenreId);
        reportError(kNoTagText);
        return;
    }
    title_ = std::move(tag->title);
    artist_ = std::move(tag->artist);
    album_ = std::move(tag->album);
    comment_ = std::move(tag->comment);
    year_ = std::move(tag->year);
    applyGenre(tag->genre);
    fire(onChangeFile);
}

void TMP3Info::setText(std::string& field, std::string_view value, std::size_t width) {
    field = fitField(value, width);
    fire(onChange);
}

void TMP3Info::setArtist(std::string_view value) {
    setText(artist_, value, kTextFieldWidth);
}
void TMP3Info::setTitle(std::string_view value) {
    setText(title_, value, kTextFieldWidth);
}
void TMP3Info::setAlbum(std::string_view value) {
    setText(album_, value, kTextFieldWidth);
}
void TMP3Info::setYear(std::string_view value) {
    setText(year_, value, kYearFieldWidth);
}
void TMP3Info::setComment(std::string_view value) {
    setText(comment_, value, kTextFieldWidth);
}

void TMP3Info::setGenreID(std::uint8_t value) {
    applyGenre(value);
    fire(onChange);
}

// The file counts as read-only when the user cannot write it. Where the user owns it, the
// owner's write permission is added first (and left so afterwards).
bool TMP3Info::mayWrite() {
    struct stat st {};
    if (::stat(filename_.c_str(), &st) == 0 && st.st_uid == ::geteuid() &&
        (st.st_mode & S_IWUSR) == 0) {
        ::chmod(filename_.c_str(), (st.st_mode & 07777) | S_IWUSR);
    }
    return ::access(filename_.c_str(), W_OK) == 0;
}

void TMP3Info::Save() {
    saved_ = true;
    if (!fileExists(filename_)) {
        valid_ = false;
        saved_ = false;
        reportError(kSaveMissingText);
        return;
    }
    Id3v1Tag tag{title_, artist_, album_, year_, comment_, genreId_};
    const Id3v1Block block = renderId3v1(tag);
    if (!mayWrite()) {
        saved_ = false;
        reportError(kCannotWriteText);
        return;
    }
    try {
        Mp3File file(filename_, Mp3File::Mode::ReadWrite);
        // The file itself decides between overwriting and appending: after a failed read Valid
        // may still say "tagged", and overwriting then would destroy the last 128 bytes of audio.
        const std::uint64_t at = endsWithTag(file) ? file.size() - kId3v1Size : file.size();
        file.writeAt(at, std::string_view(block.data(), block.size()));
        file.close();
    } catch (const TagIoError&) {
        saved_ = false;
        throw;
    }
}

void TMP3Info::RemoveID3() {
    if (!fileExists(filename_)) {
        reportError(kFileMissingText);
        return;
    }
    if (!valid_) {
        reportError(kAlreadyUntaggedText);
        return;
    }
    if (!mayWrite()) {
        reportError(kCannotWriteText);
        return;
    }
    Mp3File file(filename_, Mp3File::Mode::ReadWrite);
    // Cut only a block that is really there, never 128 bytes of audio.
    if (!endsWithTag(file)) {
        valid_ = false;
        reportError(kAlreadyUntaggedText);
        return;
    }
    file.truncate(file.size() - kId3v1Size);
    file.close();
    valid_ = false;
}

}  // namespace tunarium::tags
