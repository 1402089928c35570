/*
 * Holds the blues and rock drill tables and turns one of their rows into a note schedule. A row
 * pairs its steps with an order of note numbers, so that the k-th step arms the clip the k-th
 * number names. Rows with the same order share one array, and a row with the empty span counts its
 * notes from 1 to 20 instead. The schedule is built from the given row and two shared constants
 * alone.
 */
#include "rhythm_rows.h"

#include <string>

namespace clave {

namespace {

// The note numbers in time order where clip_20 comes early, and where
// clip_14 also comes before clip_13.
constexpr int kTwentyFourth[] = {1, 2, 3, 20, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
// In bluesrit7 the eighth step, 210, arms clip_20 and the ninth, 225, arms clip_8; from there on
// each clip number is one below its place in time.
constexpr int kTwentyEighth[] = {1, 2, 3, 4, 5, 6, 7, 20, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
// Here clip_20 comes fourth and the fourteenth and fifteenth places are swapped as well: in
// bluesrit11 step 190 arms clip_20, step 628 clip_14 and step 652 clip_13.
constexpr int kTwentyFourthFourteenFirst[] = {1, 2, 3, 20, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 13, 15, 16, 17, 18, 19};
// A span over nothing: rhythmSchedule tests noteOrder for empty before indexing it, so rows with
// this order take the counted numbers.
constexpr std::span<const int> kInOrder;

// clang-format off
constexpr RhythmRow kBlues[] = {
    {"bluesrit1",  {61, 95, 109, 125, 151, 185, 205, 227, 253, 291, 313, 327, 361, 379, 399, 429, 459, 487, 505, 525}, kInOrder, 560},
    {"bluesrit2",  {40, 65, 79, 94, 106, 124, 148, 178, 196, 214, 238, 255, 274, 292, 305, 319, 346, 376, 394, 405}, kTwentyFourth, 430},
    {"bluesrit3",  {52, 85, 106, 133, 166, 189, 232, 245, 272, 304, 346, 376, 405, 441, 484, 495, 522, 538, 562, 598}, kInOrder, 630},
    {"bluesrit4",  {51, 71, 99, 131, 157, 183, 205, 219, 231, 273, 315, 337, 365, 389, 415, 429, 455, 477, 503, 541}, kInOrder, 560},
    {"bluesrit5",  {49, 80, 100, 122, 140, 168, 187, 213, 231, 248, 268, 295, 316, 356, 366, 384, 408, 429, 447, 475}, kTwentyFourth, 490},
    {"bluesrit6",  {55, 99, 143, 167, 203, 231, 283, 311, 351, 387, 419, 471, 515, 535, 563, 599, 627, 659, 715, 735}, kInOrder, 760},
    {"bluesrit7",  {42, 57, 87, 121, 140, 159, 192, 210, 225, 246, 256, 288, 327, 339, 360, 381, 411, 432, 447, 465}, kTwentyEighth, 490},
    {"bluesrit8",  {58, 88, 109, 136, 202, 274, 334, 370, 403, 454, 515, 560, 614, 692, 749, 785, 830, 860, 905, 941}, kTwentyFourth, 975},
    {"bluesrit9",  {83, 115, 133, 195, 235, 253, 289, 311, 345, 385, 445, 473, 507, 555, 593, 633, 650, 659, 713, 761}, kInOrder, 770},
    {"bluesrit10", {80, 106, 152, 185, 199, 228, 256, 279, 343, 383, 419, 447, 469, 483, 541, 592, 635, 660, 707, 761}, kTwentyFourth, 775},
    {"bluesrit11", {76, 112, 145, 190, 241, 286, 316, 370, 400, 427, 484, 514, 577, 628, 652, 691, 730, 748, 781, 802}, kTwentyFourthFourteenFirst, 855},
    {"bluesrit12", {70, 100, 124, 142, 160, 184, 202, 220, 238, 256, 274, 304, 316, 334, 352, 370, 388, 406, 424, 448}, kTwentyFourthFourteenFirst, 470},
    {"bluesrit13", {79, 103, 118, 136, 151, 166, 181, 208, 226, 247, 268, 286, 304, 322, 343, 367, 382, 400, 418, 439}, kTwentyFourthFourteenFirst, 460},
    {"bluesrit14", {87, 111, 165, 195, 249, 303, 339, 369, 417, 441, 489, 531, 555, 585, 639, 693, 729, 771, 795, 831}, kTwentyFourthFourteenFirst, 855},
    {"bluesrit15", {88, 124, 154, 205, 238, 304, 340, 373, 406, 442, 493, 526, 565, 598, 652, 700, 730, 781, 796, 814}, kTwentyFourthFourteenFirst, 850},
};

// Rows 9, 10 and 13 bring clip_20 in fourth; the others run from 1 to 20. In rockrit9 step 94 arms
// clip_20 and step 103 arms clip_4. An order that is not empty must hold twenty numbers, as
// rhythmSchedule indexes it by the step's place without checking its length.
constexpr RhythmRow kRock[] = {
    {"rockrit1",  {68, 118, 138, 168, 188, 223, 268, 298, 318, 348, 383, 428, 463, 498, 518, 538, 583, 623, 648, 678}, kInOrder, 700},
    {"rockrit2",  {58, 83, 108, 133, 178, 213, 248, 283, 308, 358, 383, 413, 438, 463, 508, 538, 573, 603, 633, 673}, kInOrder, 700},
    {"rockrit3",  {55, 71, 87, 103, 151, 167, 199, 211, 247, 275, 307, 339, 359, 387, 415, 435, 467, 487, 515, 539}, kInOrder, 560},
    {"rockrit4",  {47, 75, 95, 115, 139, 183, 207, 223, 243, 279, 307, 335, 363, 375, 403, 435, 471, 491, 499, 543}, kInOrder, 560},
    {"rockrit5",  {47, 67, 91, 119, 139, 191, 207, 235, 251, 287, 315, 343, 371, 387, 407, 427, 451, 495, 523, 535}, kInOrder, 560},
    {"rockrit6",  {67, 87, 103, 123, 131, 163, 195, 223, 247, 283, 315, 347, 367, 387, 407, 431, 443, 475, 511, 547}, kInOrder, 560},
    {"rockrit7",  {55, 67, 91, 123, 163, 187, 207, 227, 255, 287, 303, 343, 355, 387, 415, 439, 475, 495, 527, 539}, kInOrder, 560},
    {"rockrit8",  {40, 52, 67, 97, 121, 145, 157, 175, 199, 214, 241, 253, 271, 292, 310, 328, 343, 376, 397, 409}, kInOrder, 430},
    {"rockrit9",  {37, 52, 73, 94, 103, 124, 142, 166, 196, 211, 238, 253, 271, 292, 310, 319, 334, 355, 373, 406}, kTwentyFourth, 430},
    {"rockrit10", {40, 64, 79, 94, 109, 121, 148, 172, 184, 202, 241, 262, 274, 292, 304, 322, 352, 367, 385, 409}, kTwentyFourth, 430},
    {"rockrit11", {53, 80, 104, 116, 170, 206, 233, 257, 278, 323, 350, 377, 398, 413, 464, 503, 530, 545, 575, 605}, kInOrder, 630},
    {"rockrit12", {53, 86, 116, 140, 167, 203, 257, 278, 293, 320, 347, 359, 392, 413, 467, 485, 527, 554, 572, 602}, kInOrder, 630},
    {"rockrit13", {43, 53, 71, 91, 101, 121, 149, 163, 185, 211, 233, 253, 271, 281, 305, 319, 349, 359, 379, 399}, kTwentyFourth, 430},
    {"rockrit14", {55, 71, 95, 123, 163, 191, 219, 251, 271, 287, 323, 343, 363, 391, 411, 443, 471, 503, 519, 539}, kInOrder, 560},
    {"rockrit15", {47, 71, 103, 119, 148, 180, 223, 239, 263, 276, 308, 340, 364, 415, 428, 439, 455, 500, 521, 540}, kInOrder, 560},
};
// clang-format on

}  // namespace

// The span views a table that lives as long as the program, as do the order arrays its rows point
// to, so callers may keep both.
std::span<const RhythmRow> bluesRhythmRows() { return kBlues; }
std::span<const RhythmRow> rockRhythmRows() { return kRock; }

NoteSchedule rhythmSchedule(const RhythmRow& row) {
    NoteSchedule schedule;
    for (std::size_t k = 0; k < row.noteSteps.size(); ++k) {
        // k counts from 0 but clips from 1, hence the added one. For bluesrit1, k = 3 gives clip_4
        // at step 125; for bluesrit2, k = 3 reads 20 from the order, so step 94 arms clip_20.
        int note = row.noteOrder.empty() ? static_cast<int>(k) + 1 : row.noteOrder[k];
        schedule.noteSteps.push_back({row.noteSteps[k], {"clip_" + std::to_string(note)}});
    }
    schedule.scoreIncrement = kRhythmScoreIncrement;
    schedule.endStep = row.endStep;
    // bluesrit1 ends at step 560 and so exits at 570.
    schedule.exitStep = row.endStep + kRhythmExitAfterEnd;
    return schedule;
}

}  // namespace clave
