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
Spot linkSpot(const ShellLayout& layout, int n) {
    return {layout.page.x + 24, layout.page.y + 48 + (layout.controlH + 12) * n};
}
Spot closeSpot(const ShellLayout& layout) {
    return {layout.page.x + layout.page.w - layout.openerW - 12, layout.page.y + 10};
}
Spot openerSpot(const ShellLayout& layout, int n) { return {layout.openerX + layout.openerPitch * n, layout.barY}; }

void box(MovieWriter& movie, const std::string& id, const ShellLayout& layout, const std::vector<std::string>& lines) {
    Rect area = layout.page;
    area.color = kPanelColor;
    ClipWriter& clip = movie.clip(id, "", 1);
    clip.shape(area);
    for (std::size_t i = 0; i < lines.size(); ++i)
        clip.label({area.x + 24, area.y + 16 + (layout.textSize + 14) * double(i), lines[i], layout.textSize + 2,
                    "#ffffff"});
}

}  // namespace

void writePanels(MovieWriter& movie, ClipWriter& menu, const MenuTexts& texts, const ShellLayout& layout) {
    const std::string tail = "_" + texts.suffix + "_" + layout.id;
    const double linkW = 220;
    auto control = [&](const std::string& id, const std::string& color, const std::string& text, double w) {
        controlSymbol(movie, id + tail, w, layout.controlH, color, text, layout.textSize);
        return id + tail;
    };
    for (const char* app : {"Brisquel", "Corvantis", "Dravemont", "Esquiron", "Galvestry", "Hollimarch", "Jentaplo"})
        control(std::string("link_") + app, kLinkColor, app, linkW);
    auto link = [&](const std::string& app) { return "link_" + app + tail; };
    std::string close = control("panel_close", kBackColor, texts.close, layout.openerW);

    // Instructions: open at step 5.
    std::vector<std::string> lines{texts.instructions};
    lines.insert(lines.end(), texts.instructionLines.begin(), texts.instructionLines.end());
    box(movie, "instructions_box" + tail, layout, lines);
    std::string opener = control("instructions_open", kButtonColor, texts.instructions, layout.openerW);
    Spot at = openerSpot(layout, 0);
    Spot shut = closeSpot(layout);
    using Instructions = InstructionsPanelNames;
    constexpr int kClosed = PanelSteps::kClosedStep;
    movie.clip("instructions" + tail, Instructions::kClass, Instructions::kOpenStep)
        .place(Instructions::kOpenButton, opener, kClosed, Instructions::kOpenStep, at.x, at.y)
        .place("box", "instructions_box" + tail, Instructions::kOpenStep, Instructions::kOpenStep, 0, 0)
        .place(Instructions::kCloseButton, close, Instructions::kOpenStep, Instructions::kOpenStep, shut.x, shut.y);
    menu.place("instrucciones", "instructions" + tail, MenuClipSteps::kAdSetUpStep, MenuClipSteps::kLastStep, 0, 0);

    // First more apps: five links, open at step 2; its closing control is a button.
    box(movie, "apps_box" + tail, layout, {texts.appsHeading});
    opener = control("more_apps_open", kButtonColor, texts.moreApps, layout.openerW);
    movie.button("more_apps_close" + tail, {{0, 0, layout.openerW, layout.controlH, kBackColor}},
                 {{6, (layout.controlH - layout.textSize) / 2, texts.close, layout.textSize, "#ffffff"}});
    at = openerSpot(layout, 1);
    using First = FirstMoreAppsPanelNames;
    ClipWriter& first = movie.clip("more_apps" + tail, First::kClass, First::kOpenStep);
    first.place(First::kOpenButton, opener, kClosed, First::kOpenStep, at.x, at.y)
        .place("box", "apps_box" + tail, First::kOpenStep, First::kOpenStep, 0, 0);
    int n = 0;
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
