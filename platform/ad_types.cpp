/*
 * Turns ad enums and placements into short words. describePlacement joins the parts that are set,
 * taking its alignment words from the two alignName overloads. The operationName words also serve
 * as input: the device profile parser matches setting text against them, so changing one changes
 * which settings are accepted.
 */
#include "ad_types.h"

#include "runtime/number_text.h"

namespace clave::platform {

namespace {
const char* alignName(HorizontalAlign a) {
    switch (a) {
        case HorizontalAlign::Left: return "left";
        case HorizontalAlign::Centre: return "centre";
        case HorizontalAlign::Right: return "right";
    }
    return "?";
}
const char* alignName(VerticalAlign a) {
    switch (a) {
        case VerticalAlign::Top: return "top";
        case VerticalAlign::Middle: return "middle";
        case VerticalAlign::Bottom: return "bottom";
    }
    return "?";
}
}  // namespace

// aligned(Centre, Bottom) comes out as "centre bottom", and a placement with nothing set as
// "none".
std::string describePlacement(const AdPlacement& p) {
    std::string out;
    auto add = [&out](const std::string& part) { out += (out.empty() ? "" : " ") + part; };
    // The test is whether a value was set, so a coordinate of 0 is still printed.
    if (p.x) add("x " + numberText(*p.x));
    if (p.y) add("y " + numberText(*p.y));
    if (p.horizontal) add(alignName(*p.horizontal));
    if (p.vertical) add(alignName(*p.vertical));
    return out.empty() ? "none" : out;
}

const char* operationName(AdOperation operation) {
    switch (operation) {
        case AdOperation::SetUp: return "setup";
        case AdOperation::Initialise: return "initialise";
        case AdOperation::CreateBanner: return "banner";
        case AdOperation::BannerSize: return "size";
        case AdOperation::BannerUnit: return "unit";
        case AdOperation::BannerPlacement: return "placement";
        case AdOperation::BannerLoad: return "load";
        case AdOperation::BannerShow: return "show";
    }
    return "?";
}

}  // namespace clave::platform
