#include "app/browser_url_opener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace clave {
namespace {

namespace fs = std::filesystem;

// A folder of its own for the launchers a test puts on its search path.
class BrowserUrlOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "clave-opener-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Writes dir/sub/xdg-open with the given text and mode.
    std::string launcher(const std::string& sub, const std::string& text, fs::perms mode) {
        fs::path folder = dir_ / sub;
        fs::create_directories(folder);
        std::ofstream(folder / "xdg-open") << text;
        fs::permissions(folder / "xdg-open", mode);
        return folder.string();
    }
    // A launcher that notes how many arguments it got and each one, in dir/args.
    std::string recordingLauncher(const std::string& sub) {
        return launcher(sub, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" + (dir_ / "args").string() + "\"\n",
                        fs::perms::owner_all);
    }
    std::string recorded() const {
        std::ifstream in(dir_ / "args");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path dir_;
};

TEST_F(BrowserUrlOpenerTest, PassesTheAddressAsItsOneArgumentWithoutAShell) {
    const std::string url = "https://example.org/a?b=1&c=$(touch${IFS}x);d=`id`|e'\"*";
    BrowserUrlOpener opener(recordingLauncher("bin"));
    UrlOpening opening = opener.open(url);
    EXPECT_TRUE(opening.opened) << opening.failure;
    EXPECT_EQ(recorded(), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists("x"));
}

TEST_F(BrowserUrlOpenerTest, RefusesAnythingButWebAddressesWithoutStartingTheLauncher) {
    BrowserUrlOpener opener(recordingLauncher("bin"));
    for (const char* url : {"file:///etc/passwd", "-https://example.org", "https://example.org/a b", "mailto:x@y"}) {
        UrlOpening opening = opener.open(url);
        EXPECT_FALSE(opening.opened) << url;
        EXPECT_EQ(opening.failure, kNotAWebAddress) << url;
    }
    EXPECT_FALSE(fs::exists(dir_ / "args"));
}

TEST_F(BrowserUrlOpenerTest, LooksOnlyInAbsoluteEntriesAndSkipsWhatCannotRun) {
    std::string plain = launcher("plain", "#!/bin/sh\n", fs::perms::owner_read | fs::perms::owner_write);
    std::string good = recordingLauncher("good");
    fs::create_directories(dir_ / "empty");
    fs::create_directories(dir_ / "folder" / "xdg-open");
    std::string empty = (dir_ / "empty").string();
    std::string folder = (dir_ / "folder").string();

    // The current folder holds a launcher that must never run.
    recordingLauncher(".");
    fs::path before = fs::current_path();
    fs::current_path(dir_);
    struct Case {
        std::string path;
        std::string found;
    };
    const Case cases[] = {
        {good, good + "/xdg-open"},
        {good + "/", good + "/xdg-open"},
        {"", ""},
        {":", ""},
        {".", ""},
        {"./", ""},
        {"good", ""},
        {":" + empty + "::", ""},
        {plain, ""},
        {folder, ""},
        {".:" + plain + ":" + folder + "::" + good, good + "/xdg-open"},
    };
    for (const Case& c : cases) EXPECT_EQ(BrowserUrlOpener(c.path).findLauncher(), c.found) << "PATH=" << c.path;
    EXPECT_FALSE(BrowserUrlOpener(".:").open("https://example.org").opened);
    fs::current_path(before);
    EXPECT_FALSE(fs::exists(dir_ / "args"));
}

TEST_F(BrowserUrlOpenerTest, AnAddressThatCannotBeOpenedWritesWhyInOneDebugLine) {
    const std::string url = "https://example.org/store";
    fs::create_directories(dir_ / "none");
    std::string none = (dir_ / "none").string();
    std::string plain = launcher("plain", "#!/bin/sh\n", fs::perms::owner_read | fs::perms::owner_write);
    std::string broken = launcher("broken", "not a program\n", fs::perms::owner_all);
    std::string failing = launcher("failing", "#!/bin/sh\nexit 4\n", fs::perms::owner_all);
    struct Case {
        std::string path;
        std::string line;
    };
    const Case cases[] = {
        {none, "cannot open " + url + ": no xdg-open in the absolute PATH entries"},
        {plain, "cannot open " + url + ": no xdg-open in the absolute PATH entries"},
        {broken, "cannot open " + url + ": " + broken + "/xdg-open could not start: Exec format error"},
        {failing, "cannot open " + url + ": " + failing + "/xdg-open ended with status 4"},
    };
    for (const Case& c : cases) {
        DebugLog log;
        BrowserUrlOpener opener(c.path);
        EXPECT_FALSE(openWebAddress(opener, log, url)) << c.path;
        EXPECT_EQ(log.lines(), std::vector<std::string>{c.line});
    }
}

}  // namespace
}  // namespace clave
