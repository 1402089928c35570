#pragma once

// The steps, class names and controls of the menu's panels, shared with the
// content tool, which lays them out.
namespace clave {

struct PanelSteps {
    static constexpr int kClosedStep = 1;
};

struct InstructionsPanelNames {
    static constexpr const char* kClass = "CLIPINSTLECCESP_62";
    static constexpr int kOpenStep = 5;
    static constexpr const char* kOpenButton = "button_15";
    static constexpr const char* kCloseButton = "button_14";
};

struct FirstMoreAppsPanelNames {
    static constexpr const char* kClass = "CLIPMASCOSASESP_95";
    static constexpr int kOpenStep = 2;
    static constexpr const char* kOpenButton = "btn_mas_jalar";
    static constexpr const char* kCloseButton = "btn_mas_cerrar";
    // The store links, by the app they open.
    static constexpr const char* kBrisquelLink = "btn_guit";
    static constexpr const char* kCorvantisLink = "btn_bajo";
    static constexpr const char* kDravemontLink = "btn_piano";
    static constexpr const char* kEsquironLink = "btn_bat";
    static constexpr const char* kGalvestryLink = "btn_nexil_esp";
};

// Its opening control and its first store link have one name: the opener is
// on the bar at the closed step, the link in the open panel.
struct SecondMoreAppsPanelNames {
    static constexpr const char* kClass = "CLIPMASESP_104";
    static constexpr int kOpenStep = 5;
    static constexpr const char* kOpenButton = "button_15";
    static constexpr const char* kCloseButton = "button_14";
    static constexpr const char* kHollimarchLink = "button_15";
    static constexpr const char* kCorvantisLink = "button_16";
    static constexpr const char* kJentaploLink = "button_17";
};

}  // namespace clave
