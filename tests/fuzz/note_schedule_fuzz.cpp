// Note schedules, as a tap-along root's data: a refused schedule says why;
// an accepted one, written as the content tool writes it, reads back equal.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "fuzz_check.h"
#include "lessons/note_schedule.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto json = nlohmann::json::parse(data, data + size, nullptr, false);
    if (json.is_discarded()) return 0;
    std::string error;
    auto schedule = clave::readNoteSchedule(json, error);
    if (!schedule) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    auto written = nlohmann::json::parse(clave::noteScheduleData(*schedule).dump());
    auto again = clave::readNoteSchedule(written, error);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(*again == *schedule);
    return 0;
}
