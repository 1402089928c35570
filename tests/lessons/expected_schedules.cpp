/*
 * Expands compact tables into the full note schedules and score texts that movie files are
 * compared with. A lesson row holds only what differs between lessons, because their note steps
 * follow one formula; a rhythm row lists its own steps and names the order of its notes.
 * ownScheduleMovies expands both tables, and allTapAlongMovies adds to that list a copy for each
 * lesson that carries another's schedule. Which schedule is carried comes from the content tables,
 * but the steps and notes are spelled out here, so a change in the content tables does not shift
 * them.
 */
#include "expected_schedules.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>

#include "content/lesson_tables.h"

namespace clave::testing {

namespace {

// Second notes by plain-note number, "n*" for the clip_<n>bis form; the plain
// notes that no step arms; the text after one hit on every armed tap note.
struct LessonCase {
    const char* movie;
    // Numbers parted by spaces: "1" puts clip_1_bis beside clip_1, while "4*" puts clip_4bis
    // beside clip_4. An empty text means no step has a second note.
    const char* secondNotes;
    // A number here drops the plain note from its step and lists it in the schedule's
    // unarmedNotes; its second note is not affected. In blues8 note 8 is in both columns, so step
    // 151 arms clip_8_bis alone.
    const char* unarmed;
    // One increment of 1.57 for each armed note, with the digits floating-point addition leaves.
    // blues1 arms 64 plain and 22 second notes, 86 in all, so 135.02 is written 135.0199999999997.
    // Rounding a value here would change the expected text.
    const char* fullScoreText;
};

// clang-format off
const LessonCase kLessons[] = {
    {"blues1", "1 5 8 9 12 13 16 17 20 23 26 29 34 37 41 47 48 59 61 63 69 70", "", "135.0199999999997"},
    {"blues3", "3 7 10 13 16 22 25 26 27 29 31 32 35 39 41 44 46 57 60 64 70", "", "133.4499999999997"},
    {"blues4", "5 8 10 15 19 24 25 30 31 33 38 40 43 45 49 50 62 65 67 70", "", "131.8799999999997"},
    {"blues5", "", "", "100.47999999999985"},
    {"blues7", "3 5 10 15 23 26 29 32 33 40 43 45 46 49 59 61 66 70", "", "128.73999999999972"},
    {"blues8", "2 7 8 12 19 21 22 37 40 42 48 57 58 63 64 70*", "8", "124.02999999999975"},
    {"blues9", "3 6 9 13 16 18 21 24 27 30 34 36 45 47 50 62 64 66", "", "128.73999999999972"},
    {"blues10", "3 6 8 10 12 18 20 21 23 26 29 32 37 40 43 45 58 65 67", "", "130.30999999999972"},
    {"blues11", "4* 7* 10* 12* 15* 17* 19* 24* 27* 32* 34* 37* 40* 43* 47* 49* 57* 62* 64*", "", "130.30999999999972"},
    {"blues12", "2* 7* 12* 15* 18* 21* 24* 27* 29* 37* 38* 43* 44* 49* 61* 62* 65* 66*", "", "128.73999999999972"},
    {"blues13", "1 2* 4* 5 7* 9* 11 12* 14 16 17* 18 20* 21* 23* 28* 30 31* 33 35 36* 40* 41 43 44* 47* 49 57 58 61* 63* "
                "64* 68 69* 70", "", "155.4299999999996"},
    {"blues14", "5 8 9 11 18 21 28 31 34 37 41 46 60 63 65", "", "124.02999999999975"},
    {"blues15", "2 4 6 8 10 12 14 16 18 20 21 23 26 29 35 39 45 49 58* 64 66", "", "133.4499999999997"},
    {"funk7", "5* 70*", "", "103.61999999999983"},
    {"funk9", "4 7 10 13 16 21 22 23 34 37 47 48 50 60 62 64 67 70", "", "128.73999999999972"},
    {"funk10", "18 21 32 36 41 43", "", "109.8999999999998"},
    {"funk11", "1 5 11 14 16 18 30 33 35 41 43 49 57 58 68 70", "", "125.59999999999974"},
    {"funk12", "1 7 8 15 28 29 31 35 36 42 44 47 49 61 62 69 70", "36", "125.59999999999974"},
    {"funk14", "2 7 10 13 15 19 22 25 28 31 36 41 43 45 47 50 58 62 63 68", "", "131.8799999999997"},
    {"funk15", "1 3 5 9 11 14 16 18 21 25 28 35 38 41 44 47 61 63 65 68", "", "131.8799999999997"},
};
// clang-format on

enum class Order { InOrder, TwentyFourth, TwentyEighth, FourteenFirst };
constexpr Order kInOrder = Order::InOrder, kTwentyFourth = Order::TwentyFourth, kTwentyEighth = Order::TwentyEighth,
                kFourteenFirst = Order::FourteenFirst;

// The steps stand in playing order, and the order value tells which clip falls on each.
// rhythmSchedule pairs the two by position, so a row may not list more than the twenty notes that
// noteOrder returns.
struct RhythmCase {
    const char* movie;
    const char* noteSteps;
    Order order;
    int endStep;
    int exitStep;
};

// clang-format off
const RhythmCase kRhythms[] = {
    {"bluesrit1", "61, 95, 109, 125, 151, 185, 205, 227, 253, 291, 313, 327, 361, 379, 399, 429, 459, 487, 505, 525", kInOrder, 560, 570},
    {"bluesrit2", "40, 65, 79, 94, 106, 124, 148, 178, 196, 214, 238, 255, 274, 292, 305, 319, 346, 376, 394, 405", kTwentyFourth, 430, 440},
    {"bluesrit3", "52, 85, 106, 133, 166, 189, 232, 245, 272, 304, 346, 376, 405, 441, 484, 495, 522, 538, 562, 598", kInOrder, 630, 640},
    {"bluesrit4", "51, 71, 99, 131, 157, 183, 205, 219, 231, 273, 315, 337, 365, 389, 415, 429, 455, 477, 503, 541", kInOrder, 560, 570},
    {"bluesrit5", "49, 80, 100, 122, 140, 168, 187, 213, 231, 248, 268, 295, 316, 356, 366, 384, 408, 429, 447, 475", kTwentyFourth, 490, 500},
    {"bluesrit6", "55, 99, 143, 167, 203, 231, 283, 311, 351, 387, 419, 471, 515, 535, 563, 599, 627, 659, 715, 735", kInOrder, 760, 770},
    {"bluesrit7", "42, 57, 87, 121, 140, 159, 192, 210, 225, 246, 256, 288, 327, 339, 360, 381, 411, 432, 447, 465", kTwentyEighth, 490, 500},
    {"bluesrit8", "58, 88, 109, 136, 202, 274, 334, 370, 403, 454, 515, 560, 614, 692, 749, 785, 830, 860, 905, 941", kTwentyFourth, 975, 985},
    {"bluesrit9", "83, 115, 133, 195, 235, 253, 289, 311, 345, 385, 445, 473, 507, 555, 593, 633, 650, 659, 713, 761", kInOrder, 770, 780},
    {"bluesrit10", "80, 106, 152, 185, 199, 228, 256, 279, 343, 383, 419, 447, 469, 483, 541, 592, 635, 660, 707, 761", kTwentyFourth, 775, 785},
    {"bluesrit11", "76, 112, 145, 190, 241, 286, 316, 370, 400, 427, 484, 514, 577, 628, 652, 691, 730, 748, 781, 802", kFourteenFirst, 855, 865},
    {"bluesrit12", "70, 100, 124, 142, 160, 184, 202, 220, 238, 256, 274, 304, 316, 334, 352, 370, 388, 406, 424, 448", kFourteenFirst, 470, 480},
    {"bluesrit13", "79, 103, 118, 136, 151, 166, 181, 208, 226, 247, 268, 286, 304, 322, 343, 367, 382, 400, 418, 439", kFourteenFirst, 460, 470},
    {"bluesrit14", "87, 111, 165, 195, 249, 303, 339, 369, 417, 441, 489, 531, 555, 585, 639, 693, 729, 771, 795, 831", kFourteenFirst, 855, 865},
    {"bluesrit15", "88, 124, 154, 205, 238, 304, 340, 373, 406, 442, 493, 526, 565, 598, 652, 700, 730, 781, 796, 814", kFourteenFirst, 850, 860},
    {"rockrit1", "68, 118, 138, 168, 188, 223, 268, 298, 318, 348, 383, 428, 463, 498, 518, 538, 583, 623, 648, 678", kInOrder, 700, 710},
    {"rockrit2", "58, 83, 108, 133, 178, 213, 248, 283, 308, 358, 383, 413, 438, 463, 508, 538, 573, 603, 633, 673", kInOrder, 700, 710},
    {"rockrit3", "55, 71, 87, 103, 151, 167, 199, 211, 247, 275, 307, 339, 359, 387, 415, 435, 467, 487, 515, 539", kInOrder, 560, 570},
    {"rockrit4", "47, 75, 95, 115, 139, 183, 207, 223, 243, 279, 307, 335, 363, 375, 403, 435, 471, 491, 499, 543", kInOrder, 560, 570},
    {"rockrit5", "47, 67, 91, 119, 139, 191, 207, 235, 251, 287, 315, 343, 371, 387, 407, 427, 451, 495, 523, 535", kInOrder, 560, 570},
    {"rockrit6", "67, 87, 103, 123, 131, 163, 195, 223, 247, 283, 315, 347, 367, 387, 407, 431, 443, 475, 511, 547", kInOrder, 560, 570},
    {"rockrit7", "55, 67, 91, 123, 163, 187, 207, 227, 255, 287, 303, 343, 355, 387, 415, 439, 475, 495, 527, 539", kInOrder, 560, 570},
    {"rockrit8", "40, 52, 67, 97, 121, 145, 157, 175, 199, 214, 241, 253, 271, 292, 310, 328, 343, 376, 397, 409", kInOrder, 430, 440},
    {"rockrit9", "37, 52, 73, 94, 103, 124, 142, 166, 196, 211, 238, 253, 271, 292, 310, 319, 334, 355, 373, 406", kTwentyFourth, 430, 440},
    {"rockrit10", "40, 64, 79, 94, 109, 121, 148, 172, 184, 202, 241, 262, 274, 292, 304, 322, 352, 367, 385, 409", kTwentyFourth, 430, 440},
    {"rockrit11", "53, 80, 104, 116, 170, 206, 233, 257, 278, 323, 350, 377, 398, 413, 464, 503, 530, 545, 575, 605", kInOrder, 630, 640},
    {"rockrit12", "53, 86, 116, 140, 167, 203, 257, 278, 293, 320, 347, 359, 392, 413, 467, 485, 527, 554, 572, 602", kInOrder, 630, 640},
    {"rockrit13", "43, 53, 71, 91, 101, 121, 149, 163, 185, 211, 233, 253, 271, 281, 305, 319, 349, 359, 379, 399", kTwentyFourth, 430, 440},
    {"rockrit14", "55, 71, 95, 123, 163, 191, 219, 251, 271, 287, 323, 343, 363, 391, 411, 443, 471, 503, 519, 539", kInOrder, 560, 570},
    {"rockrit15", "47, 71, 103, 119, 148, 180, 223, 239, 263, 276, 308, 340, 364, 415, 428, 439, 455, 500, 521, 540", kInOrder, 560, 570},
};
// clang-format on

std::vector<std::string> words(const char* text) {
    // Splits at white space and drops one trailing comma, so both tables can use it. A trailing
    // "*" stays on the word for lessonSchedule to read. An empty text gives an empty list, and a
    // word read from the stream has at least one character, so back() has something to look at.
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w.back() == ',' ? w.substr(0, w.size() - 1) : w);
    return out;
}

// Builds a lesson's schedule by walking the plain-note numbers upwards, which also leaves
// noteSteps in rising step order. The second notes are gathered in a map first, so each step can
// look up its own by number.
NoteSchedule lessonSchedule(const LessonCase& c) {
    std::map<int, std::string> seconds;
    for (const std::string& w : words(c.secondNotes)) {
        // stoi stops at the first character that is no digit, so "70*" gives 70 and the star is
        // left for the choice of name on the next line.
        int n = std::stoi(w);
        seconds[n] = "clip_" + std::to_string(n) + (w.back() == '*' ? "bis" : "_bis");
    }
    NoteSchedule s;
    for (const std::string& w : words(c.unarmed)) s.unarmedNotes.push_back(std::stoi(w));
    // Plain note n is due at 39 + 16(n - 1) up to 50, and at 39 + 16(n - 7) from 57.
    for (int n = 1; n <= 70; ++n) {
        // The numbers 51 to 56 are skipped, but the beat has no gap: note 50 falls on step 823 and
        // note 57 on 839, 16 steps later like the others. This leaves 64 steps, the last at 1047.
        if (n > 50 && n < 57) continue;
        NoteStep entry{39 + 16 * (n <= 50 ? n - 1 : n - 7), {}};
        // An unarmed plain note still keeps its step in the schedule; only its clip name is left
        // out.
        if (std::find(s.unarmedNotes.begin(), s.unarmedNotes.end(), n) == s.unarmedNotes.end())
            entry.notes.push_back("clip_" + std::to_string(n));
        // The second note goes after the plain one, and a list of names compares in order, so
        // swapping these two pushes would change the schedule.
        if (seconds.contains(n)) entry.notes.push_back(seconds[n]);
        s.noteSteps.push_back(entry);
    }
    // The increment and the two closing steps are the same for every lesson row, so the table has
    // no columns for them.
    s.scoreIncrement = 1.57;
    s.endStep = 1070;
    s.exitStep = 1100;
    return s;
}

// Gives the clip numbers in the order they are played. The numbers 1 to 19 start in sequence, and
// the cases differ in where 20 goes, so the result holds twenty numbers whichever case is chosen.
std::vector<int> noteOrder(Order order) {
    std::vector<int> notes;
    for (int n = 1; n <= 19; ++n) notes.push_back(n);
    switch (order) {
        case Order::InOrder: notes.push_back(20); break;
        // Note 20 is played fourth: 1, 2, 3, 20, 4, 5 and so on.
        case Order::TwentyFourth: notes.insert(notes.begin() + 3, 20); break;
        // Note 20 is played eighth, between 7 and 8.
        case Order::TwentyEighth: notes.insert(notes.begin() + 7, 20); break;
        // Note 20 is played fourth here too, and 14 comes before 13. The insertion must come
        // first: it moves 13 and 14 to the indexes 13 and 14 that the swap uses.
        case Order::FourteenFirst:
            notes.insert(notes.begin() + 3, 20);
            std::swap(notes[13], notes[14]);
            break;
    }
    return notes;
}

// Unlike a lesson, a drill has one note on each step and no unarmed notes, so unarmedNotes stays
// empty.
NoteSchedule rhythmSchedule(const RhythmCase& c) {
    NoteSchedule s;
    std::vector<std::string> steps = words(c.noteSteps);
    std::vector<int> order = noteOrder(c.order);
    // In bluesrit2, where 20 is played fourth, k = 3 pairs step 94 with clip_20, and k = 4 pairs
    // step 106 with clip_4.
    for (std::size_t k = 0; k < steps.size(); ++k)
        s.noteSteps.push_back({std::stoi(steps[k]), {"clip_" + std::to_string(order[k])}});
    // Twenty notes at 5 each make the "100" that ownScheduleMovies gives as the full score text.
    s.scoreIncrement = 5;
    s.endStep = c.endStep;
    s.exitStep = c.exitStep;
    return s;
}

}  // namespace

