/*
 * Checks SearchFolders, the walk that collects the files passing matchesMp3Mask as FoundFile
 * entries with a folder ending in '/', and the mask itself. The cases cover depth-first order and
 * the recursive switch, sizes, the onProcess and processEvents callbacks, symlinks and loops,
 * pipes, folders that cannot be read or do not exist, and the fileSizes=false mode. Expected
 * orders are rebuilt with std::filesystem::directory_iterator rather than sorted, because the walk
 * keeps the order in which the file system lists entries.
 */
#include "core/scan/folder_walker.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace tunarium::scan {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// Turns entries into full paths so they compare directly with the paths expectedOrder builds.
std::vector<std::string> fullNames(const std::vector<FoundFile>& found) {
    std::vector<std::string> out;
    for (const auto& f : found)
        out.push_back(f.fullName());
    return out;
}

// What the walk must give: directory_iterator lists entries in the file system's order too.
std::vector<std::string> expectedOrder(const fs::path& folder, bool recursive) {
    std::vector<std::string> out;
    // Held in a std::function so the lambda can call itself; each subfolder is descended at the
    // point where it is listed, which gives the depth-first order the walk must match.
    std::function<void(const fs::path&)> walk = [&](const fs::path& dir) {
        for (const auto& e : fs::directory_iterator(dir)) {
            if (e.is_directory()) {
                if (recursive)
                    walk(e.path());
            } else if (e.is_regular_file() && matchesMp3Mask(e.path().filename().string())) {
                out.push_back(e.path().string());
            }
        }
    };
    walk(folder);
    return out;
}

TEST(FolderWalker, MaskIgnoresLetterCaseOfTheExtensionOnly) {
    for (const char* yes : {"a.mp3", "B.MP3", "c.Mp3", ".mp3", "x.y.mP3"})
        EXPECT_TRUE(matchesMp3Mask(yes)) << yes;
    // Only a trailing ".mp3" counts: "a.mp3.txt" has it in the middle, and "a_mp3" and "mp3" have
    // no dot before it.
    for (const char* no : {"a.mp3.txt", "mp3", "a.mp4", "a_mp3", "a.mp"})
        EXPECT_FALSE(matchesMp3Mask(no)) << no;
}

TEST(FolderWalker, DepthFirstInFileSystemOrder) {
    TempDir dir;
    // Six names pass the mask in regular files: top1, Top2, a/x, a/deep/y, b/w and d.mp3/inside;
    // only top1 and Top2 lie at the top.
    for (const char* name : {"top1.mp3", "Top2.MP3", "notes.txt", "a/x.mp3", "a/deep/y.Mp3",
                             "a/z.wav", "b/w.mp3", "c/empty.txt", "d.mp3/inside.mp3"})
        dir.write(name, std::string(100, 'x'));
    // Root with its trailing slash, the form every found folder starts with.
    const std::string root = dir.path().string() + "/";

    const auto all = SearchFolders(dir.path().string());
    EXPECT_EQ(fullNames(all), expectedOrder(dir.path(), true));
    EXPECT_EQ(all.size(), 6u);  // the folder named d.mp3 is walked, not found
    for (const auto& f : all) {
        EXPECT_EQ(f.size, 100u);
        EXPECT_EQ(f.folder.back(), '/');
        // rfind with position 0 returns 0 only when the folder begins with root.
        EXPECT_EQ(f.folder.rfind(root, 0), 0u);
    }

    SearchOptions topOnly;
    topOnly.recursive = false;
    // The root is passed here with a trailing slash and above without one; both must give the same
    // folders.
    const auto top = SearchFolders(root, topOnly);
    EXPECT_EQ(fullNames(top), expectedOrder(dir.path(), false));
    EXPECT_EQ(top.size(), 2u);
}

TEST(FolderWalker, ReportsEachFolderOnEntryWithTheCountSoFar) {
    TempDir dir;
    dir.write("one.mp3", std::string(10, 'x'));
    dir.write("sub/two.mp3", std::string(20, 'x'));
    dir.write("sub/three.mp3", std::string(30, 'x'));
    dir.write("sub/inner/four.txt", "");
    struct Progress {
        std::string folder;
        std::size_t count;
        std::uint64_t sum;
    };
    std::vector<Progress> progress;
    int events = 0;
    SearchOptions options;
    // Each call passes the folder being entered, the number of files found so far and the sum of
    // their sizes.
    options.onProcess = [&](std::string_view f, std::size_t c, std::uint64_t s) {
        progress.push_back({std::string(f), c, s});
    };
    options.processEvents = [&] { ++events; };
    const auto found = SearchFolders(dir.path().string(), options);
    ASSERT_EQ(found.size(), 3u);
    ASSERT_EQ(progress.size(), 3u);
    // The root is reported first, before any file is found, so its count is 0.
    EXPECT_EQ(progress[0].folder, dir.path().string() + "/");
    EXPECT_EQ(progress[0].count, 0u);
    const std::string sub = dir.path().string() + "/sub/";
    EXPECT_EQ(progress[1].folder, sub);
    // A folder is reported on entry even when it holds no matching file, as inner/ holds only a
    // .txt.
    EXPECT_EQ(progress[2].folder, sub + "inner/");
    // Each report counts the files found before it, with their sizes.
    for (std::size_t i = 0; i < progress.size(); ++i) {
        std::uint64_t sum = 0;
        // The walk appends in order, so the files counted at report i are the first count entries
        // of found.
        for (std::size_t k = 0; k < progress[i].count; ++k)
            sum += found[k].size;
        EXPECT_EQ(progress[i].sum, sum) << i;
        if (i > 0) {
            EXPECT_GE(progress[i].count, progress[i - 1].count);
        }
    }
    // One call per listed entry, folders and non-matching files included.
    EXPECT_EQ(events, 6);  // one.mp3, sub, two, three, inner, four.txt
}

