#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace clave {

// Plain text lines, each also passed to the sink when one is set. Every line
// is kept unless a history limit is set; then only the most recent ones are,
// so a long run does not grow the log for ever.
class DebugLog {
public:
    using Sink = std::function<void(const std::string&)>;
    // How many recent lines the app keeps.
    static constexpr std::size_t kAppHistoryLines = 1000;

    void write(const std::string& line) {
        lines_.push_back(line);
        if (historyLimit_ != 0 && lines_.size() > historyLimit_) lines_.pop_front();
        if (sink_) sink_(line);
    }
    void setSink(Sink sink) { sink_ = std::move(sink); }
    // Keeps at most `lines` of the most recent lines; 0 keeps every line.
    void setHistoryLimit(std::size_t lines) {
        historyLimit_ = lines;
        while (historyLimit_ != 0 && lines_.size() > historyLimit_) lines_.pop_front();
    }
    // The kept lines, oldest first.
    std::vector<std::string> lines() const { return {lines_.begin(), lines_.end()}; }
    void clear() { lines_.clear(); }

private:
    std::deque<std::string> lines_;
    std::size_t historyLimit_ = 0;
    Sink sink_;
};

}  // namespace clave
