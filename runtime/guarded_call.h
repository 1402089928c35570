#pragma once

#include <exception>
#include <string>

namespace clave {

// Runs app code (a step script, a click handler, an event) so that an error
// escaping it ends only that piece of code, not the run: the error is passed
// to `report` with a description of where it came from.
template <class Code, class Where, class Report>
void guardedCall(Code&& code, Where&& where, Report&& report) noexcept {
    try {
        code();
    } catch (const std::exception& e) {
        report("uncaught error in " + where() + ": " + e.what());
    } catch (...) {
        report("uncaught error in " + where());
    }
}

}  // namespace clave
