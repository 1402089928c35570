/*
 * Fills a container with one movie at a time by way of the event queue. load() empties the loader
 * and posts an event with a fresh ticket; complete() builds and enters the root only while that
 * ticket is still pending, so a load overtaken by another load or an unload does nothing. A movie
 * that cannot be used leaves the loader empty.
 */
#include "loader.h"

#include "clip.h"
#include "runtime.h"
#include "stage.h"

namespace clave {

namespace {
void stopTree(Container& container) {
    if (container.kind() == DisplayObject::Kind::Clip) static_cast<Clip&>(container).stop();
    for (const auto& child : container.children())
        if (child->isContainer()) stopTree(static_cast<Container&>(*child));
}
}  // namespace

Loader::Loader(Runtime& runtime) : Container(runtime, Kind::Loader) {}

std::shared_ptr<Loader> Loader::addToStage(Runtime& runtime, const std::string& name, const std::string& movie) {
    auto loader = std::make_shared<Loader>(runtime);
    loader->setName(name);
    runtime.stage().root().addChild(loader);
    loader->load(movie);
    return loader;
}

void Loader::load(const std::string& movieName) {
    takeOutContent();
    movieName_ = movieName;
    std::uint64_t ticket = nextTicket_++;
    pending_ = ticket;
    // The event holds no ownership, so a loader dropped while it waits is simply not completed.
    // This needs a loader owned by a shared_ptr, as addToStage() makes it.
    std::weak_ptr<DisplayObject> self = weak_from_this();
    runtime().events().post([self, ticket] {
        if (auto loader = self.lock()) static_cast<Loader&>(*loader).complete(ticket);
    });
}

void Loader::complete(std::uint64_t ticket) {
    if (pending_ != ticket) return;  // unloaded, or loaded again, since
    pending_ = 0;
    auto movie = runtime().movies().definition(movieName_);
    if (!movie) return;
    auto root = runtime().movies().buildRoot(movie);
    Container::addChild(root);
    root->enter();
}

void Loader::unload() {
    pending_ = 0;
    takeOutContent();
}

void Loader::unloadAndStop() {
    pending_ = 0;
    // Stopping comes before the removal, which may drop the last reference to the root.
    if (Clip* root = content()) {
        stopTree(*root);
        runtime().mixer().stopMovie(root->movieInstance());
    }
    takeOutContent();
}

void Loader::takeOutContent() {
    while (numChildren() > 0) removeChild(childAt(numChildren() - 1));
}

Clip* Loader::content() const {
    return numChildren() == 0 ? nullptr : static_cast<Clip*>(childAt(0));
}

void Loader::addChild(const std::shared_ptr<DisplayObject>&) {
    runtime().log().write("a loader takes its content only by loading a movie");
}

}  // namespace clave
