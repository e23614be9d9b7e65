#include "core/scan/folder_walker.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <set>
#include <utility>

#include "core/fileio/file_descriptor.h"

namespace tunarium::scan {
namespace {

// A folder's listing: the names back to back, each ended by a NUL, with their types.
struct Listing {
    std::string names;
    std::vector<std::pair<std::size_t, unsigned char>> entries;  // name offset, d_type
};

class Walker {
public:
    Walker(const SearchOptions& options, std::vector<FoundFile>& found)
        : options_(options), found_(found) {}

    void walk(int parentFd, const char* name, const std::string& folder) {
        const fileio::FileDescriptor fd(
            ::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (options_.onProcess)
            options_.onProcess(folder, found_.size(), sizeSum_);
        if (!fd)
            return;
        struct stat st {};
        if (::fstat(fd.get(), &st) != 0 || !visited_.emplace(st.st_dev, st.st_ino).second)
            return;
        // The whole listing first, in the order the file system gives it.
        Listing listing;
        list(fd.get(), listing);
        for (const auto& [offset, type] : listing.entries) {
            visit(fd.get(), listing.names.c_str() + offset, type, folder);
            if (options_.processEvents)
                options_.processEvents();
        }
    }

private:
    void visit(int dirFd, const char* name, unsigned char type, const std::string& folder) {
        const bool match = matchesMp3Mask(name);
        struct stat st {};
        bool statted = false;
        if (type == DT_UNKNOWN || type == DT_LNK ||
            (type == DT_REG && match && options_.fileSizes)) {
            if (::fstatat(dirFd, name, &st, 0) != 0)
                return;
            statted = true;
            type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN;
        }
        if (type == DT_DIR) {
            if (options_.recursive)
                walk(dirFd, name, folder + name + "/");
        } else if (type == DT_REG && match && statted) {
            const auto size = static_cast<std::uint64_t>(st.st_size);
            found_.push_back({name, folder, size});
            sizeSum_ += size;
        } else if (type == DT_REG && match) {
            found_.push_back({name, folder, FoundFile::kSizeUnknown});
        }
    }

    // The entries of the folder open as `fd`, read straight from the system into one buffer
    // shared by all folders (a directory stream would take a buffer and a stat per folder).
    void list(int fd, Listing& listing) {
        for (;;) {
            const ssize_t n = ::getdents64(fd, buffer_.data(), buffer_.size());
            if (n <= 0)
                return;  // the end, or a folder that cannot be listed further
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const dirent64*>(buffer_.data() + at);
                at += e->d_reclen;
                const std::string_view entryName = e->d_name;
                if (entryName == "." || entryName == "..")
                    continue;
                listing.entries.emplace_back(listing.names.size(), e->d_type);
                listing.names.append(entryName).push_back('\0');
            }
        }
    }

    const SearchOptions& options_;
    std::vector<FoundFile>& found_;
    std::uint64_t sizeSum_ = 0;
    std::set<std::pair<dev_t, ino_t>> visited_;
    alignas(8) std::array<char, 32 * 1024> buffer_;
};

}  // namespace

bool matchesMp3Mask(std::string_view name) {
    if (name.size() < 4)
        return false;
    const std::string_view ext = name.substr(name.size() - 4);
    return ext[0] == '.' && (ext[1] | 0x20) == 'm' && (ext[2] | 0x20) == 'p' && ext[3] == '3';
}

std::vector<FoundFile> SearchFolders(std::string_view folder, const SearchOptions& options) {
    std::vector<FoundFile> found;
    std::string root(folder);
    if (root.empty())
        return found;
    if (root.back() != '/')
        root.push_back('/');
    Walker walker(options, found);
    walker.walk(AT_FDCWD, root.c_str(), root);
    return found;
}

}  // namespace tunarium::scan
