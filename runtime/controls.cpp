/*
 * Clicks on a button are tested against the boxes of its symbol's shapes, and a text field starts
 * with its symbol's text.
 */
#include "button.h"
#include "drawing.h"
#include "text_field.h"

namespace clave {

bool shapesContain(const Symbol* symbol, Point p) {
    if (symbol == nullptr) return false;
    // The right and bottom edges lie outside: x 0 with w 10 takes 0 up to just under 10.
    for (const Shape& s : symbol->shapes)
        if (p.x >= s.x && p.x < s.x + s.w && p.y >= s.y && p.y < s.y + s.h) return true;
    return false;
}

Button::Button(Runtime& runtime, const Symbol* symbol) : DisplayObject(runtime, Kind::Button), symbol_(symbol) {}

bool Button::hitsLocal(Point local) const { return shapesContain(symbol_, local); }

TextField::TextField(Runtime& runtime, const Symbol* symbol)
    : DisplayObject(runtime, Kind::TextField), symbol_(symbol), text_(symbol != nullptr ? symbol->text : "") {}

}  // namespace clave
