// A stand-in MPRIS2 player for the bridge's tests. It owns org.mpris.MediaPlayer2.<its file
// name> on the session bus and writes every method call it receives, one line each, to the
// file named by FAKE_MPRIS_LOG: "<pid> <Member> <arguments...>", and "<pid> start <arguments...>"
// when it starts. Its track list follows VLC's rules for AddTrack (NoTrack: at the start;
// an id it does not know, such as .../TrackList/Append: at the end).
// Set up through the environment:
//   FAKE_MPRIS_STATUS     Playing, Paused or Stopped (the default)
//   FAKE_MPRIS_TRACKLIST  "none": no editable track list
//   FAKE_MPRIS_TRACKS     URIs held at the start, one a line
// It ends on Quit, when the bus goes away, or after a minute in any case.
#include <fcntl.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

// All three interfaces are registered at this one object path.
constexpr const char* kObject = "/org/mpris/MediaPlayer2";
// AddTrack with this id as its "after" argument inserts at the front of the list.
constexpr std::string_view kNoTrack = "/org/mpris/MediaPlayer2/TrackList/NoTrack";
// main's loop ends once this much time has passed from the loop's start, whether or not Quit
// arrived.
constexpr auto kLifetime = std::chrono::seconds(60);

// id is an object path made by newId; uri is kept exactly as received.
struct Track {
    std::string id;
    std::string uri;
};

// State shared by every handler. main passes its address as userdata to each vtable registration,
// and all handlers run on main's loop.
struct Fake {
    std::string status = "Stopped";
    bool trackList = true;
    std::vector<Track> tracks;
    std::string current;  // the id of the track played, empty for none
    // Counts up from 1 and never goes back, so ids stay unique even after RemoveTrack.
    int nextId = 1;
    bool quit = false;
    // -1 turns logging off; it is also what open leaves here when it fails.
    int logFd = -1;

    // The first call gives ".../track/1" and leaves nextId at 2.
    std::string newId() { return "/org/mpris/MediaPlayer2/track/" + std::to_string(nextId++); }

    // Each line is prefixed with the pid, e.g. "4242 Raise". The descriptor is in append mode, and
    // a short or failed write is not retried.
    void log(const std::string& line) const {
        if (logFd < 0)
            return;
        const std::string text = std::to_string(getpid()) + " " + line + "\n";
        [[maybe_unused]] const auto written = write(logFd, text.data(), text.size());
    }
};

// The cast holds because every vtable is registered with &f from main, which lives until the bus
// is closed.
Fake& fake(void* userdata) {
    return *static_cast<Fake*>(userdata);
}

// Replies with no values, for methods whose out signature is empty.
int replyEmpty(sd_bus_message* m) {
    return sd_bus_reply_method_return(m, "");
}

// The reply is only queued here; sd_bus_flush_close_unref at the end of main sends it after the
// loop sees quit.
int onQuit(sd_bus_message* m, void* userdata, sd_bus_error*) {
    fake(userdata).log("Quit");
    fake(userdata).quit = true;
    return replyEmpty(m);
}

int onRaise(sd_bus_message* m, void* userdata, sd_bus_error*) {
    fake(userdata).log("Raise");
    return replyEmpty(m);
}

// Player methods without arguments, named by the member called.
int onTransport(sd_bus_message* m, void* userdata, sd_bus_error*) {
    Fake& f = fake(userdata);
    const std::string member = sd_bus_message_get_member(m);
    f.log(member);
    // Play with no current track starts at the first one; with an empty list, current stays empty.
    if (member == "Play" && f.current.empty() && !f.tracks.empty())
        f.current = f.tracks.front().id;
    // Pause only acts on Playing, and PlayPause turns anything but Playing, Stopped included, into
    // Playing. Next and Previous are only logged.
    if (member == "Play")
        f.status = "Playing";
    else if (member == "Pause" && f.status == "Playing")
        f.status = "Paused";
    else if (member == "PlayPause")
        f.status = f.status == "Playing" ? "Paused" : "Playing";
    else if (member == "Stop")
        f.status = "Stopped";
    return replyEmpty(m);
}

