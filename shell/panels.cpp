#include "panels.h"

#include "platform/settings.h"
#include "runtime/runtime.h"

namespace clave {

Panel::Panel(const ClipInit& init, int openStep) : Clip(init), openStep_(openStep) {}

void Panel::armOpening(const char* control) {
    arm(childByName(control), "openPanelHandler", [this](const ClickEvent&) { sendTo(openStep_); });
}

void Panel::armClosing(const char* control) {
    arm(childByName(control), "closePanelHandler", [this](const ClickEvent&) { sendTo(kClosedStep); });
}

void Panel::armStoreLink(const char* control, std::string_view handlerName, std::string_view storeId) {
    std::string address = settings::storePageAddress(storeId);
    // The opener opens each address in a new window, as "_blank" asks.
    arm(childByName(control), handlerName, [this, address](const ClickEvent&) {
        openWebAddress(runtime().opener(), runtime().log(), address);
    });
}

InstructionsPanel::InstructionsPanel(const ClipInit& init) : Panel(init, kOpenStep) {
    onStep(kClosedStep, [this] {
        stop();
        armOpening("button_15");
    });
    onStep(kOpenStep, [this] {
        stop();
        armClosing("button_14");
    });
}

FirstMoreAppsPanel::FirstMoreAppsPanel(const ClipInit& init) : Panel(init, kOpenStep) {
    onStep(kClosedStep, [this] {
        stop();
        armOpening("btn_mas_jalar");
    });
    // No stop of its own: the opening handler has stopped the panel already.
    onStep(kOpenStep, [this] {
        armStoreLink("btn_guit", "storeLinkHandler (Brisquel)", settings::kBrisquelStoreId);
        armStoreLink("btn_bajo", "storeLinkHandler (Corvantis)", settings::kCorvantisStoreId);
        armStoreLink("btn_piano", "storeLinkHandler (Dravemont)", settings::kDravemontStoreId);
        armStoreLink("btn_bat", "storeLinkHandler (Esquiron)", settings::kEsquironStoreId);
        armStoreLink("btn_nexil_esp", "storeLinkHandler (Galvestry)", settings::kGalvestryStoreId);
        armClosing("btn_mas_cerrar");
    });
}

SecondMoreAppsPanel::SecondMoreAppsPanel(const ClipInit& init) : Panel(init, kOpenStep) {
    onStep(kClosedStep, [this] {
        stop();
        armOpening("button_15");
    });
    onStep(kOpenStep, [this] {
        stop();
        armClosing("button_14");
        armStoreLink("button_15", "storeLinkHandler (Hollimarch)", settings::kHollimarchStoreId);
        armStoreLink("button_16", "storeLinkHandler (Corvantis)", settings::kCorvantisStoreId);
        armStoreLink("button_17", "storeLinkHandler (Jentaplo)", settings::kJentaploStoreId);
    });
}

}  // namespace clave
