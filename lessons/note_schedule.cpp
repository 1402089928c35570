#include "note_schedule.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace clave {

namespace {

using nlohmann::json;

struct BadSchedule : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A JSON value with its path, so a complaint can say where it is.
struct Node {
    const json& value;
    std::string path;

    [[noreturn]] void fail(const std::string& what) const {
        throw BadSchedule((path.empty() ? std::string("/") : path) + ": " + what);
    }

    Node at(const std::string& key) const {
        if (!value.contains(key)) fail("missing \"" + key + "\"");
        return {value.at(key), path + "/" + key};
    }
    Node at(std::size_t index) const { return {value.at(index), path + "/" + std::to_string(index)}; }

    const json& object(std::initializer_list<std::string_view> keys) const {
        if (!value.is_object()) fail("expected an object");
        for (auto it = value.begin(); it != value.end(); ++it) {
            bool known = false;
            for (auto key : keys) known = known || key == it.key();
            if (!known) Node{it.value(), path + "/" + it.key()}.fail("unknown key");
        }
        return value;
    }
    std::size_t arraySize() const {
        if (!value.is_array()) fail("expected an array");
        return value.size();
    }
    int wholeNumber(long long low) const {
        if (!value.is_number_integer()) fail("expected a whole number");
        constexpr long long kHighest = std::numeric_limits<int>::max();
        bool huge = value.is_number_unsigned() && value.get<unsigned long long>() > static_cast<unsigned long long>(kHighest);
        long long v = huge ? kHighest + 1 : value.get<long long>();
        if (v < low || v > kHighest) fail("expected a whole number from " + std::to_string(low));
        return static_cast<int>(v);
    }
    double finiteNumber() const {
        if (!value.is_number() || !std::isfinite(value.get<double>())) fail("expected a finite number");
        return value.get<double>();
    }
    std::string name() const {
        if (!value.is_string() || value.get<std::string>().empty()) fail("expected the name of a tap note");
        return value.get<std::string>();
    }
};

NoteStep readNoteStep(const Node& node, int earliest) {
    node.object({"step", "notes"});
    NoteStep entry;
    Node step = node.at("step");
    entry.step = step.wholeNumber(0);
    if (entry.step < earliest)
        step.fail("note steps go up from step " + std::to_string(kFirstNoteStepAllowed) + ", each after the one before");
    Node notes = node.at("notes");
    std::size_t count = notes.arraySize();
    if (count == 0) notes.fail("a note step arms at least one tap note");
    for (std::size_t i = 0; i < count; ++i) entry.notes.push_back(notes.at(i).name());
    return entry;
}

NoteSchedule readSchedule(const Node& data) {
    data.object({"noteSchedule"});
    Node node = data.at("noteSchedule");
    node.object({"noteSteps", "unarmedNotes", "scoreIncrement", "endStep", "exitStep"});
    NoteSchedule schedule;
    Node steps = node.at("noteSteps");
    std::size_t count = steps.arraySize();
    if (count == 0) steps.fail("a schedule has at least one note step");
    int earliest = kFirstNoteStepAllowed;
    for (std::size_t i = 0; i < count; ++i) {
        schedule.noteSteps.push_back(readNoteStep(steps.at(i), earliest));
        earliest = schedule.noteSteps.back().step + 1;
    }
    Node unarmed = node.at("unarmedNotes");
    for (std::size_t i = 0, n = unarmed.arraySize(); i < n; ++i)
        schedule.unarmedNotes.push_back(unarmed.at(i).wholeNumber(1));
    schedule.scoreIncrement = node.at("scoreIncrement").finiteNumber();
    Node end = node.at("endStep");
    schedule.endStep = end.wholeNumber(0);
    if (schedule.endStep <= schedule.noteSteps.back().step) end.fail("the end step comes after the last note step");
    Node exit = node.at("exitStep");
    schedule.exitStep = exit.wholeNumber(0);
    if (schedule.exitStep <= schedule.endStep) exit.fail("the exit step comes after the end step");
    return schedule;
}

// Whole values are written without a point, as a person would write them.
nlohmann::ordered_json numberJson(double value) {
    double whole = std::trunc(value);
    if (whole == value && std::fabs(value) < 1e15) return static_cast<long long>(whole);
    return value;
}

}  // namespace

std::optional<NoteSchedule> readNoteSchedule(const json& data, std::string& error) {
    try {
        return readSchedule(Node{data, ""});
    } catch (const BadSchedule& e) {
        error = e.what();
        return std::nullopt;
    }
}

nlohmann::ordered_json noteScheduleData(const NoteSchedule& schedule) {
    nlohmann::ordered_json steps = nlohmann::ordered_json::array();
    for (const NoteStep& entry : schedule.noteSteps) steps.push_back({{"step", entry.step}, {"notes", entry.notes}});
    nlohmann::ordered_json body;
    body["scoreIncrement"] = numberJson(schedule.scoreIncrement);
    body["endStep"] = schedule.endStep;
    body["exitStep"] = schedule.exitStep;
    body["unarmedNotes"] = schedule.unarmedNotes;
    body["noteSteps"] = std::move(steps);
    return {{"noteSchedule", std::move(body)}};
}

}  // namespace clave