// Only logged: the URI is neither added to the tracks nor made current.
int onOpenUri(sd_bus_message* m, void* userdata, sd_bus_error*) {
    const char* uri = nullptr;
    if (sd_bus_message_read(m, "s", &uri) < 0)
        return -EINVAL;
    fake(userdata).log(std::string("OpenUri ") + uri);
    return replyEmpty(m);
}

// The b argument is read into an int, as sd-bus reads booleans. The SetAsCurrent flag is logged
// but changes nothing.
int onAddTrack(sd_bus_message* m, void* userdata, sd_bus_error*) {
    Fake& f = fake(userdata);
    const char* uri = nullptr;
    const char* after = nullptr;
    int current = 0;
    if (sd_bus_message_read(m, "sob", &uri, &after, &current) < 0)
        return -EINVAL;
    f.log(std::string("AddTrack ") + uri + " " + after + " " + (current ? "true" : "false"));
    Track track{f.newId(), uri};
    // Example: with tracks [/1, /2], "after /1" gives [/1, new, /2]; "after NoTrack" gives [new,
    // /1, /2]; an unknown id gives [/1, /2, new].
    if (after == kNoTrack) {
        f.tracks.insert(f.tracks.begin(), std::move(track));
    } else {
        auto it = std::find_if(f.tracks.begin(), f.tracks.end(),
                               [after](const Track& t) { return t.id == after; });
        f.tracks.insert(it == f.tracks.end() ? it : it + 1, std::move(track));
    }
    return replyEmpty(m);
}

// An unknown id is logged and changes nothing else.
int onRemoveTrack(sd_bus_message* m, void* userdata, sd_bus_error*) {
    Fake& f = fake(userdata);
    const char* id = nullptr;
    if (sd_bus_message_read(m, "o", &id) < 0)
        return -EINVAL;
    f.log(std::string("RemoveTrack ") + id);
    std::erase_if(f.tracks, [id](const Track& t) { return t.id == id; });
    if (f.current == id) {  // as VLC does: the track played gone, playing stops
        f.current.clear();
        f.status = "Stopped";
    }
    return replyEmpty(m);
}

// current is set even to an id that is not in the list, and Metadata then returns an empty
// dictionary. The status is left as it is.
int onGoTo(sd_bus_message* m, void* userdata, sd_bus_error*) {
    const char* id = nullptr;
    if (sd_bus_message_read(m, "o", &id) < 0)
        return -EINVAL;
    fake(userdata).log(std::string("GoTo ") + id);
    fake(userdata).current = id;
    return replyEmpty(m);
}

// Builds the reply by hand because the array length depends on the request. Ids not in the list
// are skipped, so the reply can hold fewer entries than were asked for. r carries the first
// failure past every later step and is then returned. The strv is freed entry by entry, then as a
// whole.
int onGetTracksMetadata(sd_bus_message* m, void* userdata, sd_bus_error*) {
    Fake& f = fake(userdata);
    char** ids = nullptr;
    if (sd_bus_message_read_strv(m, &ids) < 0)
        return -EINVAL;
    sd_bus_message* reply = nullptr;
    int r = sd_bus_message_new_method_return(m, &reply);
    if (r >= 0)
        r = sd_bus_message_open_container(reply, 'a', "a{sv}");
    for (char** id = ids; r >= 0 && id && *id; ++id) {
        const auto it = std::find_if(f.tracks.begin(), f.tracks.end(),
                                     [id](const Track& t) { return t.id == *id; });
        if (it == f.tracks.end())
            continue;
        r = sd_bus_message_append(reply, "a{sv}", 2, "mpris:trackid", "o", it->id.c_str(),
                                  "xesam:url", "s", it->uri.c_str());
    }
    if (r >= 0)
        r = sd_bus_message_close_container(reply);
    if (r >= 0)
        r = sd_bus_send(nullptr, reply, nullptr);
    sd_bus_message_unref(reply);
    for (char** id = ids; id && *id; ++id)
        std::free(*id);
    std::free(ids);
    return r;
}