TEST(FolderWalker, LinksAreFollowedButLoopsAreNot) {
    TempDir dir;
    dir.write("music/song.mp3", "x");
    dir.write("elsewhere/linked.mp3", "xx");
    // "loop" leads back to music itself and must not be walked endlessly; "other" leads to
    // elsewhere, whose linked.mp3 is found through it. alias.mp3 is a link to a file and is found,
    // but dangling.mp3 leads nowhere and is not. Names are sorted because listing order is not
    // fixed.
    fs::create_directory_symlink(dir / "music", dir / "music/loop");
    fs::create_directory_symlink(dir / "elsewhere", dir / "music/other");
    fs::create_symlink(dir / "elsewhere/linked.mp3", dir / "music/alias.mp3");
    fs::create_symlink(dir / "missing.mp3", dir / "music/dangling.mp3");
    const auto found = SearchFolders((dir / "music").string());
    std::vector<std::string> names;
    for (const auto& f : found)
        names.push_back(f.name);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"alias.mp3", "linked.mp3", "song.mp3"}));
}

TEST(FolderWalker, PipesAndDevicesAreNotFound) {
    TempDir dir;
    dir.write("real.mp3", "x");
    // A FIFO whose name passes the mask; it is not a regular file, so it must not be found.
    ASSERT_EQ(::mkfifo((dir / "pipe.mp3").c_str(), 0644), 0);
    const auto found = SearchFolders(dir.path().string());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].name, "real.mp3");
}

// Without sizes the same files are found, in the same order; a regular file listed as one is
// not looked up (its size unknown), a link still is, to learn what it leads to.
TEST(FolderWalker, WithoutSizesFindsTheSameFilesAndLooksUpOnlyLinks) {
    TempDir dir;
    dir.write("a/one.mp3", std::string(10, 'x'));
    dir.write("a/two.mp3", std::string(20, 'x'));
    dir.write("b/three.mp3", std::string(30, 'x'));
    // Besides plain files, a/ gets a link to b/three.mp3 (30 bytes) and a pipe, the two entries
    // whose kind a directory listing alone may not settle.
    fs::create_symlink(dir / "b/three.mp3", dir / "a/link.mp3");
    ASSERT_EQ(::mkfifo((dir / "a/pipe.mp3").c_str(), 0644), 0);
    std::vector<std::uint64_t> sums;
    SearchOptions options;
    options.fileSizes = false;
    options.onProcess = [&](std::string_view, std::size_t, std::uint64_t s) { sums.push_back(s); };

    const auto sized = SearchFolders(dir.path().string());
    const auto unsized = SearchFolders(dir.path().string(), options);

    EXPECT_EQ(fullNames(unsized), fullNames(sized));
    for (const FoundFile& f : unsized) {
        // Only the link is looked up, so it alone gets a real size, 30; every other file keeps
        // kSizeUnknown.
        EXPECT_EQ(f.size, f.name == "link.mp3" ? 30u : FoundFile::kSizeUnknown) << f.name;
    }
    // Unknown sizes count as nothing in the progress sum; the link's counts once it is found.
    for (const std::uint64_t sum : sums)
        EXPECT_TRUE(sum == 0 || sum == 30) << sum;
}

TEST(FolderWalker, UnreadableFoldersArePassedOver) {
    // A process running as root can read a folder stripped of permissions, so the case cannot
    // arise there.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser reads every folder";
    TempDir dir;
    dir.write("open/a.mp3", "x");
    dir.write("closed/b.mp3", "x");
    // Removing all permissions makes the folder unlistable, so b.mp3 inside it must be passed over
    // without stopping the walk.
    fs::permissions(dir / "closed", fs::perms::none);
    const auto found = SearchFolders(dir.path().string());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].name, "a.mp3");
}

TEST(FolderWalker, MissingFolderFindsNothing) {
    TempDir dir;
    EXPECT_TRUE(SearchFolders((dir / "nope").string()).empty());
    // An empty path finds nothing as well.
    EXPECT_TRUE(SearchFolders("").empty());
}

}  // namespace
}  // namespace tunarium::scan
