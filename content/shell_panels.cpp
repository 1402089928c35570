// The instructions panel and the two more-apps panels of one menu.
#include "shell/panel_names.h"
#include "shell/section_names.h"
#include "shell_layout.h"

namespace clave::content {

namespace {

struct Spot {
    double x, y;
};

// The n-th store link of an open panel, in a column below its heading.
double panelMargin(const ShellLayout& layout) { return layout.id == "tablet" ? 24 : 10; }
double linkHeight(const ShellLayout& layout) { return layout.controlH + 14; }
// Links count from 0. On the phone the inset is 10 + 18 = 28, so link 0 sits at y 90 + 28 + 48 =
// 166 and each further one 26 + 14 + 10 = 50 lower; the fifth ends at 406, well above the page's
// end at 594.
Spot linkSpot(const ShellLayout& layout, int n) {
    double inside = panelMargin(layout) + 18;
    return {layout.page.x + inside, layout.page.y + inside + 48 + (linkHeight(layout) + 10) * n};
}
// Measured back from the page's right edge by openerW, the width the closing controls are drawn
// with. Both insets exceed panelMargin, so the button stays inside the card.
Spot closeSpot(const ShellLayout& layout) {
    double inset = layout.id == "tablet" ? 40 : 22;
    return {layout.page.x + layout.page.w - layout.openerW - inset, layout.page.y + inset - 6};
}
// Slots 0, 1 and 2 go to the instructions, the first and the second more-apps panel; on the phone
// they start at x 192, 288 and 384.
Spot openerSpot(const ShellLayout& layout, int n) { return {layout.openerX + layout.openerPitch * n, layout.barY}; }

// An open panel: it covers the page area with a card, its heading in bold;
// numbered lines under it, if any.
void box(MovieWriter& movie, const std::string& id, const ShellLayout& layout, const std::string& heading,
         const std::vector<std::string>& lines = {}) {
    // Everything is drawn at page coordinates inside the clip, so the box has to be placed at 0,
    // 0.
    const Rect& page = layout.page;
    const double margin = panelMargin(layout), inside = margin + 18;
    const double size = layout.textSize + 2;
    ClipWriter& clip = movie.clip(id, "", 1);
    clip.shape(Rect{page.x, page.y, page.w, page.h, kPageColor})
        .shape(RoundRect{page.x + margin, page.y + margin, page.w - 2 * margin, page.h - 2 * margin, 14, kPanelColor,
                         {kCardEdge, 1}})
        .label({.x = page.x + inside, .y = page.y + inside - 4, .text = heading, .size = size + 6, .color = "#ffffff",
                .bold = true});
    // The circle is size + 10 across and starts 5 above the text, which centres the digit: at size
    // 14 it is 24 wide with its middle at 5 + 7 = 12. Rows are size + 22 apart, leaving 12 between
    // circles.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        double y = page.y + inside + 56 + (size + 22) * double(i);
        clip.shape(Ellipse{page.x + inside, y - 5, size + 10, size + 10, kButtonColor})
            .label({.x = page.x + inside + 5 + size / 2, .y = y, .text = std::to_string(i + 1), .size = size, .color = "#ffffff",
                    .align = Align::Center, .bold = true})
            .label({.x = page.x + inside + 22 + size, .y = y, .text = lines[i], .size = size, .color = "#e6e9f0"});
    }
}

// A store link: a row with the app's initial in a circle, its name and an arrow.
void linkSymbol(MovieWriter& movie, const std::string& id, const std::string& app, double w, double h, double size,
                const char* color) {
    // The circle keeps 5 clear above and below, and the name starts 10 past its right edge: at
    // height 40 the circle runs from x 8 to 38 and the name starts at 48. The initial is the first
    // byte of the name, so the name has to start with an ASCII letter.
    movie.clip(id, "", 1)
        .shape(RoundRect{0, 0, w, h, 10, kCardColor, {kCardEdge, 1}})
        .shape(Ellipse{8, 5, h - 10, h - 10, color})
        .label({.x = 8 + (h - 10) / 2, .y = (h - size) / 2 - 1, .text = app.substr(0, 1), .size = size,
                .color = "#ffffff", .align = Align::Center, .bold = true})
        .label({.x = h + 8, .y = (h - size) / 2 - 1, .text = app, .size = size, .color = "#ffffff", .bold = true})
        .label({.x = w - 14, .y = (h - size * 1.4) / 2 - 1, .text = "\u203A", .size = size * 1.4, .color = kMutedText,
                .align = Align::Right});
}

}  // namespace

