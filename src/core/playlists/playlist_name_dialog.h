// The playlist name dialog (TPlayListEdit) as the commands ask for it, and its one rule.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tunarium::playlists {

// A name typed in the dialog holds at most this many characters.
inline constexpr int kPlaylistNameMaxLength = 60;

struct PlaylistNameRequest {
    std::string caption;     // "New PlayList" or "Rename Playlist"
    std::string name;        // the edit box's text at first
    bool selectAll = false;  // the text starts selected
};

class PlaylistNameDialog {
public:
    virtual ~PlaylistNameDialog() = default;
    // The edit box's text on "Ok"; nothing on "Cancel".
    virtual std::optional<std::string> editPlaylistName(const PlaylistNameRequest& request) = 0;
};

// Edit1Change: no playlist mark ("§") typed or pasted stays in the text.
std::string withoutPlaylistMarks(std::string_view text);

}  // namespace tunarium::playlists
