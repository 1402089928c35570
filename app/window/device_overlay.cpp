/*
 * Builds the simulated device's own screens, which are banners, an interstitial, a store dialog
 * and a consent form, as draw commands plus clickable regions laid over the app.
 * buildDeviceOverlay asks the device what is showing and draws it from the bottom layer to the top
 * through Painter, which appends to both lists. screenDrawList joins the commands to those of the
 * stage, hit finds the topmost region under a point, and performOverlayAction passes its action on
 * to the device. Regions stay in stage coordinates, while the joined list is moved to the area's
 * origin.
 */
#include "device_overlay.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "device_overlay_texts.h"
#include "platform/device.h"

namespace clave::window {

namespace {

constexpr Rgb kScrim{0, 0, 0};  // dims the app behind a dialog
constexpr double kScrimOpacity = 0.6;
constexpr Rgb kCard{255, 255, 255};
constexpr Rgb kInk{32, 33, 36};
constexpr Rgb kSubtleInk{95, 99, 104};
constexpr Rgb kAccent{26, 115, 232};
constexpr Rgb kRule{218, 220, 224};
constexpr Rgb kBadge{249, 171, 0};
constexpr Rgb kWhite{255, 255, 255};

// Texts carry no measure of their own: a character of the sans face is
// taken as a little over half its size wide (a bold one wider), enough to
// wrap and to size a badge.
double textWidth(std::string_view text, double size, bool bold = false) {
    std::size_t chars = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++chars;
    return double(chars) * size * (bold ? 0.61 : 0.56);
}

// Fills each line with as many words as fit. At size 10 and width 50, "one two" measures 39.2 and
// fits, but with "three" it would be 72.8, so "three" starts a new line. A word wider than the
// width gets a line of its own and is not broken. An empty text gives no lines.
std::vector<std::string> wrap(std::string_view text, double size, double width, bool bold = false) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view word = text.substr(start, end - start);
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (!line.empty() && textWidth(candidate, size, bold) > width) {
            lines.push_back(line);
            line = std::string(word);
        } else {
            line = candidate;
        }
        start = end + 1;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// Appends shapes and regions to the overlay it refers to, which must outlive it. The order of
// calls is the stacking order: what is added later is drawn on top and is found first by hit.
class Painter {
public:
    explicit Painter(DeviceOverlay& overlay) : overlay_(overlay) {}

