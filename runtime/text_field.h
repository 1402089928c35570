#pragma once

#include <string>

#include "display_object.h"
#include "movie_definition.h"

namespace clave {

// Holds a text that the layout sets first and code may set later.
class TextField : public DisplayObject {
public:
    TextField(Runtime& runtime, const Symbol* symbol);
    std::string describeKind() const override { return "text field"; }

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    const Symbol* symbol() const { return symbol_; }

private:
    const Symbol* symbol_;
    std::string text_;
};

}  // namespace clave