void writePanels(MovieWriter& movie, ClipWriter& menu, const MenuTexts& texts, const ShellLayout& layout) {
    // Ends each symbol id with language and layout, as in _esp_phone, so each menu keeps its own
    // captions and sizes.
    const std::string tail = "_" + texts.suffix + "_" + layout.id;
    const double linkW = layout.id == "tablet" ? 420 : 300;
    // Writes the symbol and hands back its full id, so the name defined and the name placed can't
    // drift apart.
    auto control = [&](const std::string& id, const std::string& color, const std::string& text, double w) {
        controlSymbol(movie, id + tail, w, layout.controlH, color, text, layout.textSize);
        return id + tail;
    };
    // Taken one by one in the order of the apps below, so an added app needs an added colour, or
    // the index runs past the end.
    const char* colors[] = {kRockColor, kBluesColor, kFunkColor, kLatinColor, kRhythmColor, kNotesColor, kCalmColor};
    int c = 0;
    for (const char* app : {"Brisquel", "Corvantis", "Dravemont", "Esquiron", "Galvestry", "Hollimarch", "Jentaplo"})
        linkSymbol(movie, std::string("link_") + app + tail, app, linkW, linkHeight(layout), layout.textSize + 2,
                   colors[c++]);
    auto link = [&](const std::string& app) { return "link_" + app + tail; };
    // One symbol for two panels, the instructions and the second more apps.
    std::string close = control("panel_close", kBackColor, texts.close, layout.openerW);

    // Instructions: open at step 5.
    box(movie, "instructions_box" + tail, layout, texts.instructions, texts.instructionLines);
    std::string opener = control("instructions_open", kButtonColor, texts.instructions, layout.openerW);
    Spot at = openerSpot(layout, 0);
    Spot shut = closeSpot(layout);
    using Instructions = InstructionsPanelNames;
    constexpr int kClosed = PanelSteps::kClosedStep;
    // The opener stays from the closed step through the open one and isn't covered by the box: on
    // the phone the page area ends at 594 and the bar starts at 600. The box and the closing
    // control are there at the open step alone.
    movie.clip("instructions" + tail, Instructions::kClass, Instructions::kOpenStep)
        .place(Instructions::kOpenButton, opener, kClosed, Instructions::kOpenStep, at.x, at.y)
        .place("box", "instructions_box" + tail, Instructions::kOpenStep, Instructions::kOpenStep, 0, 0)
        .place(Instructions::kCloseButton, close, Instructions::kOpenStep, Instructions::kOpenStep, shut.x, shut.y);
    menu.place("instrucciones", "instructions" + tail, MenuClipSteps::kAdSetUpStep, MenuClipSteps::kLastStep, 0, 0);

    // First more apps: five links, open at step 2; its closing control is a button.
    box(movie, "apps_box" + tail, layout, texts.appsHeading);
    opener = control("more_apps_open", kButtonColor, texts.moreApps, layout.openerW);
    // The other controls are clips from controlSymbol. Size, colour and caption repeat those of
    // the shared closing control, so a change to that look has to be made here too.
    movie.button("more_apps_close" + tail,
                 std::vector<Drawing>{RoundRect{0, 0, layout.openerW, layout.controlH, 8, kBackColor}},
                 {{.x = layout.openerW / 2, .y = (layout.controlH - layout.textSize) / 2 - 1, .text = texts.close,
                   .size = layout.textSize, .color = "#ffffff", .align = Align::Center}});
    at = openerSpot(layout, 1);
    using First = FirstMoreAppsPanelNames;
    ClipWriter& first = movie.clip("more_apps" + tail, First::kClass, First::kOpenStep);
    first.place(First::kOpenButton, opener, kClosed, First::kOpenStep, at.x, at.y)
        .place("box", "apps_box" + tail, First::kOpenStep, First::kOpenStep, 0, 0);
    int n = 0;
    // The order of this list is the order of the rows. std::pair turns the app literals into const
    // char*, which gives names of different lengths the single type a braced list needs.
    for (auto [name, app] : {std::pair{First::kBrisquelLink, "Brisquel"}, std::pair{First::kCorvantisLink, "Corvantis"},
                             std::pair{First::kDravemontLink, "Dravemont"}, std::pair{First::kEsquironLink, "Esquiron"},
                             std::pair{First::kGalvestryLink, "Galvestry"}}) {
        Spot s = linkSpot(layout, n++);
        first.place(name, link(app), First::kOpenStep, First::kOpenStep, s.x, s.y);
    }
    first.place(First::kCloseButton, "more_apps_close" + tail, First::kOpenStep, First::kOpenStep, shut.x, shut.y);
    menu.place("mas_cosas", "more_apps" + tail, MenuClipSteps::kAdSetUpStep, MenuClipSteps::kLastStep, 0, 0);

    // Second more apps: three links, open at step 5. Its opening control and
    // its first store link, both button_15, are two controls: the opener on
    // the bar at the closed step, the link in the open panel.
    opener = control("other_apps_open", kButtonColor, texts.otherApps, layout.openerW);
    at = openerSpot(layout, 2);
    using Second = SecondMoreAppsPanelNames;
    ClipWriter& second = movie.clip("other_apps" + tail, Second::kClass, Second::kOpenStep);
    second.place(Second::kOpenButton, opener, kClosed, kClosed, at.x, at.y)
        .place("box", "apps_box" + tail, Second::kOpenStep, Second::kOpenStep, 0, 0)
        .place(Second::kCloseButton, close, Second::kOpenStep, Second::kOpenStep, shut.x, shut.y);
    // Back to the top row: left at 5 by the first panel, the count would start these links at y
    // 416 on the phone instead of 166.
    n = 0;
    for (auto [name, app] : {std::pair{Second::kHollimarchLink, "Hollimarch"},
                             std::pair{Second::kCorvantisLink, "Corvantis"},
                             std::pair{Second::kJentaploLink, "Jentaplo"}}) {
        Spot s = linkSpot(layout, n++);
        second.place(name, link(app), Second::kOpenStep, Second::kOpenStep, s.x, s.y);
    }
    menu.place("mas", "other_apps" + tail, MenuClipSteps::kAdSetUpStep, MenuClipSteps::kLastStep, 0, 0);
}

}  // namespace clave::content