    void rect(double x, double y, double w, double h, Rgb color, double radius = 0, double opacity = 1) {
        DrawCommand c{radius > 0 ? DrawCommand::Kind::RoundRect : DrawCommand::Kind::Rect, x, y, w, h, color, {}, 0};
        c.radius = radius;
        c.opacity = opacity;
        overlay_.drawing.push_back(std::move(c));
    }
    void outlined(double x, double y, double w, double h, Rgb fill, Rgb outline, double radius) {
        DrawCommand c{DrawCommand::Kind::RoundRect, x, y, w, h, fill, {}, 0};
        c.radius = radius;
        c.outline = outline;
        c.outlineWidth = 1;
        overlay_.drawing.push_back(std::move(c));
    }
    void ellipse(double x, double y, double w, double h, Rgb color) {
        overlay_.drawing.push_back({DrawCommand::Kind::Ellipse, x, y, w, h, color, {}, 0});
    }
    // x is the text's left edge, or its middle when centred.
    void text(double x, double y, double size, Rgb color, std::string_view text, bool centre = false,
              bool bold = false) {
        DrawCommand c{DrawCommand::Kind::Text, x, y, 0, 0, color, std::string(text), size};
        c.align = centre ? Label::Align::Center : Label::Align::Left;
        c.bold = bold;
        overlay_.drawing.push_back(std::move(c));
    }
    // A wrapped paragraph from x, y; returns where the next line would begin.
    double paragraph(double x, double y, double width, double size, double leading, Rgb color, std::string_view body,
                     bool centre = false, bool bold = false) {
        // The dialogs count lines with the same wrap before they draw, so size, width and weight
        // must match in both places or the card will not fit its text.
        for (const std::string& line : wrap(body, size, width, bold)) {
            text(centre ? x + width / 2 : x, y, size, color, line, centre, bold);
            y += size * leading;
        }
        return y;
    }
    // A button with its caption in the middle, answering with action.
    void button(double x, double y, double w, double h, Rgb fill, Rgb border, Rgb ink, double size,
                std::string_view caption, OverlayAction action) {
        outlined(x, y, w, h, fill, border, 8);
        // Centres the caption by its size: in a button 40 high, a caption of size 15 starts 12.5
        // below the top.
        text(x + w / 2, y + (h - size) / 2, size, ink, caption, true, true);
        region(x, y, w, h, action);
    }
    void badge(double x, double y, std::string_view caption) {
        constexpr double size = 11;
        // Leaves 6 on either side of the caption and 4 above and below. The height comes to 19,
        // the number drawBanner uses to centre the badge.
        rect(x, y, textWidth(caption, size, true) + 12, size + 8, kBadge, 4);
        text(x + 6, y + 4, size, kInk, caption, false, true);
    }
    void region(double x, double y, double w, double h, OverlayAction action) {
        overlay_.regions.push_back({x, y, w, h, action});
    }
    // A screen over the whole area: it takes every click there.
    void cover(const ScreenArea& a, Rgb ground, double opacity = 1) {
        rect(a.x, a.y, a.width, a.height, ground, 0, opacity);
        // Added before the controls of the same screen, so hit finds those first and this region
        // takes the clicks beside them.
        region(a.x, a.y, a.width, a.height, OverlayAction::None);
    }

private:
    DeviceOverlay& overlay_;
};

// An adaptive banner spans the width; its height is that of a phone's
// banner below the width of a leaderboard, a little taller from there.
constexpr double kLeaderboardWidth = 728;
double bannerHeight(double width) { return width < kLeaderboardWidth ? 50 : 60; }

void drawBanner(Painter& paint, const platform::BannerView& banner, const ScreenArea& a, const OverlayTexts& texts) {
    const platform::AdPlacement& at = banner.placement();
    double w = a.width, h = bannerHeight(a.width);
    double x = a.x + (a.width - w) / 2;
    // A given coordinate counts from the area's corner and wins over the alignment, even when it
    // is 0.
    if (at.x) x = a.x + *at.x;
    else if (at.horizontal == platform::HorizontalAlign::Left) x = a.x;
    else if (at.horizontal == platform::HorizontalAlign::Right) x = a.x + a.width - w;
    // Left unset, a banner sits at the bottom, where phone apps keep theirs.
    double y = a.y + a.height - h;
    if (at.y) y = a.y + *at.y;
    else if (at.vertical == platform::VerticalAlign::Top) y = a.y;
    else if (at.vertical == platform::VerticalAlign::Middle) y = a.y + (a.height - h) / 2;
    // One placed off the screen, as the start-up banner is, is never seen.
    if (x >= a.x + a.width || y >= a.y + a.height || x + w <= a.x || y + h <= a.y) return;
    paint.rect(x, y, w, h, kRule);
    // One unit shorter than the rectangle below it, which leaves a thin line along the bottom
    // edge.
    paint.rect(x, y, w, h - 1, kCard);
    paint.badge(x + 10, y + (h - 19) / 2, texts.testAd);
    // One line where it fits, else two a little smaller.
    double textX = x + 10 + textWidth(texts.testAd, 11, true) + 24, room = x + w - 10 - textX;
    double size = h >= 60 ? 17 : 14;
    if (textWidth(texts.bannerText, size) > room) size -= 1;
    std::vector<std::string> lines = wrap(texts.bannerText, size, room);
    // Text beyond the second line is dropped, because the banner's height is fixed.
    if (lines.size() > 2) lines.resize(2);
    // Centres the lines as a block, without the leading after the last one. For one line of size
    // 14 in a height of 50 this is (50 - 17.5 + 3.5) / 2 = 18.
    double lineY = y + (h - size * 1.25 * double(lines.size()) + size * 0.25) / 2;
    for (const std::string& line : lines) {
        paint.text(textX, lineY, size, kInk, line);
        lineY += size * 1.25;
    }
    paint.region(x, y, w, h, OverlayAction::None);  // nobody taps the simulated banner
}

void drawInterstitial(Painter& paint, const ScreenArea& a, const OverlayTexts& texts) {
    paint.cover(a, Rgb{16, 20, 24});
    paint.badge(a.x + 16, a.y + 18, texts.testAd);
    // The close control, top right, as every interstitial has it.
    constexpr double closeSize = 40;
    double cx = a.x + a.width - closeSize - 12, cy = a.y + 12;
    paint.ellipse(cx, cy, closeSize, closeSize, Rgb{60, 64, 67});
    paint.text(cx + closeSize / 2, cy + 5, 26, kWhite, "×", true);
    // Reaches 6 past the circle on each side, so the control answers in a 52 x 52 square.
    paint.region(cx - 6, cy - 6, closeSize + 12, closeSize + 12, OverlayAction::CloseInterstitial);
    // The ad itself: a picture with its headline.
    double margin = std::min(48.0, a.width / 10);
    // An area of 400 x 800 has a margin of 40 and a picture 320 wide; its height is the smaller of
    // 440 and 288, so 288.
    double pw = a.width - 2 * margin, ph = std::min(a.height * 0.55, pw * 0.9);
    double px = a.x + margin, py = a.y + (a.height - ph) / 2;
    paint.rect(px, py, pw, ph, Rgb{23, 78, 166}, 16);
    paint.rect(px, py, pw, ph * 0.62, kAccent, 16);
    paint.rect(px, py + ph * 0.62 - 16, pw, 16, kAccent);  // square where the two halves meet
    double headline = std::min(40.0, pw / 10);
    // The coloured upper part takes 0.62 of the picture, so 0.31 is its middle.
    paint.text(px + pw / 2, py + ph * 0.31 - headline / 2, headline, kWhite, texts.interstitialHeadline, true, true);
    double size = std::min(20.0, pw / 22);
    // Starts 1.1 text sizes above the middle of the lower part, which comes close to centring a
    // text of two lines.
    paint.paragraph(px + 16, py + ph * 0.62 + (ph * 0.38 - size) / 2 - size * 0.6, pw - 32, size, 1.3, kWhite,
                    texts.interstitialText, true);
}

// A dialog card in the middle of the area; returns its top left.
Point card(Painter& paint, const ScreenArea& a, double w, double h) {
    // A card taller than the area keeps its top 16 below the area's top and runs out at the
    // bottom, instead of losing its heading.
    double x = a.x + (a.width - w) / 2, y = a.y + std::max(16.0, (a.height - h) / 2);
    paint.rect(x, y, w, h, kCard, 16);
    return {x, y};
}

void drawStoreDialog(Painter& paint, const ScreenArea& a, const OverlayTexts& texts) {
    paint.cover(a, kScrim, kScrimOpacity);
    double w = std::min(a.width - 48, 400.0), pad = 24, inner = w - 2 * pad;
    double titleSize = 19, bodySize = 15;
    // The card lies under its text and is drawn first, so its height must be known before any line
    // is placed. The title is measured in bold because it is drawn in bold.
    double titleLines = double(wrap(texts.storeTitle, titleSize, inner, true).size());
    double bodyLines = double(wrap(texts.storeText, bodySize, inner).size());
    // From top to bottom: padding, title, gap of 12, text, gap of 20, button of 40 and a margin of
    // 12. The last two give the 52 used to place the button.
    double h = pad + titleLines * titleSize * 1.3 + 12 + bodyLines * bodySize * 1.4 + 20 + 40 + 12;
    Point at = card(paint, a, w, h);
    double y = paint.paragraph(at.x + pad, at.y + pad, inner, titleSize, 1.3, kInk, texts.storeTitle, false, true);
    paint.paragraph(at.x + pad, y + 12, inner, bodySize, 1.4, kSubtleInk, texts.storeText);
    double bw = textWidth(texts.storeClose, 15, true) + 32;
    // The padding less 12 puts the button's right edge 12 from the card's, matching the margin
    // below it. Fill and border have the card's colour, so just the caption shows.
    paint.button(at.x + w - pad - bw + 12, at.y + h - 52, bw, 40, kCard, kCard, kAccent, 15, texts.storeClose,
                 OverlayAction::CloseStoreDialog);
}

void drawConsentForm(Painter& paint, const ScreenArea& a, const OverlayTexts& texts) {
    paint.cover(a, kScrim, kScrimOpacity);
    double w = std::min(a.width - 32, 440.0), pad = 20, inner = w - 2 * pad;
    constexpr double headingSize = 18, purposeSize = 14, detailSize = 12, buttonH = 42;
    constexpr double iconSize = 18, iconGap = 12;
    auto lines = [](std::string_view text, double size, double width) { return double(wrap(text, size, width).size()); };
    // Adds up the same steps the drawing below takes, so a changed gap or size must be changed in
    // both. The 40 and 12 here are the 52 by which the heading starts below the mark.
    double h = pad + 40 + 12 + lines(texts.consentHeading, headingSize, inner) * headingSize * 1.3 + 14;
    // A purpose is indented by 18 + 12 = 30 for its dot and has that much less width to wrap in,
    // here as in the drawing.
    for (const std::string& purpose : texts.consentPurposes)
        h += lines(purpose, purposeSize, inner - iconSize - iconGap) * purposeSize * 1.35 + 12;
    h += 1 + 14 + lines(texts.consentDetails, detailSize, inner) * detailSize * 1.45 + 18 + 2 * buttonH + 10 + pad;
    Point at = card(paint, a, w, h);
    double x = at.x + pad, y = at.y + pad;
    // The app's mark, then what it asks.
    paint.rect(x, y, 40, 40, Rgb{58, 123, 213}, 10);
    paint.text(x + 20, y + 8, 22, kWhite, "C", true, true);
    paint.text(x + 52, y + 10, 18, kInk, "Clave", false, true);
    y = paint.paragraph(x, y + 52, inner, headingSize, 1.3, kInk, texts.consentHeading) + 14;
    for (const std::string& purpose : texts.consentPurposes) {
        paint.ellipse(x, y - 1, iconSize, iconSize, Rgb{232, 240, 254});
        paint.ellipse(x + 5, y + 4, iconSize - 10, iconSize - 10, kAccent);
        // The next dot follows the end of this paragraph, so purposes of different lengths do not
        // overlap.
        y = paint.paragraph(x + iconSize + iconGap, y, inner - iconSize - iconGap, purposeSize, 1.35, kInk, purpose) + 12;
    }
    paint.rect(x, y, inner, 1, kRule);
    y = paint.paragraph(x, y + 14, inner, detailSize, 1.45, kSubtleInk, texts.consentDetails) + 18;
    paint.button(x, y, inner, buttonH, kAccent, kAccent, kWhite, 15, texts.consentYes, OverlayAction::ConsentYes);
    paint.button(x, y + buttonH + 10, inner, buttonH, kCard, kRule, kAccent, 15, texts.consentNo,
                 OverlayAction::ConsentNo);
}

}  // namespace

// Searches from the last region back, because later ones lie on top. No value means the point is
// outside the overlay's regions; None means a screen is there and takes the click without acting.
std::optional<OverlayAction> DeviceOverlay::hit(Point stagePoint) const {
    for (auto it = regions.rbegin(); it != regions.rend(); ++it)
        if (it->contains(stagePoint)) return it->action;
    return std::nullopt;
}

DeviceOverlay buildDeviceOverlay(const platform::Device& device, const ScreenArea& area) {
    DeviceOverlay overlay;
    Painter paint(overlay);
    // An area without a language of its own uses the device's.
    const OverlayTexts& texts = overlayTexts(area.language.value_or(kDeviceLanguage));
    for (const auto& banner : device.ads().bannerViews())
        if (banner->visibility() == platform::BannerView::Visibility::Shown && banner->hasAd())
            drawBanner(paint, *banner, area, texts);
    for (const auto& ad : device.ads().interstitialAds())
        if (ad->onScreen()) {
            drawInterstitial(paint, area, texts);
            // One interstitial fills the area, so the first one on screen is enough.
            break;
        }
    // Drawn after the ads, and the consent form after that, so a dialog covers an ad and its
    // buttons are hit first.
    if (device.storeServices().dialogOnScreen()) drawStoreDialog(paint, area, texts);
    if (device.consent().formOnScreen()) drawConsentForm(paint, area, texts);
    return overlay;
}

std::vector<DrawCommand> screenDrawList(const Container& stageRoot, const DeviceOverlay& overlay,
                                        const ScreenArea& area) {
    std::vector<DrawCommand> list = buildDrawList(stageRoot);
    // Appended after the stage's commands, which puts the device's screens on top.
    list.insert(list.end(), overlay.drawing.begin(), overlay.drawing.end());
    if (area.x == 0 && area.y == 0) return list;
    for (DrawCommand& c : list) {
        c.x -= area.x;
        c.y -= area.y;
        // Lines and polygons are drawn from their points, so these move too. With an area starting
        // at x 100, a point at 150 lands at 50 in the picture.
        for (ShapePoint& p : c.points) p = {p.x - area.x, p.y - area.y};
    }
    return list;
}

// Returns what the device's call answers; None changes nothing and gives false.
bool performOverlayAction(platform::Device& device, OverlayAction action) {
    switch (action) {
        case OverlayAction::ConsentYes: return device.consent().answerForm(true);
        case OverlayAction::ConsentNo: return device.consent().answerForm(false);
        case OverlayAction::CloseInterstitial: return device.closeShownInterstitial();
        case OverlayAction::CloseStoreDialog: return device.storeServices().closeErrorDialog();
        case OverlayAction::None: return false;
    }
    return false;
}

}  // namespace clave::window
