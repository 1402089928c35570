#include "bring_to_front.h"

namespace clave {

void BringToFrontClip::bringToFrontOnEveryChild(int& childIndex, std::string_view handlerName) {
    childIndex = 0;
    while (static_cast<std::size_t>(childIndex) < numChildren()) {
        DisplayObject* child = childAt(static_cast<std::size_t>(childIndex));
        std::weak_ptr<DisplayObject> armed = child->weak_from_this();
        arm(child, handlerName, [this, armed](const ClickEvent&) {
            // The child may have left this clip since; lifting it would take it back.
            if (auto lifted = armed.lock(); lifted && lifted->host() == this) addChild(lifted);
        });
        ++childIndex;
    }
}

}  // namespace clave
