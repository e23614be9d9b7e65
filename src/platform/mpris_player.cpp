/*
 * Sends the player commands to an MPRIS2 music player over one sd-bus connection, which is opened
 * when first needed. Each public Winamp* call first picks a bus name through FindWinamp and then
 * makes method calls or property reads on the fixed MPRIS object path. Failed calls are mostly
 * ignored and come back as empty or false results. Several steps read PlaybackStatus or Tracks
 * every 20 ms until a deadline taken from MprisTimeouts, so these calls block the calling thread.
 * The name that appeared after WinampStart is kept in startedName_ and serves as a fallback
 * target.
 */
#include "platform/mpris_player.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <thread>

#include "core/player/file_uri.h"
#include "platform/sd_bus_handles.h"

namespace tunarium::platform {

namespace {

// Every MPRIS call in this file goes to this one object path, whichever player answers.
constexpr const char* kObject = "/org/mpris/MediaPlayer2";
constexpr const char* kRootInterface = "org.mpris.MediaPlayer2";
constexpr const char* kPlayerInterface = "org.mpris.MediaPlayer2.Player";
constexpr const char* kTrackListInterface = "org.mpris.MediaPlayer2.TrackList";
// Both filters the ListNames answer and builds the preferred name from the program's file name.
constexpr std::string_view kNamePrefix = "org.mpris.MediaPlayer2.";
// Used as the insertion point by WinampAddFile when the track list is empty or cannot be read.
constexpr const char* kNoTrack = "/org/mpris/MediaPlayer2/TrackList/NoTrack";
// Track lists that keep a stale copy of their tracks while stopped (VLC's) take this id as
// "at the end"; "after the last track id read" would then insert at the wrong place.
constexpr const char* kAppendTrack = "/org/mpris/MediaPlayer2/TrackList/Append";

constexpr const char* kBusName = "org.freedesktop.DBus";
constexpr const char* kBusObject = "/org/freedesktop/DBus";
constexpr const char* kBusInterface = "org.freedesktop.DBus";

// The step of every wait loop below; each step also costs at least one bus round trip.
constexpr auto kPollInterval = std::chrono::milliseconds(20);

using Clock = std::chrono::steady_clock;

// Reads an array of one basic type ('s' or 'o') at the message's read position.
std::optional<std::vector<std::string>> readArray(sd_bus_message* message, char type) {
    // The container signature is the single type letter, so 's' reads an "as" array and 'o' an
    // "ao" array.
    const char contents[2] = {type, '\0'};
    if (sd_bus_message_enter_container(message, 'a', contents) <= 0)
        return std::nullopt;
    std::vector<std::string> items;
    for (;;) {
        const char* item = nullptr;
        // read_basic gives 0 at the end of the container and a negative value on a malformed
        // message. The returned pointer points into the message, so each item is copied at once.
        const int r = sd_bus_message_read_basic(message, type, &item);
        if (r < 0)
            return std::nullopt;
        if (r == 0)
            break;
        items.emplace_back(item);
    }
    sd_bus_message_exit_container(message);
    return items;
}

// A variant holding a string or an object path; nothing (the variant skipped) otherwise.
std::optional<std::string> readTextVariant(sd_bus_message* message) {
    char type = 0;
    const char* contents = nullptr;
    // On anything but a variant nothing is consumed, so the caller's position is unchanged.
    if (sd_bus_message_peek_type(message, &type, &contents) <= 0 || type != 'v' || !contents)
        return std::nullopt;
    const std::string_view signature(contents);
    // A value of any other type is skipped whole, so the caller can go on to its next dictionary
    // entry.
    if (signature != "s" && signature != "o") {
        sd_bus_message_skip(message, "v");
        return std::nullopt;
    }
    if (sd_bus_message_enter_container(message, 'v', contents) <= 0)
        return std::nullopt;
    const char* text = nullptr;
    // contents[0] is 's' or 'o' here, the same letter the variant holds.
    const int r = sd_bus_message_read_basic(message, contents[0], &text);
    sd_bus_message_exit_container(message);
    if (r <= 0)
        return std::nullopt;
    return std::string(text);
}

// GetTracksMetadata's answer (aa{sv}): xesam:url by mpris:trackid.
std::map<std::string, std::string> readTrackUrls(sd_bus_message* message) {
    // A track without mpris:trackid is dropped, since it cannot be matched to the Tracks list. A
    // track without a usable xesam:url maps to an empty string. If an id repeats, its later entry
    // wins.
    std::map<std::string, std::string> urls;
    if (sd_bus_message_enter_container(message, 'a', "a{sv}") <= 0)
        return urls;
    while (sd_bus_message_enter_container(message, 'a', "{sv}") > 0) {
        std::string id;
        std::string url;
        while (sd_bus_message_enter_container(message, 'e', "sv") > 0) {
            const char* key = nullptr;
            // On a broken entry the map gathered so far is returned as it stands.
            if (sd_bus_message_read_basic(message, 's', &key) <= 0)
                return urls;
            const std::string_view k(key);
            if (k == "mpris:trackid" || k == "xesam:url") {
                const auto value = readTextVariant(message);
                if (value)
                    (k == "xesam:url" ? url : id) = *value;
            } else {
                sd_bus_message_skip(message, "v");
            }
            sd_bus_message_exit_container(message);
        }
        sd_bus_message_exit_container(message);
        if (!id.empty())
            urls[id] = url;
    }
    sd_bus_message_exit_container(message);
    return urls;
}

// For example "/usr/bin/vlc" gives "org.mpris.MediaPlayer2.vlc". Only the file name counts, so two
// programs with the same file name map to the same bus name.
std::string playerNameOf(const std::string& program) {
    return std::string(kNamePrefix) + std::filesystem::path(program).filename().string();
}

bool holds(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

void SdBusClose::operator()(sd_bus* bus) const {
    // Outgoing messages still queued are flushed before the connection is closed and released.
    sd_bus_flush_close_unref(bus);
}

MprisPlayer::MprisPlayer(std::function<std::string()> programPath, player::ProgramStarter& starter,
                         std::string address, MprisTimeouts timeouts)
    : programPath_(std::move(programPath)),
      starter_(starter),
      address_(std::move(address)),
      timeouts_(timeouts) {}

// The open connection is reused for as long as it stays open. After it drops, the next call
// connects again, so every public method recovers from a lost bus on its next use.
sd_bus* MprisPlayer::bus() {
    if (bus_ && sd_bus_is_open(bus_.get()) > 0)
        return bus_.get();
    bus_.reset();
    sd_bus* raw = nullptr;
    if (address_.empty()) {
        if (sd_bus_open_user(&raw) < 0)
            return nullptr;
        bus_.reset(raw);
    } else {
        // For an explicit address the connection is built by hand: it is marked as a bus client so
        // that it registers with the daemon, then started. bus_ takes the handle before these
        // steps so that any failure releases it.
        if (sd_bus_new(&raw) < 0)
            return nullptr;
        bus_.reset(raw);
        if (sd_bus_set_address(raw, address_.c_str()) < 0 || sd_bus_set_bus_client(raw, 1) < 0 ||
            sd_bus_start(raw) < 0) {
            bus_.reset();
            return nullptr;
        }
    }
    // This becomes the default timeout of every method call and property read on the connection,
    // including sd_bus_call with 0 in WinampListFiles.
    sd_bus_set_method_call_timeout(
        bus_.get(),
        static_cast<std::uint64_t>(
            std::chrono::duration_cast<std::chrono::microseconds>(timeouts_.call).count()));
    return bus_.get();
}

std::vector<std::string> MprisPlayer::playerNames() {
    std::vector<std::string> players;
    sd_bus* b = bus();
    if (!b)
        return players;
    SdBusError error;
    SdBusReply reply;
    // ListNames returns every name on the bus, unique ":1.N" names included; the prefix filter
    // below keeps only MPRIS players.
    if (sd_bus_call_method(b, kBusName, kBusObject, kBusInterface, "ListNames", error.get(),
                           reply.out(), "") < 0)
        return players;
    const auto names = readArray(reply.get(), 's');
    if (!names)
        return players;
    for (const std::string& name : *names) {
        if (name.starts_with(kNamePrefix))
            players.push_back(name);
    }
    // The sort makes names.front() in FindWinamp the alphabetically first player, whatever order
    // the daemon used.
    std::sort(players.begin(), players.end());
    return players;
}

std::string MprisPlayer::preferredName() const {
    return playerNameOf(programPath_());
}

// Checks in order: the name derived from programPath_, then the last started name if it is still
// on the bus, then the first sorted player. For example, with "org.mpris.MediaPlayer2.a" and
// "...vlc" registered and a program path of "/usr/bin/vlc", the result is "...vlc".
std::optional<std::string> MprisPlayer::FindWinamp() {
    const std::vector<std::string> names = playerNames();
    if (names.empty())
        return std::nullopt;
    const std::string preferred = preferredName();
    if (holds(names, preferred))
        return preferred;
    if (!startedName_.empty() && holds(names, startedName_))
        return startedName_;
    return names.front();
}

// Nothing when the player does not answer; callers compare this optional with a string, and an
// empty optional never matches.
std::optional<std::string> MprisPlayer::playbackStatus(const std::string& player) {
    sd_bus* b = bus();
    if (!b)
        return std::nullopt;
    SdBusError error;
    char* status = nullptr;
    if (sd_bus_get_property_string(b, player.c_str(), kObject, kPlayerInterface, "PlaybackStatus",
                                   error.get(), &status) < 0)
        return std::nullopt;
    std::string result(status);
    // sd_bus_get_property_string hands over a malloc'd copy that the caller must free.
    std::free(status);
    return result;
}

bool MprisPlayer::editsTracks(const std::string& player) {
    sd_bus* b = bus();
    if (!b)
        return false;
    // The track list's own CanEditTracks decides: VLC 3 answers HasTrackList with false while
    // its TrackList interface works.
    int canEdit = 0;
    SdBusError error;
    // A failed read counts as a list that cannot be edited.
    return sd_bus_get_property_trivial(b, player.c_str(), kObject, kTrackListInterface,
                                       "CanEditTracks", error.get(), 'b', &canEdit) >= 0 &&
           canEdit;
}

std::optional<std::vector<std::string>> MprisPlayer::tracks(const std::string& player) {
    sd_bus* b = bus();
    if (!b)
        return std::nullopt;
    SdBusError error;
    SdBusReply reply;
    // The reply's read position is at the "ao" value itself, which readArray takes as it is.
    if (sd_bus_get_property(b, player.c_str(), kObject, kTrackListInterface, "Tracks", error.get(),
                            reply.out(), "ao") < 0)
        return std::nullopt;
    return readArray(reply.get(), 'o');
}

std::string MprisPlayer::currentTrackId(const std::string& player) {
    sd_bus* b = bus();
    if (!b)
        return {};
    SdBusError error;
    SdBusReply reply;
    if (sd_bus_get_property(b, player.c_str(), kObject, kPlayerInterface, "Metadata", error.get(),
                            reply.out(), "a{sv}") < 0 ||
        sd_bus_message_enter_container(reply.get(), 'a', "{sv}") <= 0)
        return {};
    std::string id;
    while (sd_bus_message_enter_container(reply.get(), 'e', "sv") > 0) {
        const char* key = nullptr;
        // A broken entry ends the scan but keeps any id already found.
        if (sd_bus_message_read_basic(reply.get(), 's', &key) <= 0)
            break;
        if (std::string_view(key) == "mpris:trackid")
            id = readTextVariant(reply.get()).value_or("");
        else
            sd_bus_message_skip(reply.get(), "v");
        sd_bus_message_exit_container(reply.get());
    }
    return id;
}

// For Player methods that take no arguments; true when the call got a reply that is not an error.
bool MprisPlayer::callPlayer(const std::string& player, const char* member) {
    sd_bus* b = bus();
    if (!b)
        return false;
    SdBusError error;
    return sd_bus_call_method(b, player.c_str(), kObject, kPlayerInterface, member, error.get(),
                              nullptr, "") >= 0;
}

bool MprisPlayer::addTrack(const std::string& player, const std::string& uri,
                           const std::string& after) {
    sd_bus* b = bus();
    if (!b)
        return false;
    SdBusError error;
    // The arguments are the file URI, the track to insert after, and false for the boolean that
    // would make the new track current.
    return sd_bus_call_method(b, player.c_str(), kObject, kTrackListInterface, "AddTrack",
                              error.get(), nullptr, "sob", uri.c_str(), after.c_str(), 0) >= 0;
}

// Anything other than "Playing" or "Paused" counts as not playing, including "Stopped", an
// unanswered read and no player at all.
int MprisPlayer::WinampIsPlaying() {
    const auto player = FindWinamp();
    if (!player)
        return player::kNotPlaying;
    const auto status = playbackStatus(*player);
    if (status == "Playing")
        return player::kPlaying;
    if (status == "Paused")
        return player::kPaused;
    return player::kNotPlaying;
}

void MprisPlayer::WinampClearPlaylist() {
    const auto player = FindWinamp();
    if (!player || !editsTracks(*player))
        return;
    const auto ids = tracks(*player);
    if (!ids)
        return;
    // Read before the removals, so it tells whether the player was at one of the listed tracks.
    const std::string current = currentTrackId(*player);
    for (const std::string& id : *ids) {
        SdBusError error;
        // Each removal's error is ignored, so a track that cannot be removed does not stop the
        // others.
        sd_bus_call_method(bus(), player->c_str(), kObject, kTrackListInterface, "RemoveTrack",
                           error.get(), nullptr, "o", id.c_str());
    }
    // The wait below happens only when the current track was one of those just removed.
    if (current.empty() || !holds(*ids, current))
        return;
    // Removing the track being played stops VLC a moment later; a Play sent before it has
    // stopped is lost, so the clear ends once it has.
    const auto deadline = Clock::now() + timeouts_.playing;
    // An unanswered status read counts as "Stopped", so a player that stops answering ends the
    // wait at once. Otherwise the loop gives up after timeouts_.playing.
    while (Clock::now() < deadline && playbackStatus(*player).value_or("Stopped") != "Stopped")
        std::this_thread::sleep_for(kPollInterval);
}

void MprisPlayer::WinampAddFile(const std::string& fileName) {
    const auto player = FindWinamp();
    if (!player)
        return;
    const std::string uri = player::fileUri(fileName);
    if (!editsTracks(*player)) {
        // No list to add to: the player opens the file as its own rules say.
        SdBusError error;
        sd_bus_call_method(bus(), player->c_str(), kObject, kPlayerInterface, "OpenUri",
                           error.get(), nullptr, "s", uri.c_str());
        return;
    }
    // The append id is tried first; the fallback after it costs two more bus calls.
    if (addTrack(*player, uri, kAppendTrack))
        return;
    // A player that refuses the append id takes "after the last track" literally.
    const auto ids = tracks(*player);
    // Inserts after the last listed id, or at NoTrack when the list is empty or unreadable. An
    // error here is ignored.
    addTrack(*player, uri, ids && !ids->empty() ? ids->back() : std::string(kNoTrack));
}

void MprisPlayer::WinampStartPlay() {
    const auto player = FindWinamp();
    if (!player)
        return;
    if (editsTracks(*player)) {
        // A list shown only while playing is empty here; Play then starts at its first track.
        const auto ids = tracks(*player);
        if (ids && !ids->empty()) {
            SdBusError error;
            // Moving to the first track makes the Play below start from the top of the list.
            sd_bus_call_method(bus(), player->c_str(), kObject, kTrackListInterface, "GoTo",
                               error.get(), nullptr, "o", ids->front().c_str());
        }
    }
    // A Play that reaches VLC while it is still stopping after the clear is lost (for a moment
    // it even answers "Playing", at no track): ask again while it plays no track.
    constexpr int kAttempts = 3;
    // Each attempt waits up to a third of timeouts_.playing, 500 ms with the defaults, so at most
    // three Play calls are sent. A Play that the bus refuses ends the whole loop, and success
    // means a "Playing" status together with a non-empty track id.
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (!callPlayer(*player, "Play"))
            return;
        const auto deadline = Clock::now() + timeouts_.playing / kAttempts;
        while (Clock::now() < deadline) {
            if (playbackStatus(*player) == "Playing" && !currentTrackId(*player).empty())
                return;
            std::this_thread::sleep_for(kPollInterval);
        }
    }
}

void MprisPlayer::WinampButton(player::RemoteButton button) {
    const auto player = FindWinamp();
    if (!player)
        return;
    switch (button) {
        case player::RemoteButton::Previous:
            callPlayer(*player, "Previous");
            break;
        case player::RemoteButton::Play:
            callPlayer(*player, "Play");
            break;
        case player::RemoteButton::Pause:
            // Pause toggles: a paused player resumes.
            callPlayer(*player, playbackStatus(*player) == "Paused" ? "PlayPause" : "Pause");
            break;
        case player::RemoteButton::Stop:
            callPlayer(*player, "Stop");
            break;
        case player::RemoteButton::Next:
            callPlayer(*player, "Next");
            break;
    }
}

void MprisPlayer::WinampClose() {
    const auto player = FindWinamp();
    if (!player)
        return;
    sd_bus* b = bus();
    SdBusError ownerError;
    SdBusReply ownerReply;
    const char* owner = nullptr;
    std::string unique;
    // The unique name is fetched before Quit, because only that name is tied to this one
    // connection and disappears when the player leaves the bus.
    if (sd_bus_call_method(b, kBusName, kBusObject, kBusInterface, "GetNameOwner", ownerError.get(),
                           ownerReply.out(), "s", player->c_str()) >= 0 &&
        sd_bus_message_read_basic(ownerReply.get(), 's', &owner) > 0)
        unique = owner;
    SdBusError quitError;
    // The wait is skipped when Quit fails or the owner could not be found.
    if (sd_bus_call_method(b, player->c_str(), kObject, kRootInterface, "Quit", quitError.get(),
                           nullptr, "") < 0 ||
        unique.empty())
        return;
    // A player started next must find the bus name free, or it registers under another one.
    const auto deadline = Clock::now() + timeouts_.quit;
    while (Clock::now() < deadline) {
        SdBusError error;
        SdBusReply reply;
        int present = 0;
        // The wait ends as soon as the unique name has no owner. It also ends, without waiting
        // further, when the query fails or its answer cannot be read.
        if (sd_bus_call_method(bus(), kBusName, kBusObject, kBusInterface, "NameHasOwner",
                               error.get(), reply.out(), "s", unique.c_str()) < 0 ||
            sd_bus_message_read_basic(reply.get(), 'b', &present) <= 0 || !present)
            return;
        std::this_thread::sleep_for(kPollInterval);
    }
}

bool MprisPlayer::WinampStart(const std::string& program,
                              const std::vector<std::string>& arguments) {
    // The names present before the start let the loop notice a newly registered player even when
    // its name differs from the preferred one.
    const std::vector<std::string> before = playerNames();
    if (!starter_.start(program, arguments) || !bus())
        return false;
    // Taken from the program being started, not from programPath_, so this may differ from
    // preferredName().
    const std::string preferred = playerNameOf(program);
    const auto deadline = Clock::now() + timeouts_.start;
    while (Clock::now() < deadline) {
        const std::vector<std::string> names = playerNames();
        std::string appeared;
        if (holds(names, preferred)) {
            appeared = preferred;
        } else {
            // The first name in sorted order that was not there before the start counts as the new
            // player.
            const auto added = std::find_if(names.begin(), names.end(),
                                            [&](const auto& name) { return !holds(before, name); });
            if (added != names.end())
                appeared = *added;
        }
        // VLC owns its name a moment before it answers on it.
        if (!appeared.empty() && playbackStatus(appeared)) {
            startedName_ = appeared;
            return true;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    return false;
}

bool MprisPlayer::WinampHasTrackList() {
    const auto player = FindWinamp();
    return player && editsTracks(*player);
}

std::optional<std::vector<std::string>> MprisPlayer::WinampListFiles() {
    const auto player = FindWinamp();
    if (!player)
        return std::nullopt;
    std::optional<std::vector<std::string>> ids;
    // Waits until the player is playing or paused and shows a non-empty list; with the defaults it
    // gives up after 1500 ms.
    const auto deadline = Clock::now() + timeouts_.playing;
    for (;;) {
        const auto status = playbackStatus(*player);
        if (status == "Playing" || status == "Paused") {
            ids = tracks(*player);
            if (ids && !ids->empty())
                break;
        }
        if (Clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(kPollInterval);
    }

    sd_bus* b = bus();
    if (!b)
        return std::nullopt;
    // Built by hand because the "ao" argument has as many elements as the list has tracks.
    SdBusMessageHolder request;
    SdBusError error;
    SdBusReply reply;
    if (sd_bus_message_new_method_call(b, request.out(), player->c_str(), kObject,
                                       kTrackListInterface, "GetTracksMetadata") < 0 ||
        sd_bus_message_open_container(request.get(), 'a', "o") < 0)
        return std::nullopt;
    for (const std::string& id : *ids) {
        if (sd_bus_message_append_basic(request.get(), 'o', id.c_str()) < 0)
            return std::nullopt;
    }
    if (sd_bus_message_close_container(request.get()) < 0 ||
        sd_bus_call(b, request.get(), 0, error.get(), reply.out()) < 0)
        return std::nullopt;
    // Results are returned in the order of the Tracks list, not the order of the metadata answer.
    const std::map<std::string, std::string> urls = readTrackUrls(reply.get());
    std::vector<std::string> files;
    files.reserve(ids->size());
    for (const std::string& id : *ids) {
        const auto url = urls.find(id);
        if (url == urls.end()) {
            // A track missing from the metadata keeps its place as an empty string, so indexes
            // still match the list.
            files.emplace_back();
            continue;
        }
        // When pathOfFileUri gives no path, the URL is kept whole.
        files.push_back(player::pathOfFileUri(url->second).value_or(url->second));
    }
    return files;
}

}  // namespace tunarium::platform
