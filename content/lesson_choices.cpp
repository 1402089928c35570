#include "lesson_tables.h"

namespace clave::content {

namespace {
// The forty lessons without a schedule of their own, each carrying one of the
// twenty lesson schedules; every one of the twenty is carried twice.
// clang-format off
constexpr LessonChoice kChoices[] = {
    {"rock1",  "blues5"},  {"rock2",  "blues7"},  {"rock3",  "blues8"},  {"rock4",  "blues9"},
    {"rock5",  "blues10"}, {"rock6",  "blues11"}, {"rock7",  "blues12"}, {"rock8",  "blues13"},
    {"rock9",  "blues14"}, {"rock10", "blues15"}, {"rock11", "funk7"},   {"rock12", "funk9"},
    {"rock13", "funk10"},  {"rock14", "funk11"},  {"rock15", "funk12"},
    {"latin1",  "funk14"},  {"latin2",  "funk15"},  {"latin3",  "blues1"},  {"latin4",  "blues3"},
    {"latin5",  "blues4"},  {"latin6",  "blues5"},  {"latin7",  "blues7"},  {"latin8",  "blues8"},
    {"latin9",  "blues9"},  {"latin10", "blues10"}, {"latin11", "blues11"}, {"latin12", "blues12"},
    {"latin13", "blues13"}, {"latin14", "blues14"}, {"latin15", "blues15"},
    {"blues2", "blues3"}, {"blues6", "blues4"},
    {"funk1", "funk7"},  {"funk2", "funk9"},  {"funk3", "funk10"}, {"funk4", "funk11"},
    {"funk5", "funk12"}, {"funk6", "funk14"}, {"funk8", "funk15"}, {"funk13", "blues1"},
};
// clang-format on
}  // namespace

std::span<const LessonChoice> lessonChoices() { return kChoices; }

}  // namespace clave::content
