// The About window's texts.
#include "core/web/program_files.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace tunarium::web {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// Lines end at CRLF or at LF, a final line break adds no empty line, an empty file still gives one
// empty line, and non-ASCII bytes pass unchanged; each case rewrites the same file.
TEST(ProgramFiles, AboutTextLinesAreTheFileLines) {
    TempDir dir;
    struct Case {
        const char* content;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"one\r\ntwo\r\n", {"one", "two"}},
        {"one\ntwo", {"one", "two"}},
        {"one\r\n\r\nthree\r\n", {"one", "", "three"}},
        {"", {""}},  // a file without any line still shows one empty line
        {"\r\n", {""}},
        {"Motörhead\n", {"Motörhead"}},
    };
    for (const Case& c : cases) {
        const fs::path file = dir.write("Readme.txt", c.content);
        EXPECT_EQ(AboutTextLines(file), c.lines) << c.content;
    }
}

// A missing file gives three fixed lines instead of an error.
TEST(ProgramFiles, AMissingTextGivesTheThreeLines) {
    TempDir dir;
    EXPECT_EQ(
        AboutTextLines(dir / "Faq.txt"),
        (std::vector<std::string>{"Unable to find file.", "The program packet is corrupted!",
                                  "Please download the program again from tunarium.example.org."}));
}

}  // namespace
}  // namespace tunarium::web
