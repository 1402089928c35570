#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace clave {

class Runtime;
class DisplayObject;

// Reads commands line by line and drives the stage without a window.
class HeadlessDriver {
public:
    using Args = std::vector<std::string>;
    // A command returns an error text, or an empty string when it went well.
    using Command = std::function<std::string(const Args&)>;

    HeadlessDriver(Runtime& runtime, std::ostream& out, std::ostream& err);

    void addCommand(const std::string& name, const std::string& usage, Command command);
    void setEcho(bool echo) { echo_ = echo; }
    // Called after each tick the driver runs (the offline audio renders there).
    void setAfterTick(std::function<void()> afterTick) { afterTick_ = std::move(afterTick); }
    // Called after each command, as the window does after its input.
    void setAfterInput(std::function<void()> afterInput) { afterInput_ = std::move(afterInput); }

    // Runs every line; with stopOnError the first bad line ends the run.
    // Returns the exit status: 0, or 2 after a bad line when stopOnError.
    int run(std::istream& in, bool stopOnError);
    // One line; returns false when it was bad (the error is already printed).
    bool execute(const std::string& line, int lineNumber);
    bool quitRequested() const { return quit_; }

    std::ostream& out() { return out_; }
    // The object at a path, or none with the error set.
    DisplayObject* find(const std::string& path, std::string& error);

private:
    void addBuiltInCommands();
    std::string show(const std::string& path);
    std::string tree(const std::string& path);
    void printTree(const DisplayObject& object, const std::string& segment, int depth);

    struct Entry {
        std::string usage;
        Command command;
    };
    Runtime& runtime_;
    std::ostream& out_;
    std::ostream& err_;
    std::map<std::string, Entry> commands_;
    bool echo_ = false;
    bool quit_ = false;
    std::function<void()> afterTick_;
    std::function<void()> afterInput_;
};

// "step 3/10 playing" and the like: one line on an object's own state.
std::string describeObject(const DisplayObject& object);

}  // namespace clave
