// The menu's header and its home screen.
#include "notation.h"
#include "shell_layout.h"

namespace clave::content {

void drawMenuGround(ClipWriter& menu, const MenuTexts& texts, const ShellLayout& layout) {
    const double h = layout.headerHeight;
    const double size = layout.textSize + 9;
    menu.shape(Rect{0, 0, layout.width, layout.height, kMenuColor})
        .shape(Rect{0, 0, layout.width, h, kHeaderColor})
        .label({.x = 12 + size * 1.1, .y = (h - size) / 2, .text = texts.title, .size = size, .color = "#ffffff",
                .bold = true})
        .label({.x = 12, .y = h / 2 - size * 0.75, .text = "\U0001D11E", .size = size * 1.5, .color = kHeadingColor,
                .font = Font::Music});
    drawHome(menu, texts, layout);
}

void drawHome(ClipWriter& clip, const MenuTexts& texts, const ShellLayout& layout) {
    // In the movie area, which a lesson, a drill, an exercise or the chart
    // covers when one is open; a section's list never reaches it.
    const double x0 = layout.movieX, y0 = layout.movieY, w = 480, h = 320;
    clip.shape(RoundRect{x0 + 8, y0 + 8, w - 16, h - 16, 16, kCardColor, {kCardEdge, 1}});
    // A staff with the notes of its lines, one in each section's colour.
    const double hs = 6;
    const Staff staff{.x = x0 + 28, .top = y0 + 54.5, .width = w - 56, .halfSpace = hs};
    drawStaff(clip, staff, "#c9cfdc");
    const char* notes[] = {"E4", "G4", "B4", "D5", "F5", "A5"};
    const char* colors[] = {kRockColor, kBluesColor, kFunkColor, kLatinColor, kRhythmColor, kNotesColor};
    const double first = staff.x + 96, pitch = (staff.width - 96 - 30) / 5;
    for (int i = 0; i < 6; ++i)
        drawNote(clip, notes[i], hs, StaffNote::Quarter, colors[i], first + pitch * i, staff.noteY(notes[i]));

    const double mid = x0 + w / 2, text = 14;
    double y = staff.top + 8 * hs + 34;
    clip.label({.x = mid, .y = y, .text = texts.tagline, .size = 21, .color = "#ffffff", .align = Align::Center,
                .bold = true});
    y += 46;
    const char* dots[] = {kRockColor, kRhythmColor, kNotesColor};
    for (std::size_t i = 0; i < texts.homeLines.size(); ++i) {
        const double lineY = y + (text + 14) * double(i);
        const double x = x0 + 44;
        clip.shape(Ellipse{x, lineY + text * 0.3, text * 0.55, text * 0.55, dots[i]})
            .label({.x = x + text * 1.2, .y = lineY, .text = texts.homeLines[i], .size = text, .color = kMutedText});
    }
}

}  // namespace clave::content