int getStatus(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void* userdata,
              sd_bus_error*) {
    return sd_bus_message_append(reply, "s", fake(userdata).status.c_str());
}

// The track played: its id and URL, or nothing.
int getMetadata(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply,
                void* userdata, sd_bus_error*) {
    const Fake& f = fake(userdata);
    const auto it = std::find_if(f.tracks.begin(), f.tracks.end(),
                                 [&f](const Track& t) { return t.id == f.current; });
    // The dictionary is empty when current is empty or names an id that is not in the list.
    if (it == f.tracks.end())
        return sd_bus_message_append(reply, "a{sv}", 0);
    return sd_bus_message_append(reply, "a{sv}", 2, "mpris:trackid", "o", it->id.c_str(),
                                 "xesam:url", "s", it->uri.c_str());
}

// Backs CanQuit, CanControl, CanPlay, CanPause and CanEditTracks, which are all always true.
int getTrue(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void*,
            sd_bus_error*) {
    return sd_bus_message_append(reply, "b", 1);
}

// False only with FAKE_MPRIS_TRACKLIST set to "none", in which case main also leaves the TrackList
// interface unregistered.
int getHasTrackList(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply,
                    void* userdata, sd_bus_error*) {
    return sd_bus_message_append(reply, "b", fake(userdata).trackList ? 1 : 0);
}

int getIdentity(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void*,
                sd_bus_error*) {
    return sd_bus_message_append(reply, "s", "Fake Player");
}

// Lists the ids in list order; after a failed append the rest are skipped and the error is
// returned.
int getTracks(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void* userdata,
              sd_bus_error*) {
    int r = sd_bus_message_open_container(reply, 'a', "o");
    for (const Track& t : fake(userdata).tracks) {
        if (r >= 0)
            r = sd_bus_message_append_basic(reply, 'o', t.id.c_str());
    }
    return r < 0 ? r : sd_bus_message_close_container(reply);
}

const sd_bus_vtable kRootTable[] = {SD_BUS_VTABLE_START(0),
                                    SD_BUS_METHOD("Quit", "", "", onQuit, 0),
                                    SD_BUS_METHOD("Raise", "", "", onRaise, 0),
                                    SD_BUS_PROPERTY("CanQuit", "b", getTrue, 0, 0),
                                    SD_BUS_PROPERTY("HasTrackList", "b", getHasTrackList, 0, 0),
                                    SD_BUS_PROPERTY("Identity", "s", getIdentity, 0, 0),
                                    SD_BUS_VTABLE_END};

// Next and Previous share onTransport, which tells the calls apart by member name.
const sd_bus_vtable kPlayerTable[] = {SD_BUS_VTABLE_START(0),
                                      SD_BUS_METHOD("Next", "", "", onTransport, 0),
                                      SD_BUS_METHOD("Previous", "", "", onTransport, 0),
                                      SD_BUS_METHOD("Pause", "", "", onTransport, 0),
                                      SD_BUS_METHOD("PlayPause", "", "", onTransport, 0),
                                      SD_BUS_METHOD("Stop", "", "", onTransport, 0),
                                      SD_BUS_METHOD("Play", "", "", onTransport, 0),
                                      SD_BUS_METHOD("OpenUri", "s", "", onOpenUri, 0),
                                      SD_BUS_PROPERTY("PlaybackStatus", "s", getStatus, 0, 0),
                                      SD_BUS_PROPERTY("Metadata", "a{sv}", getMetadata, 0, 0),
                                      SD_BUS_PROPERTY("CanControl", "b", getTrue, 0, 0),
                                      SD_BUS_PROPERTY("CanPlay", "b", getTrue, 0, 0),
                                      SD_BUS_PROPERTY("CanPause", "b", getTrue, 0, 0),
                                      SD_BUS_VTABLE_END};

