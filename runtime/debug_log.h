#pragma once

#include <functional>
#include <string>
#include <vector>

namespace clave {

// Plain text lines. Every line is kept, and also passed to the sink when one is set.
class DebugLog {
public:
    using Sink = std::function<void(const std::string&)>;

    void write(const std::string& line) {
        lines_.push_back(line);
        if (sink_) sink_(line);
    }
    void setSink(Sink sink) { sink_ = std::move(sink); }
    const std::vector<std::string>& lines() const { return lines_; }
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    Sink sink_;
};

}  // namespace clave
