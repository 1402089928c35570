/*
 * Turns lines of text into calls on the runtime's stage and mixer. run reads the lines and gives
 * each to execute, which looks up the first word in the command table and calls that command with
 * the rest. Built-in commands and those added from outside share this table. Results are written
 * to out_, while an error text travels back to execute, which prints it to err_ with the line
 * number.
 */
#include "headless_driver.h"

#include <charconv>
#include <iostream>
#include <sstream>

#include "object_paths.h"
#include "runtime/button.h"
#include "runtime/clip.h"
#include "runtime/loader.h"
#include "runtime/runtime.h"
#include "runtime/text_field.h"

namespace clave {

namespace {
// Splits at runs of white space and knows no quoting, so a path with a space in it arrives as two
// words.
HeadlessDriver::Args splitWords(const std::string& line) {
    HeadlessDriver::Args words;
    std::istringstream in(line);
    std::string word;
    while (in >> word) words.push_back(word);
    return words;
}

// The whole word must be a number: "12x" stops at the x and fails, as does a value too big for
// long long.
bool parseNumber(const std::string& text, long long& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size();
}

// Also takes fractions and signs, such as "-3.5".
bool parseCoordinate(const std::string& text, double& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size();
}

// Keeps a text on one line of output by writing a line break as a backslash and n; quotes and
// backslashes get a backslash in front, so the end of the text stays clear.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') out += "\\n";
        else out += c;
    }
    return out + "\"";
}
}  // namespace

// The kind picks the cast, so a case must name the very class that reports that kind.
std::string describeObject(const DisplayObject& object) {
    switch (object.kind()) {
        case DisplayObject::Kind::Clip: {
            const auto& clip = static_cast<const Clip&>(object);
            return clip.className() + " step " + std::to_string(clip.currentStep()) + "/" +
                   std::to_string(clip.totalSteps()) + (clip.playing() ? " playing" : " stopped");
        }
        case DisplayObject::Kind::Loader: {
            const auto& loader = static_cast<const Loader&>(object);
            // Tested before the content, so a loader at work is shown as loading whatever it
            // holds.
            if (loader.loading()) return "loader, loading " + loader.movieName();
            if (loader.content() == nullptr) return "loader, empty";
            return "loader of " + loader.movieName();
        }
        case DisplayObject::Kind::TextField: return "text field " + quoted(static_cast<const TextField&>(object).text());
        case DisplayObject::Kind::Button: return "button";
        case DisplayObject::Kind::Container: return "container";
    }
    return "?";
}

HeadlessDriver::HeadlessDriver(Runtime& runtime, std::ostream& out, std::ostream& err)
    : runtime_(runtime), out_(out), err_(err) {
    addBuiltInCommands();
}

// A name already in the table is replaced, built-in commands included.
void HeadlessDriver::addCommand(const std::string& name, const std::string& usage, Command command) {
    commands_[name] = Entry{usage, std::move(command)};
}

DisplayObject* HeadlessDriver::find(const std::string& path, std::string& error) {
    return resolvePath(runtime_.stage().root(), path, error);
}

void HeadlessDriver::addBuiltInCommands() {
    addCommand("tick", "tick [N]  advance N display ticks (default 1)", [this](const Args& a) -> std::string {
        long long n = 1;
        // Without a word n stays 1. The parse comes before the range test, so n is compared only
        // once it holds the number given.
        if (a.size() > 1 || (a.size() == 1 && (!parseNumber(a[0], n) || n < 1 || n > 1000000)))
            return "tick takes one whole number from 1 to 1000000";
        for (long long i = 0; i < n; ++i) {
            runtime_.stage().frame();
            // Called inside the loop: "tick 3" calls it three times, which a hook that renders one
            // block per tick depends on.
            if (afterTick_) afterTick_();
        }
        return "";
    });
    addCommand("click", "click PATH  click that object; the click bubbles to its hosts", [this](const Args& a) {
        if (a.size() != 1) return std::string("click takes one path");
        std::string error;
        DisplayObject* target = find(a[0], error);
        if (target == nullptr) return error;
        // Goes straight to the named object without a hit test, unlike tap.
        runtime_.stage().click(*target);
        return std::string();
    });
    addCommand("tap", "tap X Y  click whatever answers clicks at that stage point", [this](const Args& a) {
        double x = 0, y = 0;
        if (a.size() != 2 || !parseCoordinate(a[0], x) || !parseCoordinate(a[1], y))
            return std::string("tap takes two numbers, X and Y");
        DisplayObject* target = runtime_.stage().hitTest({x, y});
        if (target == nullptr) {
            // An empty spot is a result and not an error, so a run with stopOnError goes on.
            out_ << "tap " << a[0] << " " << a[1] << ": nothing there\n";
            return std::string();
        }
        // Printed before the click, so the line gives the target's path as it was when hit and
        // precedes the output of the click's handlers.
        out_ << "tap " << a[0] << " " << a[1] << ": " << pathOf(*target) << "\n";
        runtime_.stage().click(*target);
        return std::string();
    });
    addCommand("show", "show PATH  the object's class, step and children", [this](const Args& a) {
        return a.size() == 1 ? show(a[0]) : std::string("show takes one path");
    });
    addCommand("text", "text PATH  the text of a text field", [this](const Args& a) {
        if (a.size() != 1) return std::string("text takes one path");
        std::string error;
        DisplayObject* target = find(a[0], error);
        if (target == nullptr) return error;
        // The cast below is valid only after this check.
        if (target->kind() != DisplayObject::Kind::TextField) return "\"" + a[0] + "\" is not a text field";
        out_ << static_cast<TextField&>(*target).text() << "\n";
        return std::string();
    });
    addCommand("tree", "tree [PATH]  the display tree, from the stage or from PATH", [this](const Args& a) {
        if (a.size() > 1) return std::string("tree takes at most one path");
        return tree(a.empty() ? "" : a[0]);
    });
    addCommand("sounds", "sounds  the sounds playing now", [this](const Args& a) {
        if (!a.empty()) return std::string("sounds takes nothing");
        const auto& playing = runtime_.mixer().playing();
        out_ << "sounds: " << playing.size() << " playing\n";
        for (const auto& s : playing) out_ << "  " << s.movie << " " << s.name << "\n";
        return std::string();
    });
    addCommand("quit", "quit  end the run", [this](const Args&) {
        // Only sets a flag: the current line is finished, and run stops before reading another.
        quit_ = true;
        return std::string();
    });
    addCommand("help", "help  list the commands", [this](const Args&) {
        // The map is sorted, so the list comes out in order of command name.
        for (const auto& [name, entry] : commands_) out_ << entry.usage << "\n";
        return std::string();
    });
}

