/*
 * Checks that a note schedule survives the trip through its JSON form, and that a damaged one is
 * refused with an error that starts with the path of the fault. Both tests begin with the same
 * small schedule, turned into JSON, dumped to text and parsed again, so that the reader sees what
 * a file would give it. The first compares the result with the original; the second damages one
 * place in each copy and looks at the error string the reader fills in.
 */
#include <gtest/gtest.h>

#include "lessons/note_schedule.h"

namespace clave {
namespace {

using nlohmann::json;

NoteSchedule smallSchedule() {
    NoteSchedule s;
    // The numbers keep every rule the cases below break one at a time: the first step, 5, is past
    // the lead-in, the steps go up, and 13 < 20 < 30 orders the last note, the end step and the
    // exit step.
    s.noteSteps = {{5, {"clip_1"}}, {9, {"clip_2", "clip_2bis"}}, {13, {"clip_3_bis"}}};
    s.unarmedNotes = {3};
    s.scoreIncrement = 1.57;
    s.endStep = 20;
    s.exitStep = 30;
    return s;
}

TEST(NoteScheduleReader, ReadsBackWhatTheContentToolWrites) {
    // One increment has a fraction and one is whole, because JSON text can bring a whole number
    // back as another number type.
    for (double increment : {1.57, 5.0}) {
        NoteSchedule written = smallSchedule();
        written.scoreIncrement = increment;
        std::string error;
        auto read = readNoteSchedule(json::parse(noteScheduleData(written).dump()), error);
        ASSERT_TRUE(read.has_value()) << error;
        EXPECT_EQ(*read, written);
    }
    EXPECT_EQ(noteScheduleData(smallSchedule())["noteSchedule"]["endStep"].dump(), "20");
}

TEST(NoteScheduleReader, NamesThePathOfWhatIsWrong) {
    struct Case {
        const char* what;
        // Gets the whole document, not just the schedule inside it, so that a case can also
        // replace the top level.
        std::function<void(json&)> spoil;
        const char* error;
    };
    // Several cases sit right on a limit: a second step of 5 equals the first, an end step of 13
    // equals the last note step, and an exit step of 20 equals the end step. Equal is refused, not
    // only smaller.
    const Case cases[] = {
        {"no schedule", [](json& d) { d = json::object(); }, "/: missing \"noteSchedule\""},
        {"data not an object", [](json& d) { d = json::array(); }, "/: expected an object"},
        {"unknown key", [](json& d) { d["noteSchedule"]["speed"] = 2; }, "/noteSchedule/speed: unknown key"},
        {"no note steps", [](json& d) { d["noteSchedule"]["noteSteps"] = json::array(); },
         "/noteSchedule/noteSteps: a schedule has at least one note step"},
        {"steps not a list", [](json& d) { d["noteSchedule"]["noteSteps"] = 5; }, "/noteSchedule/noteSteps: expected an array"},
        {"step not whole", [](json& d) { d["noteSchedule"]["noteSteps"][1]["step"] = 9.5; },
         "/noteSchedule/noteSteps/1/step: expected a whole number"},
        {"step huge", [](json& d) { d["noteSchedule"]["noteSteps"][2]["step"] = 1ull << 40; },
         "/noteSchedule/noteSteps/2/step: expected a whole number from 0"},
        {"step before the lead-in ends", [](json& d) { d["noteSchedule"]["noteSteps"][0]["step"] = 3; },
         "/noteSchedule/noteSteps/0/step: note steps go up from step 4"},
        {"steps out of order", [](json& d) { d["noteSchedule"]["noteSteps"][1]["step"] = 5; },
         "/noteSchedule/noteSteps/1/step: note steps go up"},
        {"a step arming nothing", [](json& d) { d["noteSchedule"]["noteSteps"][0]["notes"] = json::array(); },
         "/noteSchedule/noteSteps/0/notes: a note step arms at least one tap note"},
        {"an empty note name", [](json& d) { d["noteSchedule"]["noteSteps"][1]["notes"][1] = ""; },
         "/noteSchedule/noteSteps/1/notes/1: expected the name of a tap note"},
        {"unarmed note not a number", [](json& d) { d["noteSchedule"]["unarmedNotes"][0] = "clip_3"; },
         "/noteSchedule/unarmedNotes/0: expected a whole number"},
        {"increment not a number", [](json& d) { d["noteSchedule"]["scoreIncrement"] = "1.57"; },
         "/noteSchedule/scoreIncrement: expected a finite number"},
        {"no end step", [](json& d) { d["noteSchedule"].erase("endStep"); }, "/noteSchedule: missing \"endStep\""},
        {"end step before the last note", [](json& d) { d["noteSchedule"]["endStep"] = 13; },
         "/noteSchedule/endStep: the end step comes after the last note step"},
        {"exit step at the end step", [](json& d) { d["noteSchedule"]["exitStep"] = 20; },
         "/noteSchedule/exitStep: the exit step comes after the end step"},
    };
    for (const Case& c : cases) {
        json data = json::parse(noteScheduleData(smallSchedule()).dump());
        c.spoil(data);
        std::string error;
        EXPECT_FALSE(readNoteSchedule(data, error).has_value()) << c.what;
        // Only the start of the message is compared, so the reader may add detail after it, but
        // the path has to come first.
        EXPECT_TRUE(error.starts_with(c.error)) << c.what << ": " << error;
    }
}

}  // namespace
}  // namespace clave
