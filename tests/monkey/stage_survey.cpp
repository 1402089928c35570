/*
 * Takes a snapshot of the stage for a test that pokes at it as a user would. A depth-first walk
 * over the display tree gathers the shapes worth tapping and notes whether something still runs,
 * then the runtime and the device add what the tree can't tell. The tap areas hold raw pointers
 * into the tree, so a survey is good only until the tree changes. The walk doesn't look at what
 * overlaps what; anythingToTap settles that by hit-testing the areas afterwards.
 */
#include "stage_survey.h"

#include "platform/device.h"
#include "runtime/button.h"
#include "runtime/clip.h"
#include "runtime/loader.h"
#include "runtime/runtime.h"

namespace clave::monkey {

namespace {
const Symbol* symbolOf(const DisplayObject& object) {
    if (object.kind() == DisplayObject::Kind::Clip) return static_cast<const Clip&>(object).symbol();
    if (object.kind() == DisplayObject::Kind::Button) return static_cast<const Button&>(object).symbol();
    return nullptr;
}

void survey(const DisplayObject& object, Point origin, StageSurvey& out) {
    // Read before the visibility test, so a hidden clip that plays still counts. Its children
    // don't, because the walk stops at a hidden object.
    if (object.kind() == DisplayObject::Kind::Clip && static_cast<const Clip&>(object).playing()) out.somethingPlays = true;
    if (object.kind() == DisplayObject::Kind::Loader && static_cast<const Loader&>(object).loading())
        out.somethingPlays = true;
    if (!object.visible()) return;
    // A handler on a host is enough, so a plain shape inside a clip with a handler becomes a tap
    // area too.
    if (const Symbol* symbol = symbolOf(object); symbol != nullptr && clickReachesHandler(&object))
        for (const Shape& s : symbol->shapes)
            if (s.w > 0 && s.h > 0) out.tapAreas.push_back({&object, origin.x + s.x, origin.y + s.y, s.w, s.h});
    if (!object.isContainer()) return;
    for (const auto& child : static_cast<const Container&>(object).children()) {
        Point p = child->position();
        // Positions add up on the way down: a child at (10, 5) in a parent at (100, 50) draws its
        // shape at (2, 3) to the stage at (112, 58).
        survey(*child, {origin.x + p.x, origin.y + p.y}, out);
    }
}
}  // namespace

bool clickReachesHandler(const DisplayObject* object) {
    for (; object != nullptr; object = object->host())
        if (object->handlerCount() > 0) return true;
    return false;
}

StageSurvey surveyStage(const Container& root, const platform::Device& device) {
    StageSurvey out;
    for (const auto& child : root.children()) survey(*child, child->position(), out);
    Runtime& runtime = root.runtime();
    if (!runtime.events().empty() || !runtime.mixer().playing().empty()) out.somethingPlays = true;
    out.consentFormOnScreen = device.consent().formOnScreen();
    for (const auto& ad : device.ads().interstitialAds())
        if (ad->onScreen()) out.interstitialOnScreen = true;
    out.servicesDialogOnScreen = device.storeServices().dialogOnScreen().has_value();
    return out;
}

bool anythingToTap(const StageSurvey& survey, const Container& root) {
    const Stage& stage = root.runtime().stage();
    // The middle of an area at (10, 20) sized 40 by 10 is (30, 25). A null hit is fine, since
    // clickReachesHandler answers false for it.
    for (const TapArea& area : survey.tapAreas)
        if (clickReachesHandler(stage.hitTest({area.x + area.w / 2, area.y + area.h / 2}))) return true;
    return false;
}

}  // namespace clave::monkey
