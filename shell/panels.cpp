/*
 * Gives the menu's panels their two states: the closed step arms the opener, the open step arms
 * the close button and any store links. The base class does the arming and the moves, and each
 * panel supplies its step and control names. Buttons are armed inside the step handlers because
 * each state has its own controls.
 */
#include "panels.h"

#include "platform/settings.h"
#include "runtime/runtime.h"

namespace clave {

Panel::Panel(const ClipInit& init, int openStep) : Clip(init), openStep_(openStep) {}

void Panel::armOpening(const char* control) {
    // The target is read from openStep_ at the click, so one handler body serves panels that open
    // at step 2 and at step 5.
    arm(childByName(control), "openPanelHandler", [this](const ClickEvent&) { sendTo(openStep_); });
}

void Panel::armClosing(const char* control) {
    arm(childByName(control), "closePanelHandler", [this](const ClickEvent&) { sendTo(kClosedStep); });
}

void Panel::armStoreLink(const char* control, std::string_view handlerName, std::string_view storeId) {
    // Built once at arming and copied into the handler, so the click does not depend on the
    // storeId view still being valid.
    std::string address = settings::storePageAddress(storeId);
    // The opener opens each address in a new window, as "_blank" asks.
    arm(childByName(control), handlerName, [this, address](const ClickEvent&) {
        openWebAddress(runtime().opener(), runtime().log(), address);
    });
}

InstructionsPanel::InstructionsPanel(const ClipInit& init) : Panel(init, kOpenStep) {
    onStep(kClosedStep, [this] {
        stop();
        armOpening(kOpenButton);
    });
    onStep(kOpenStep, [this] {
        stop();
        armClosing(kCloseButton);
    });
}

FirstMoreAppsPanel::FirstMoreAppsPanel(const ClipInit& init) : Panel(init, kOpenStep) {
    onStep(kClosedStep, [this] {
        // The open step follows directly at 2, so without this stop the panel would play on and
        // open by itself.
        stop();
        armOpening(kOpenButton);
    });
    // No stop of its own: the opening handler has stopped the panel already.
    onStep(kOpenStep, [this] {
        armStoreLink(kBrisquelLink, "storeLinkHandler (Brisquel)", settings::kBrisquelStoreId);
        armStoreLink(kCorvantisLink, "storeLinkHandler (Corvantis)", settings::kCorvantisStoreId);
        armStoreLink(kDravemontLink, "storeLinkHandler (Dravemont)", settings::kDravemontStoreId);
        armStoreLink(kEsquironLink, "storeLinkHandler (Esquiron)", settings::kEsquironStoreId);
        armStoreLink(kGalvestryLink, "storeLinkHandler (Galvestry)", settings::kGalvestryStoreId);
        armClosing(kCloseButton);
    });
}

SecondMoreAppsPanel::SecondMoreAppsPanel(const ClipInit& init) : Panel(init, kOpenStep) {
    onStep(kClosedStep, [this] {
        stop();
        armOpening(kOpenButton);
    });
    onStep(kOpenStep, [this] {
        stop();
        armClosing(kCloseButton);
        // button_15 was the opener at the closed step. The name is looked up afresh here, and the
        // link goes in under its own handler name, apart from the opening handler.
        armStoreLink(kHollimarchLink, "storeLinkHandler (Hollimarch)", settings::kHollimarchStoreId);
        armStoreLink(kCorvantisLink, "storeLinkHandler (Corvantis)", settings::kCorvantisStoreId);
        armStoreLink(kJentaploLink, "storeLinkHandler (Jentaplo)", settings::kJentaploStoreId);
    });
}

}  // namespace clave
