/*
 * Turns a root symbol's JSON data into a checked note schedule, and a schedule back into that
 * JSON. Reading goes top down, and the first wrong value ends it with an error that
 * readNoteSchedule hands back as text. A schedule that is returned has at least one note step, and
 * its steps rise strictly through the end step to the exit step. Code that plays it can rely on
 * that order.
 */
#include "note_schedule.h"

#include <limits>

#include "runtime/json_reader.h"
#include "runtime/number_text.h"

namespace clave {

namespace {

using nlohmann::json;

// The schedule's own words for a bad number or name, on top of the shared reader.
int wholeNumberFrom(const JsonNode& node, long long low) {
    constexpr long long kHighest = std::numeric_limits<int>::max();
    // The value stays a long long until its range is checked, so the cast to int can't overflow.
    long long v = node.wholeNumberClamped();
    if (v < low || v > kHighest) node.fail("expected a whole number from " + std::to_string(low));
    return static_cast<int>(v);
}

double finiteNumber(const JsonNode& node) {
    if (!node.isNumber()) node.fail("expected a finite number");
    return node.number();
}

std::string tapNoteName(const JsonNode& node) {
    // A value that is not a string is treated as an empty name, so both fail with the same
    // message.
    std::string name = node.isString() ? node.text() : "";
    if (name.empty()) node.fail("expected the name of a tap note");
    return name;
}

NoteStep readNoteStep(const JsonNode& node, int earliest) {
    node.expectObject({"step", "notes"});
    NoteStep entry;
    JsonNode step = node.required("step");
    entry.step = wholeNumberFrom(step, 0);
    if (entry.step < earliest)
        step.fail("note steps go up from step " + std::to_string(kFirstNoteStepAllowed) + ", each after the one before");
    JsonNode notes = node.required("notes");
    if (notes.arraySize() == 0) notes.fail("a note step arms at least one tap note");
    notes.eachElement([&](const JsonNode& name) { entry.notes.push_back(tapNoteName(name)); });
    return entry;
}

NoteSchedule readSchedule(const JsonNode& data) {
    data.expectObject({"noteSchedule"});
    JsonNode node = data.required("noteSchedule");
    node.expectObject({"noteSteps", "unarmedNotes", "scoreIncrement", "endStep", "exitStep"});
    NoteSchedule schedule;
    JsonNode steps = node.required("noteSteps");
    if (steps.arraySize() == 0) steps.fail("a schedule has at least one note step");
    int earliest = kFirstNoteStepAllowed;
    steps.eachElement([&](const JsonNode& step) {
        schedule.noteSteps.push_back(readNoteStep(step, earliest));
        // The next step must be at least one higher, which rules out duplicates as well as wrong
        // order. After step 4 the least allowed is 5, so a second step 4 fails.
        earliest = schedule.noteSteps.back().step + 1;
    });
    JsonNode unarmed = node.required("unarmedNotes");
    unarmed.eachElement([&](const JsonNode& note) { schedule.unarmedNotes.push_back(wholeNumberFrom(note, 1)); });
    schedule.scoreIncrement = finiteNumber(node.required("scoreIncrement"));
    JsonNode end = node.required("endStep");
    schedule.endStep = wholeNumberFrom(end, 0);
    // back() is valid here because an empty step list has already failed. With a last note step of
    // 40, an end step of 40 fails and 41 passes; the exit step must then be at least 42.
    if (schedule.endStep <= schedule.noteSteps.back().step) end.fail("the end step comes after the last note step");
    JsonNode exit = node.required("exitStep");
    schedule.exitStep = wholeNumberFrom(exit, 0);
    if (schedule.exitStep <= schedule.endStep) exit.fail("the exit step comes after the end step");
    return schedule;
}

}  // namespace

// Leaves `error` untouched on success, so a caller can start with an empty string and test it
// afterwards. Exceptions other than JsonError pass through.
std::optional<NoteSchedule> readNoteSchedule(const json& data, std::string& error) {
    try {
        return readSchedule(JsonNode(&data));
    } catch (const JsonError& e) {
        error = e.what();
        return std::nullopt;
    }
}

nlohmann::ordered_json noteScheduleData(const NoteSchedule& schedule) {
    // Started as an array so that a schedule without note steps is written as [] and not as null.
    // The ordered type keeps the keys in the order they are added below.
    nlohmann::ordered_json steps = nlohmann::ordered_json::array();
    for (const NoteStep& entry : schedule.noteSteps) steps.push_back({{"step", entry.step}, {"notes", entry.notes}});
    nlohmann::ordered_json body;
    body["scoreIncrement"] = numberJson<nlohmann::ordered_json>(schedule.scoreIncrement);
    body["endStep"] = schedule.endStep;
    body["exitStep"] = schedule.exitStep;
    body["unarmedNotes"] = schedule.unarmedNotes;
    body["noteSteps"] = std::move(steps);
    return {{"noteSchedule", std::move(body)}};
}

}  // namespace clave