std::vector<ExpectedMovie> ownScheduleMovies() {
    std::vector<ExpectedMovie> movies;
    // These movies are their own source, so file and source differ only by the folder.
    // allTapAlongMovies searches by that bare source name.
    for (const LessonCase& c : kLessons)
        movies.push_back({"lecciones/" + std::string(c.movie), c.movie, lessonSchedule(c), c.fullScoreText});
    for (const RhythmCase& c : kRhythms)
        movies.push_back({"ritmo/" + std::string(c.movie), c.movie, rhythmSchedule(c), "100"});
    return movies;
}

std::vector<ExpectedMovie> allTapAlongMovies() {
    std::vector<ExpectedMovie> movies = ownScheduleMovies();
    for (const content::LessonChoice& choice : content::lessonChoices()) {
        // The list grows during the loop, but copies keep the source of the schedule they carry. A
        // match is therefore the schedule's owner, which stands first, or an equal copy of it.
        auto carried = std::find_if(movies.begin(), movies.end(),
                                    [&](const ExpectedMovie& m) { return m.source == choice.carries; });
        // A name in the content tables that matches no row above stops the test with an error
        // rather than leaving the lesson out unnoticed.
        if (carried == movies.end()) throw std::logic_error(std::string(choice.movie) + " carries an unknown schedule");
        // The copy must be taken before push_back, which may move the vector's storage and leave
        // the iterator dangling. Only file is changed, so source still names the lesson the
        // schedule came from.
        ExpectedMovie movie = *carried;
        movie.file = "lecciones/" + std::string(choice.movie);
        movies.push_back(std::move(movie));
    }
    return movies;
}

}  // namespace clave::testing
