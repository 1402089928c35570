/*
 * Tests the small services of the runtime: writing and rounding numbers, seeded random values, the
 * event queue, the sound mixer, the debug log and the opening of web addresses. Each test builds
 * its own objects, so no state passes between them and their order does not matter. Where a
 * service calls back, the callback records into a local vector or acts on the service itself,
 * which shows what state the service is in at that moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/debug_log.h"
#include "runtime/event_queue.h"
#include "runtime/number_text.h"
#include "runtime/random_source.h"
#include "runtime/sound_mixer.h"
#include "runtime/url_opener.h"

namespace clave {
namespace {

// Sums built one increment at a time, as a score is.
double sumOf(double increment, int count) {
    // Adding in a loop keeps the rounding error of every step, which the expected texts depend on:
    // five additions of 1.57 give 7.8500000000000005, not 7.85.
    double sum = 0;
    for (int i = 0; i < count; ++i) sum += increment;
    return sum;
}

TEST(NumberText, ShortestTextThatReadsBack) {
    struct Case {
        double value;
        const char* text;
    };
    // Negative zero loses its sign, and large values keep plain digits up to 1e20 but take an
    // exponent at 1e21.
    const Case cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1.57, "1.57"},
        {sumOf(1.57, 2), "3.14"},
        {sumOf(1.57, 5), "7.8500000000000005"},
        {sumOf(1.57, 10), "15.700000000000001"},
        {sumOf(1.57, 43), "67.50999999999999"},
        {sumOf(1.57, 64), "100.47999999999985"},
        {sumOf(1.57, 86), "135.0199999999997"},
        {sumOf(5, 20), "100"},
        {105, "105"},
        {-2.5, "-2.5"},
        {1e20, "100000000000000000000"},
        {1e21, "1e+21"},
        {0.000001, "0.000001"},
    };
    for (const auto& c : cases) EXPECT_EQ(numberText(c.value), c.text) << c.value;
}

// Movie files and schedules write whole values without a point, and only those a double holds exactly.
TEST(NumberJson, WritesWholeValuesWithoutAPoint) {
    struct Case {
        double value;
        const char* text;
    };
    // 9007199254740992 is 2^53, the end of the range in which every whole number has a double of
    // its own. Twice that is still whole, yet is written in floating form.
    const Case cases[] = {
        {100, "100"},
        {-0.0, "0"},
        {-7, "-7"},
        {1.57, "1.57"},
        {9007199254740992.0, "9007199254740992"},
        {18014398509481984.0, "1.8014398509481984e+16"},
        {1e300, "1e+300"},
        {-1e300, "-1e+300"},
    };
    // The dump shows which kind of number was stored: a floating 100 would be written "100.0", and
    // a floating negative zero "-0.0".
    for (const auto& c : cases) EXPECT_EQ(numberJson<nlohmann::json>(c.value).dump(), c.text) << c.value;
    EXPECT_FALSE(exactWholeNumber(std::nan("")).has_value());
    EXPECT_FALSE(exactWholeNumber(0.5).has_value());
}

// 2.5 and 28.5 tell this rule from rounding halves to even, which would give 2 and 28.
TEST(RoundHalfUp, HalvesGoUp) {
    EXPECT_EQ(roundHalfUp(0.5), 1);
    EXPECT_EQ(roundHalfUp(1.4999), 1);
    EXPECT_EQ(roundHalfUp(2.5), 3);
    EXPECT_EQ(roundHalfUp(28.5), 29);
    EXPECT_EQ(roundHalfUp(0.49), 0);
}

TEST(RandomSource, StaysInUnitIntervalAndRepeatsForASeed) {
    RandomSource a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 10000; ++i) {
        // Each call draws a new number, so the value is kept and the same draw is used for the
        // range checks and both comparisons. Sources a and b must stay in step through the whole
        // loop.
        double u = a.uniform();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        EXPECT_EQ(u, b.uniform());
        differs = differs || u != c.uniform();
    }
    EXPECT_TRUE(differs);
}

TEST(EventQueue, DeliversInOrderAndNeverInsideThePostingCall) {
    EventQueue queue;
    std::vector<int> seen;
    queue.post([&] {
        seen.push_back(1);
        queue.post([&] { seen.push_back(3); });  // waits for the next delivery
    });
    queue.post([&] { seen.push_back(2); });
    EXPECT_TRUE(seen.empty());
    // The count covers the two handlers waiting when delivery began. The one posted from inside
    // the first is neither run nor counted until the next call.
    EXPECT_EQ(queue.deliverPending(), 2u);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    queue.deliverPending();
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST(SoundMixer, StopsAllOrOneMovieAndEndsTimedSounds) {
    SoundMixer mixer;
    // The last argument is the length in ticks, and 0 means the sound plays until it is stopped.
    // The sound of length 2 is still there after the first tick and gone after the second.
    mixer.play(1, "a", "loop", 0);
    mixer.play(1, "a", "hit", 2);
    mixer.play(2, "b", "loop", 0);
    mixer.tick();
    EXPECT_EQ(mixer.playing().size(), 3u);
    mixer.tick();
    EXPECT_EQ(mixer.playing().size(), 2u);  // the two-tick sound has ended
    mixer.stopMovie(1);
    ASSERT_EQ(mixer.playing().size(), 1u);
    EXPECT_EQ(mixer.playing()[0].movie, "b");
    mixer.stopAll();
    EXPECT_TRUE(mixer.playing().empty());
    EXPECT_EQ(mixer.stopAllCount(), 1);
}

TEST(SoundMixer, TellsItsListenerOfEachStartAndEveryWayASoundEnds) {
    SoundMixer mixer;
    std::vector<std::string> heard;
    // The listener reads the mixer while it is being called, so the expected counts also fix the
    // order of work: the list is changed first and the listener told afterwards.
    mixer.setListener([&](SoundMixer::Change change, const SoundMixer::Sound& s) {
        heard.push_back((change == SoundMixer::Change::Started ? "start " : "end ") + s.name + "#" +
                        std::to_string(s.serial) + " playing " + std::to_string(mixer.playing().size()));
    });
    mixer.play(1, "a", "hit", 1);
    mixer.play(1, "a", "loop", 0);
    mixer.play(2, "b", "loop", 0);
    mixer.play(3, "c", "loop", 0);
    mixer.tick();
    mixer.stopMovie(2);
    // No sound belongs to movie 9, so the listener hears nothing.
    mixer.stopMovie(9);
    // Both remaining sounds report 0 playing, because the list is emptied before the first end is
    // told. The second call has nothing to end, but still raises stopAllCount to 2.
    mixer.stopAll();
    mixer.stopAll();
    EXPECT_EQ(heard, (std::vector<std::string>{"start hit#1 playing 1", "start loop#2 playing 2",
                                               "start loop#3 playing 3", "start loop#4 playing 4",
                                               "end hit#1 playing 3", "end loop#3 playing 2",
                                               "end loop#2 playing 0", "end loop#4 playing 0"}));
    EXPECT_EQ(mixer.stopAllCount(), 2);
}

TEST(SoundMixer, ListenerMayStartASoundWhileOneEnds) {
    SoundMixer mixer;
    // The sound started here arrives in the middle of stopAll and must survive it, while "other",
    // which was already playing, must not. The name check keeps the end of any other sound from
    // starting one more.
    mixer.setListener([&](SoundMixer::Change change, const SoundMixer::Sound& s) {
        if (change == SoundMixer::Change::Ended && s.name == "first") mixer.play(1, "a", "next", 0);
    });
    mixer.play(1, "a", "first", 0);
    mixer.play(1, "a", "other", 0);
    mixer.stopAll();
    ASSERT_EQ(mixer.playing().size(), 1u);
    EXPECT_EQ(mixer.playing()[0].name, "next");
}

TEST(DebugLog, KeepsEveryLineOrOnlyTheRecentHistoryButPassesEachToTheSink) {
    DebugLog log;
    std::vector<std::string> sunk;
    log.setSink([&](const std::string& line) { sunk.push_back(line); });
    for (int i = 1; i <= 5; ++i) log.write("line " + std::to_string(i));
    EXPECT_EQ(log.lines().size(), 5u);
    // A new limit trims the lines already held at once, without waiting for the next write.
    log.setHistoryLimit(3);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"line 3", "line 4", "line 5"}));
    log.write("line 6");
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"line 4", "line 5", "line 6"}));
    // The sink has all six lines, including those the history dropped.
    EXPECT_EQ(sunk.size(), 6u);
    EXPECT_EQ(sunk.back(), "line 6");
    log.setHistoryLimit(0);
    log.write("line 7");
    EXPECT_EQ(log.lines().size(), 4u);
}

TEST(UrlOpener, OpensOnlyPlainWebAddresses) {
    struct Case {
        const char* url;
        bool ok;
    };
    // The scheme alone is not enough: an address needs something after it, must start with the
    // scheme itself, and may hold no space or line break.
    const Case cases[] = {
        {"https://example.org/store/apps/details?id=a.b", true},
        {"http://example.org", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--flag", false},
        {"-https://example.org", false},
    };
    RecordingUrlOpener opener;
    for (const auto& c : cases) {
        UrlOpening opening = opener.open(c.url);
        EXPECT_EQ(opening.opened, c.ok) << c.url;
        EXPECT_EQ(opening.failure, c.ok ? "" : kNotAWebAddress) << c.url;
    }
    // Only the two accepted addresses are recorded; a refused one leaves no trace in the opener.
    EXPECT_EQ(opener.opened().size(), 2u);
}

// An opener that cannot open anything, as a desktop without a browser.
class FailingUrlOpener : public UrlOpener {
public:
    // The reason given here must come out unchanged at the end of the log line.
    UrlOpening open(const std::string&) override { return UrlOpening::failed("no browser here"); }
};

TEST(UrlOpener, AnAddressThatCannotBeOpenedWritesOneLineNamingItAndWhy) {
    DebugLog log;
    FailingUrlOpener failing;
    EXPECT_FALSE(openWebAddress(failing, log, "https://example.org/x"));
    EXPECT_EQ(log.lines(), std::vector<std::string>{"cannot open https://example.org/x: no browser here"});

    // Emptied so that the last check sees only what the second opener caused. Its single line also
    // shows that a successful opening writes nothing.
    log.clear();
    RecordingUrlOpener recording;
    EXPECT_TRUE(openWebAddress(recording, log, "https://example.org/x"));
    EXPECT_FALSE(openWebAddress(recording, log, "file:///etc/passwd"));
    EXPECT_EQ(log.lines(),
              std::vector<std::string>{"cannot open file:///etc/passwd: not an http or https address"});
}

}  // namespace
}  // namespace clave