const sd_bus_vtable kTrackListTable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("AddTrack", "sob", "", onAddTrack, 0),
    SD_BUS_METHOD("RemoveTrack", "o", "", onRemoveTrack, 0),
    SD_BUS_METHOD("GoTo", "o", "", onGoTo, 0),
    SD_BUS_METHOD("GetTracksMetadata", "ao", "aa{sv}", onGetTracksMetadata, 0),
    SD_BUS_PROPERTY("Tracks", "ao", getTracks, 0, 0),
    SD_BUS_PROPERTY("CanEditTracks", "b", getTrue, 0, 0),
    SD_BUS_VTABLE_END};

// Unset and empty variables both come back as an empty string.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

int main(int argc, char** argv) {
    Fake f;
    // The log is opened for appending and created if needed, so several runs can write to one
    // file.
    if (const std::string log = environment("FAKE_MPRIS_LOG"); !log.empty())
        f.logFd = open(log.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (const std::string status = environment("FAKE_MPRIS_STATUS"); !status.empty())
        f.status = status;
    // Any value but "none", including an unset variable, keeps the track list.
    f.trackList = environment("FAKE_MPRIS_TRACKLIST") != "none";
    const std::string initial = environment("FAKE_MPRIS_TRACKS");
    // Splits on newlines and skips empty lines: "a\n\nb" gives a as track/1 and b as track/2. On
    // the last line find returns npos, which min clamps to the size.
    for (std::size_t start = 0; start < initial.size();) {
        const std::size_t end = std::min(initial.find('\n', start), initial.size());
        if (end > start)
            f.tracks.push_back({f.newId(), initial.substr(start, end - start)});
        start = end + 1;
    }

    // Any status other than Stopped makes the first track current.
    if (f.status != "Stopped" && !f.tracks.empty())
        f.current = f.tracks.front().id;

    sd_bus* bus = nullptr;
    // Connects to the user's session bus; a failure exits with status 1.
    if (sd_bus_open_user(&bus) < 0)
        return 1;
    sd_bus_add_object_vtable(bus, nullptr, kObject, "org.mpris.MediaPlayer2", kRootTable, &f);
    sd_bus_add_object_vtable(bus, nullptr, kObject, "org.mpris.MediaPlayer2.Player", kPlayerTable,
                             &f);
    if (f.trackList)
        sd_bus_add_object_vtable(bus, nullptr, kObject, "org.mpris.MediaPlayer2.TrackList",
                                 kTrackListTable, &f);
    // The start line, with its arguments, is logged before the bus name is requested.
    std::string started = "start";
    for (int i = 1; i < argc; ++i)
        started += std::string(" ") + argv[i];
    f.log(started);
    // The bus name comes from the executable's file name: run as /tmp/x/player, it requests
    // org.mpris.MediaPlayer2.player.
    const std::string name =
        "org.mpris.MediaPlayer2." + std::filesystem::path(argv[0]).filename().string();
    if (sd_bus_request_name(bus, name.c_str(), 0) < 0)
        return 1;

    const auto deadline = std::chrono::steady_clock::now() + kLifetime;
    // sd_bus_process returns a positive value after handling a message, so the loop goes straight
    // back for more. On 0, sd_bus_wait blocks for at most 200000 µs, so quit and the deadline are
    // checked at least every 0.2 s. A negative result from either call ends the loop.
    while (!f.quit && std::chrono::steady_clock::now() < deadline) {
        const int r = sd_bus_process(bus, nullptr);
        if (r < 0)
            break;  // the bus went away
        if (r > 0)
            continue;
        if (sd_bus_wait(bus, 200000) < 0)
            break;
    }
    // Flushes queued replies, such as the one to Quit, before closing.
    sd_bus_flush_close_unref(bus);
    return 0;
}
