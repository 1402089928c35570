// The instructions panel and the two more-apps panels of one menu.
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
    movie.clip("instructions" + tail, "CLIPINSTLECCESP_62", 5)
        .place("button_15", opener, 1, 5, at.x, at.y)
        .place("box", "instructions_box" + tail, 5, 5, 0, 0)
        .place("button_14", close, 5, 5, shut.x, shut.y);
    menu.place("instrucciones", "instructions" + tail, 1, 5, 0, 0);

    // First more apps: five links, open at step 2; its closing control is a button.
    box(movie, "apps_box" + tail, layout, {texts.appsHeading});
    opener = control("more_apps_open", kButtonColor, texts.moreApps, layout.openerW);
    movie.button("more_apps_close" + tail, {{0, 0, layout.openerW, layout.controlH, kBackColor}},
                 {{6, (layout.controlH - layout.textSize) / 2, texts.close, layout.textSize, "#ffffff"}});
    at = openerSpot(layout, 1);
    ClipWriter& first = movie.clip("more_apps" + tail, "CLIPMASCOSASESP_95", 2);
    first.place("btn_mas_jalar", opener, 1, 2, at.x, at.y).place("box", "apps_box" + tail, 2, 2, 0, 0);
    int n = 0;
    for (auto [name, app] : {std::pair{"btn_guit", "Brisquel"}, std::pair{"btn_bajo", "Corvantis"},
                             std::pair{"btn_piano", "Dravemont"}, std::pair{"btn_bat", "Esquiron"},
                             std::pair{"btn_nexil_esp", "Galvestry"}}) {
        Spot s = linkSpot(layout, n++);
        first.place(name, link(app), 2, 2, s.x, s.y);
    }
    first.place("btn_mas_cerrar", "more_apps_close" + tail, 2, 2, shut.x, shut.y);
    menu.place("mas_cosas", "more_apps" + tail, 1, 5, 0, 0);

    // Second more apps: three links, open at step 5. Its opening control and
    // its first store link, both button_15, are two controls: the opener on
    // the bar at the closed step, the link in the open panel.
    opener = control("other_apps_open", kButtonColor, texts.otherApps, layout.openerW);
    at = openerSpot(layout, 2);
    ClipWriter& second = movie.clip("other_apps" + tail, "CLIPMASESP_104", 5);
    second.place("button_15", opener, 1, 1, at.x, at.y)
        .place("box", "apps_box" + tail, 5, 5, 0, 0)
        .place("button_14", close, 5, 5, shut.x, shut.y);
    n = 0;
    for (auto [name, app] :
         {std::pair{"button_15", "Hollimarch"}, std::pair{"button_16", "Corvantis"}, std::pair{"button_17", "Jentaplo"}}) {
        Spot s = linkSpot(layout, n++);
        second.place(name, link(app), 5, 5, s.x, s.y);
    }
    menu.place("mas", "other_apps" + tail, 1, 5, 0, 0);
}

}  // namespace clave::content
