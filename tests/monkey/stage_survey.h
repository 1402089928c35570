#pragma once

#include <vector>

#include "runtime/display_object.h"
#include "runtime/movie_definition.h"

namespace clave {
class Container;
namespace platform {
class Device;
}
}  // namespace clave

namespace clave::monkey {

// A shape drawn by a visible object whose click reaches a handler, in stage
// coordinates: where a user would tap.
struct TapArea {
    const DisplayObject* object = nullptr;
    double x = 0, y = 0, w = 0, h = 0;
};

// What is on the stage now, as far as a user poking at it can tell.
struct StageSurvey {
    std::vector<TapArea> tapAreas;
    bool somethingPlays = false;  // a clip playing, a load, an event due or a sound
    bool consentFormOnScreen = false;
    bool interstitialOnScreen = false;
    bool servicesDialogOnScreen = false;
};

StageSurvey surveyStage(const Container& root, const platform::Device& device);

// Whether a tap at the middle of some tap area reaches a handler, so the
// user has something left to do there.
bool anythingToTap(const StageSurvey& survey, const Container& root);

// Whether a click on `object` reaches a handler on it or on a host.
bool clickReachesHandler(const DisplayObject* object);

}  // namespace clave::monkey
