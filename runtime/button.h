#pragma once

#include "display_object.h"
#include "movie_definition.h"

namespace clave {

// A clickable display object without steps of its own, drawn by its shapes.
class Button : public DisplayObject {
public:
    Button(Runtime& runtime, const Symbol* symbol);
    std::string describeKind() const override { return "button"; }
    bool hitsLocal(Point local) const override;
    const Symbol* symbol() const { return symbol_; }

private:
    const Symbol* symbol_;
};

}  // namespace clave
