// The playing time of an MP3 file, estimated from its first MPEG audio frame.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/tags/mp3_file.h"

namespace tunarium::scan {

// The text of a failed estimate.
inline constexpr std::string_view kUnknownPlayingTime = "-----";

// Whole seconds (truncated): frames x samples per frame / sampling rate when the first frame
// carries a Xing/Info or VBRI frame count, else the audio bytes (file size less an ID3v2 tag at
// the start and an ID3v1 tag at the end) at the first frame's bitrate (free format: 128
// kbit/s). nullopt when no valid frame header lies within 64 KiB after the ID3v2 tag.
// TagIoError when the file cannot be read. `endsWithId3v1`: whether the file ends with an ID3v1
// tag, when the caller has just read it; looked up otherwise.
std::optional<std::uint64_t> estimateSeconds(const tags::Mp3File& file,
                                             std::optional<bool> endsWithId3v1 = std::nullopt);

// "HH" sep "MM" sep "SS", each at least two digits; hours may have more.
std::string formatPlayingTime(std::uint64_t seconds, std::string_view separator = ":");

// The estimate as text, kUnknownPlayingTime when nothing valid is found or the file cannot be
// read. Never throws for a bad or missing file. `separator`: the locale's time separator.
std::string EstimatePlayingTime(const std::string& fullFileName, std::string_view separator = ":");
std::string EstimatePlayingTime(const tags::Mp3File& file, std::string_view separator = ":",
                                std::optional<bool> endsWithId3v1 = std::nullopt);

}  // namespace tunarium::scan
