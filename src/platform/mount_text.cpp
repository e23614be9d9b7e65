/*
 * Parses the text of mountinfo, fstab and udev link names, and classifies filesystem types and
 * device names against fixed tables. Text is cut into lines at newlines, with a trailing carriage
 * return dropped, and lines into fields at runs of spaces and tabs. Each field is unescaped before
 * it is stored. formatVolumeSerial reshapes a UUID into a serial, and serverOfMountSource takes
 * the host out of URL, UNC and host:path sources.
 */
#include "platform/mount_text.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace tunarium::platform {

namespace {

// Leading, trailing and repeated separators yield no empty fields: "a  b\t" gives "a" and "b".
std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        if (i > start)
            fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

template <typename Fn>
void forEachLine(std::string_view text, Fn fn) {
    // A last line without a newline is still passed on, and a trailing newline adds no empty line.
    // Blank lines in the middle are passed as empty, and the parsers drop them by their field
    // counts.
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        fn(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
}

bool isOctal(char c) {
    return c >= '0' && c <= '7';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool allHex(std::string_view s) {
    return !s.empty() && std::ranges::all_of(s, [](char c) { return hexValue(c) >= 0; });
}

std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string_view withoutTrailingSlash(std::string_view p) {
    while (p.size() > 1 && p.back() == '/')
        p.remove_suffix(1);
    return p;
}

}  // namespace

std::string unescapeMountField(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        // Three octal digits after a backslash become one byte: "\040" is 4*8 = 32, a space, so
        // "/mnt/my\040disk" reads "/mnt/my disk". Values of 256 and up are copied as they stand.
        if (field[i] == '\\' && i + 3 < field.size() && isOctal(field[i + 1]) &&
            isOctal(field[i + 2]) && isOctal(field[i + 3])) {
            const int value =
                (field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0');
            if (value < 256) {
                out.push_back(static_cast<char>(value));
                i += 3;
                continue;
            }
        }
        out.push_back(field[i]);
    }
    return out;
}

std::string unescapeUdevName(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        // A backslash, an x and two hex digits become one byte: "My\x20Disk" gives "My Disk".
        if (name[i] == '\\' && i + 3 < name.size() && name[i + 1] == 'x' &&
            hexValue(name[i + 2]) >= 0 && hexValue(name[i + 3]) >= 0) {
            out.push_back(static_cast<char>(hexValue(name[i + 2]) * 16 + hexValue(name[i + 3])));
            i += 3;
            continue;
        }
        out.push_back(name[i]);
    }
    return out;
}

std::vector<MountinfoLine> parseMountinfo(std::string_view text) {
    std::vector<MountinfoLine> lines;
    forEachLine(text, [&](std::string_view line) {
        const auto f = splitFields(line);
        // id parent major:minor root mount-point options [optional...] - type source super
        const auto dash = std::find(f.begin(), f.end(), std::string_view("-"));
        // The number of optional fields varies, so type and source are found after the lone "-"
        // rather than at fixed places. A line without a dash, with fewer than six fields before it
        // or with fewer than two after it, is skipped.
        if (f.size() < 7 || dash - f.begin() < 6 || f.end() - dash < 3)
            return;
        lines.push_back({std::string(f[2]), unescapeMountField(f[3]), unescapeMountField(f[4]),
                         unescapeMountField(dash[1]), unescapeMountField(dash[2])});
    });
    return lines;
}

std::vector<FstabEntry> parseFstab(std::string_view text) {
    std::vector<FstabEntry> entries;
    forEachLine(text, [&](std::string_view line) {
        const auto f = splitFields(line);
        // Lines with fewer than three fields, and lines whose first field starts with '#', are
        // skipped.
        if (f.size() < 3 || f[0].starts_with('#'))
            return;
        // The mount point loses trailing slashes: "/media/cdrom/" becomes "/media/cdrom", while
        // "/" stays as it is.
        entries.push_back({unescapeMountField(f[0]),
                           std::string(withoutTrailingSlash(unescapeMountField(f[1]))),
                           unescapeMountField(f[2])});
    });
    return entries;
}

std::string formatVolumeSerial(std::string_view fsType, std::string_view uuid) {
    // A UUID shaped as four hex digits, a dash and four more is only uppercased: "1a2b-3c4d" gives
    // "1A2B-3C4D".
    if (uuid.size() == 9 && uuid[4] == '-' && allHex(uuid.substr(0, 4)) && allHex(uuid.substr(5))) {
        return upper(uuid);
    }
    static constexpr std::array<std::string_view, 5> kNtfs = {"ntfs", "ntfs3", "fuseblk", "ntfs-3g",
                                                              "fuse.ntfs-3g"};
    // An empty type counts as one of the NTFS types. For these, a 16-hex-digit UUID keeps only its
    // last eight digits, in two groups: "0123456789abcdef" gives "89AB-CDEF". Any other UUID is
    // returned unchanged.
    const bool ntfs = fsType.empty() || std::ranges::find(kNtfs, fsType) != kNtfs.end();
    if (ntfs && uuid.size() == 16 && allHex(uuid)) {
        const std::string low = upper(uuid.substr(8));
        return low.substr(0, 4) + "-" + low.substr(4);
    }
    return std::string(uuid);
}

bool isNetworkFsType(std::string_view fsType) {
    static constexpr std::array<std::string_view, 18> kNetwork = {
        "nfs",   "nfs4", "cifs", "smb3",      "smbfs",  "sshfs",  "9p",   "davfs",     "davfs2",
        "ncpfs", "afs",  "ceph", "glusterfs", "lustre", "rclone", "s3fs", "curlftpfs", "webdav"};
    // A "fuse." prefix is dropped before the lookup, so "fuse.sshfs" counts as sshfs; the match is
    // exact and case-sensitive.
    if (fsType.starts_with("fuse."))
        fsType.remove_prefix(5);
    return std::ranges::find(kNetwork, fsType) != kNetwork.end();
}

std::string serverOfMountSource(std::string_view source) {
    std::string_view s = source;
    std::string_view host;
    if (const auto scheme = s.find("://"); scheme != std::string_view::npos) {
        s.remove_prefix(scheme + 3);
        host = s.substr(0, s.find('/'));
        if (const auto at = host.rfind('@'); at != std::string_view::npos)
            host.remove_prefix(at + 1);
    } else if (s.starts_with("//") || s.starts_with("\\\\")) {
        s.remove_prefix(2);
        host = s.substr(0, s.find_first_of("/\\"));
        if (const auto at = host.rfind('@'); at != std::string_view::npos)
            host.remove_prefix(at + 1);
        return std::string(host);
    } else {
        // host:path form: in "admin@server:/export" the '@' counts only before the first colon,
        // and the colon then cuts the path, giving "server".
        const auto colon = s.find(':');
        if (const auto at = s.substr(0, colon).rfind('@'); at != std::string_view::npos)
            s.remove_prefix(at + 1);
        host = s;
    }
    // A bracketed IPv6 address loses its brackets: "[fe80::1]:/export" gives "fe80::1".
    if (host.starts_with('[')) {
        const auto close = host.find(']');
        return std::string(host.substr(1, close == std::string_view::npos ? host.npos : close - 1));
    }
    return std::string(host.substr(0, host.find(':')));
}

bool isOpticalDeviceName(std::string_view device) {
    // Names outside /dev/ never count. After it, "sr" followed by digits, or any name starting
    // with cdrom, cdrw, dvd or scd, is optical: "/dev/sr0" and "/dev/dvdrw" pass, "/dev/sda" does
    // not.
    if (!device.starts_with("/dev/"))
        return false;
    device.remove_prefix(5);
    if (device.starts_with("sr") && device.size() > 2 &&
        std::all_of(device.begin() + 2, device.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return true;
    for (std::string_view prefix : {"cdrom", "cdrw", "dvd", "scd"}) {
        if (device.starts_with(prefix))
            return true;
    }
    return false;
}

}  // namespace tunarium::platform
