// The addresses the window opens: the three web searches for the current track, the program's
// site and the mail to its authors. Paths, query keys and fixed values belong to each service;
// the hosts are one constant each.
#pragma once

#include <string>
#include <string_view>

namespace tunarium::web {

// The services by name (the menu captions end with it) and address (no final "/").
inline constexpr std::string_view kStoreName = "Amazon";
inline constexpr std::string_view kStoreAddress = "https://www.amazon.com";
inline constexpr std::string_view kGuideName = "AllMusic";
inline constexpr std::string_view kGuideAddress = "https://www.allmusic.com";
inline constexpr std::string_view kLyricsName = "Lyrics.com";
inline constexpr std::string_view kLyricsAddress = "https://www.lyrics.com";

// The text with every space replaced by "+".
std::string SpacesToPlus(std::string_view text);

// A query value: spaces as "+" (SpacesToPlus), every other byte that is not a letter, a digit
// or one of "-._~" percent-encoded, "+" included, so the value cannot change the address's
// structure ("&", "=", "#", "?") nor lose a character the service must see.
std::string QueryValuePlus(std::string_view text);
// The same with spaces as "%20", for services that take the value with its spaces.
std::string QueryValue(std::string_view text);

// store + "/exec/obidos/external-search?keyword=" + artist "+" album + "&mode=music"
std::string StoreSearchAddress(std::string_view artist, std::string_view album);
// guide + "/guide/search_frame.jhtml?query=" + artist + "&search=&Submit=Go&engine=hotbot"
std::string GuideSearchAddress(std::string_view artist);
// lyrics site + "/query/normal?artist=" + artist + "&album=" + album + "&song=Scout"
std::string LyricsQueryAddress(std::string_view artist, std::string_view album);
// The program's site, page "/index.htm".
std::string ProgramSitePage();
// "mailto:" + the authors' address.
std::string AuthorsMailTarget();

}  // namespace tunarium::web