std::string HeadlessDriver::show(const std::string& path) {
    std::string error;
    DisplayObject* object = find(path, error);
    if (object == nullptr) return error;
    out_ << path << ": " << describeObject(*object);
    if (object->isContainer()) {
        const auto& children = static_cast<Container&>(*object).children();
        out_ << "; children:";
        if (children.empty()) out_ << " none";
        // An unnamed child is shown by its index among its siblings, counted from 0: the second
        // child as #1.
        for (std::size_t i = 0; i < children.size(); ++i)
            out_ << " " << (children[i]->name().empty() ? "#" + std::to_string(i) : children[i]->name());
    }
    out_ << "\n";
    return "";
}

// With no path the root itself is left out and its children are printed unindented.
std::string HeadlessDriver::tree(const std::string& path) {
    if (path.empty()) {
        const auto& children = runtime_.stage().root().children();
        for (std::size_t i = 0; i < children.size(); ++i)
            printTree(*children[i], children[i]->name().empty() ? "#" + std::to_string(i) : children[i]->name(), 0);
        return "";
    }
    std::string error;
    DisplayObject* object = find(path, error);
    if (object == nullptr) return error;
    printTree(*object, path, 0);
    return "";
}

// Prints the object, then calls itself for the children one level deeper. Each level indents by
// two spaces, so depth 2 starts after four.
void HeadlessDriver::printTree(const DisplayObject& object, const std::string& segment, int depth) {
    out_ << std::string(static_cast<std::size_t>(depth) * 2, ' ') << segment << "  " << describeObject(object) << "\n";
    if (!object.isContainer()) return;
    bool isLoader = object.kind() == DisplayObject::Kind::Loader;
    const auto& children = static_cast<const Container&>(object).children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        // What a loader holds is labelled "content" even if it has a name of its own.
        std::string name = isLoader ? "content"
                           : children[i]->name().empty() ? "#" + std::to_string(i)
                                                         : children[i]->name();
        printTree(*children[i], name, depth + 1);
    }
}

// Blank lines and lines whose first word starts with # count as good and are not echoed.
// splitWords yields no empty words, so words[0][0] exists once the list is not empty.
bool HeadlessDriver::execute(const std::string& line, int lineNumber) {
    Args words = splitWords(line);
    if (words.empty() || words[0][0] == '#') return true;
    if (echo_) out_ << "> " << line << "\n";
    auto it = commands_.find(words[0]);
    std::string error;
    if (it == commands_.end()) {
        error = "unknown command \"" + words[0] + "\" (try help)";
    } else {
        // Drops the command's name, so a command finds its first argument at index 0.
        words.erase(words.begin());
        error = it->second.command(words);
        // Runs after a failed command too, but not after an unknown one, which changed nothing.
        if (afterInput_) afterInput_();
    }
    if (error.empty()) return true;
    // Flushed first, so that earlier results appear ahead of the error when both streams go to one
    // terminal.
    out_.flush();
    err_ << "line " << lineNumber << ": " << error << std::endl;
    return false;
}

int HeadlessDriver::run(std::istream& in, bool stopOnError) {
    std::string line;
    int lineNumber = 0;
    // The flag is tested before getline, so lines after quit are left unread in the stream.
    while (!quit_ && std::getline(in, line)) {
        ++lineNumber;
        // getline leaves the carriage return of a Windows line end, which would otherwise show up
        // in the echo.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Without stopOnError bad lines are reported but the status stays 0.
        if (!execute(line, lineNumber) && stopOnError) return 2;
        out_.flush();
    }
    return 0;
}

}  // namespace clave
