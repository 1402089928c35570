/*
 * Holds the funk lessons' rows as one constant table and hands them out as a span.
 */
#include "lesson_tables.h"

namespace clave::content {

namespace {
// clang-format off
constexpr LessonRow kFunk[] = {
    {"funk7",  "5*, 70*", ""},
    {"funk9",  "4, 7, 10, 13, 16, 21, 22, 23, 34, 37, 47, 48, 50, 60, 62, 64, 67, 70", ""},
    {"funk10", "18, 21, 32, 36, 41, 43", ""},
    {"funk11", "1, 5, 11, 14, 16, 18, 30, 33, 35, 41, 43, 49, 57, 58, 68, 70", ""},
    {"funk12", "1, 7, 8, 15, 28, 29, 31, 35, 36, 42, 44, 47, 49, 61, 62, 69, 70", "36"},
    {"funk14", "2, 7, 10, 13, 15, 19, 22, 25, 28, 31, 36, 41, 43, 45, 47, 50, 58, 62, 63, 68", ""},
    {"funk15", "1, 3, 5, 9, 11, 14, 16, 18, 21, 25, 28, 35, 38, 41, 44, 47, 61, 63, 65, 68", ""},
};
// clang-format on
}  // namespace

// The span is a view of a table with static storage, so no row is copied and it stays valid
// throughout the run.
std::span<const LessonRow> funkLessonRows() { return kFunk; }

}  // namespace clave::content
