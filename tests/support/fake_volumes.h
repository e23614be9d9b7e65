// A volume table for tests: mounts with their labels, serials and kinds, and optical drives.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/media/media_watcher.h"
#include "core/media/volume_layer.h"

namespace tunarium::testing {

class FakeVolumes : public media::VolumeLayer {
public:
    // Adds a mounted volume; returns it so a test can adjust it.
    media::Mount& mount(std::string mountPoint, media::VolumeKind kind, std::string label,
                        std::string serial, std::string source = {});
    // Removes every mount at `mountPoint`.
    void unmount(std::string_view mountPoint);
    // Declares an optical drive mount point (as /etc/fstab would).
    void addOpticalDrive(std::string device, std::string mountPoint);
    // Puts a disc in an optical drive: the drive's mount point becomes a mounted volume.
    void insertDisc(std::string_view device, std::string label, std::string serial);
    void ejectDisc(std::string_view device);
    // Symbolic links followed by resolvePath: every path starting with `from` is rewritten.
    void addLink(std::string from, std::string to) { links_[std::move(from)] = std::move(to); }

    std::vector<media::Mount> mounts() const override { return mounts_; }
    std::string labelOf(const media::Mount& m) const override;
    std::string serialOf(const media::Mount& m) const override;
    std::vector<media::OpticalDrive> opticalDrives() const override { return drives_; }
    std::string resolvePath(std::string_view path) const override;

    // How often labelOf/serialOf were asked about a network mount (must stay 0).
    mutable int networkIdentityQueries = 0;

private:
    struct Identity {
        std::string label;
        std::string serial;
    };
    std::vector<media::Mount> mounts_;
    std::map<std::string, Identity, std::less<>> identities_;  // by mount point
    std::vector<media::OpticalDrive> drives_;
    std::map<std::string, std::string, std::less<>> links_;
};

// A media watcher a test drives by hand: deliver() reports a change when enabled.
class FakeMediaWatcher : public media::MediaWatcher {
public:
    void setCallback(Callback callback) override { callback_ = std::move(callback); }
    void setEnabled(bool enabled) override { enabled_ = enabled; }
    bool isEnabled() const override { return enabled_; }
    // Returns whether the change reached the callback.
    bool deliver(const media::MediaChange& change) {
        if (!enabled_ || !callback_)
            return false;
        callback_(change);
        return true;
    }

private:
    bool enabled_ = true;
    Callback callback_;
};

}  // namespace tunarium::testing
