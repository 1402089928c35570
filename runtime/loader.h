#pragma once

#include <cstdint>
#include <string>

#include "container.h"

namespace clave {

class Clip;

// Holds at most one movie root. A load starts at once and completes later,
// between ticks, through the stage's event queue; until then content() is none.
class Loader : public Container {
public:
    explicit Loader(Runtime& runtime);
    // A new loader named `name` on top of the stage, starting to load `movie`.
    static std::shared_ptr<Loader> addToStage(Runtime& runtime, const std::string& name, const std::string& movie);
    std::string describeKind() const override { return "loader"; }

    void load(const std::string& movieName);
    // Takes the root out, leaving its playback and sounds as they are.
    void unload();
    // Takes the root out and stops its playback and its movie's sounds.
    void unloadAndStop();

    Clip* content() const;
    bool loading() const { return pending_ != 0; }
    const std::string& movieName() const { return movieName_; }

    // A loader's only child is the root it loaded.
    void addChild(const std::shared_ptr<DisplayObject>& child) override;

private:
    void complete(std::uint64_t ticket);
    void takeOutContent();

    std::string movieName_;
    std::uint64_t pending_ = 0;  // ticket of the load under way, 0 when none
    std::uint64_t nextTicket_ = 1;
};

}  // namespace clave
