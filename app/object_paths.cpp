/*
 * Translates between display objects and their slash-separated paths, in both directions.
 * resolvePath walks down from the stage root, one segment at a time through step; pathOf climbs
 * from an object through its hosts and asks segmentOf for each part. The two helpers share one
 * notation, so a change to one needs the same change in the other.
 */
#include "object_paths.h"

#include <charconv>

#include "runtime/container.h"
#include "runtime/clip.h"
#include "runtime/loader.h"

namespace clave {

namespace {
std::string segmentOf(const DisplayObject& object) {
    const Container* host = object.host();
    if (host != nullptr && host->kind() == DisplayObject::Kind::Loader) return "content";
    // A name is used only if looking it up leads back to this object. Of two siblings named "a",
    // the one the lookup does not return is written by position, such as "#1".
    if (!object.name().empty() && host != nullptr && host->childByName(object.name()) == &object) return object.name();
    for (std::size_t i = 0; host != nullptr && i < host->numChildren(); ++i)
        if (host->childAt(i) == &object) return "#" + std::to_string(i);
    return "?";
}

DisplayObject* step(Container& container, const std::string& segment) {
    if (segment == "content" && container.kind() == DisplayObject::Kind::Loader)
        return static_cast<Loader&>(container).content();
    if (segment.size() > 1 && segment[0] == '#') {
        std::size_t index = 0;
        auto [end, ec] = std::from_chars(segment.data() + 1, segment.data() + segment.size(), index);
        // The whole rest must be a number: "#12" gives 12, while "#1a", "#-1" and an overflowing
        // number give null. A lone "#" never gets here and is looked up as a name.
        if (ec == std::errc{} && end == segment.data() + segment.size()) return container.childAt(index);
        return nullptr;
    }
    return container.childByName(segment);
}
}  // namespace

DisplayObject* resolvePath(Container& stageRoot, const std::string& path, std::string& error) {
    if (path.empty()) {
        error = "an empty path";
        return nullptr;
    }
    DisplayObject* current = &stageRoot;
    std::string walked;
    std::size_t start = 0;
    // The <= lets a trailing slash count: "a/" has an empty second segment, which is refused
    // instead of being read as "a".
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string segment = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // This check must come before the cast to Container below.
        if (!current->isContainer()) {
            error = "\"" + walked + "\" has no children";
            return nullptr;
        }
        DisplayObject* next = segment.empty() ? nullptr : step(static_cast<Container&>(*current), segment);
        if (next == nullptr) {
            error = "no \"" + segment + "\" in " + (walked.empty() ? std::string("the stage") : "\"" + walked + "\"");
            return nullptr;
        }
        walked += (walked.empty() ? "" : "/") + segment;
        current = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return current;
}

std::string pathOf(const DisplayObject& object) {
    std::string path;
    // The climb stops at the object without a host, which adds no segment. That object's own path
    // is therefore empty, a text resolvePath refuses.
    for (const DisplayObject* o = &object; o->host() != nullptr; o = o->host())
        path = segmentOf(*o) + (path.empty() ? "" : "/" + path);
    return path;
}

}  // namespace clave
