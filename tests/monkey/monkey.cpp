// The monkey: random taps and ticks over the whole app, from the start-up
// movie on, as a user who pokes at everything would give them, through the
// headless driver's own commands. Most taps land inside objects that answer
// clicks, so it gets deep into menus, lessons and exercises; the rest land
// anywhere. Every session (1,500 commands unless --session says) the app
// starts afresh, on the same runtime, which keeps only the movie files it has read.
//
// It fails (status 1) on an "uncaught error" debug line that the device
// profile's raise= setting did not ask for, or on a screen with nothing to
// tap while nothing plays, and writes the session's commands as a driver
// script to replay it. The sanitizers end it on any fault of their own.
//
// usage: clave_monkey [--seed N] [--commands N] [--session N] [--device SETTINGS]
//                     [--movie NAME] [--write-script FILE [--write-transcript FILE]]
//                     [--failure-dir DIR]
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ad_types.h"
#include "runtime/stage.h"
#include "stage_survey.h"
#include "tests/support/app_session.h"

namespace {

using clave::monkey::StageSurvey;

struct Options {
    std::uint64_t seed = 1;
    long commands = 10000;
    long sessionLength = 1500;
    std::string device;
    std::string movie = "inicio";
    std::string writeScript;      // one session, its commands written here
    std::string writeTranscript;  // and the driver's output here
    std::string failureDir = ".";
};

bool parseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string key = argv[i], value = argv[i + 1];
        try {
            if (key == "--seed") o.seed = std::stoull(value);
            else if (key == "--commands") o.commands = std::stol(value);
            else if (key == "--session") o.sessionLength = std::stol(value);
            else if (key == "--device") o.device = value;
            else if (key == "--movie") o.movie = value;
            else if (key == "--write-script") o.writeScript = value;
            else if (key == "--write-transcript") o.writeTranscript = value;
            else if (key == "--failure-dir") o.failureDir = value;
            else return false;
        } catch (const std::exception&) {
            return false;
        }
    }
    return argc % 2 == 1 && o.commands > 0 && o.sessionLength > 0;
}

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

class Monkey {
public:
    Monkey(const Options& options, const clave::platform::DeviceProfile& profile)
        : options_(options), profile_(profile), random_(options.seed) {}

    // Runs one session of `count` commands on a fresh app; false on a fault.
    bool session(long count, std::uint64_t appSeed) {
        commands_.clear();
        transcript_.clear();
        appSeed_ = appSeed;
        if (app_) app_->restart(profile_, appSeed, options_.movie);
        else app_ = std::make_unique<clave::testing::AppSession>(profile_, appSeed, out_, err_, options_.movie);
        clave::testing::AppSession& app = *app_;
        out_.str("");
        app.takeDebugLines();
        StageSurvey survey = clave::monkey::surveyStage(app.runtime().stage().root(), app.device());
        for (long n = 0; n < count; ++n) {
            std::string command = choose(survey, app.runtime().stage());
            commands_.push_back(command);
            if (!app.driver().execute(command, static_cast<int>(commands_.size())))
                return fail("the driver refused it: " + err_.str());
            transcript_ += out_.str();
            out_.str("");
            for (const std::string& line : app.takeDebugLines())
                if (line.find("uncaught error") != std::string::npos && !askedFor(line)) return fail("debug: " + line);
            survey = clave::monkey::surveyStage(app.runtime().stage().root(), app.device());
            if (!survey.somethingPlays && !survey.consentFormOnScreen && !survey.interstitialOnScreen &&
                !survey.servicesDialogOnScreen &&
                !clave::monkey::anythingToTap(survey, app.runtime().stage().root()))
                return fail("stuck: nothing to tap and nothing plays");
        }
        return true;
    }

    const std::string& transcript() const { return transcript_; }

    void writeScript(std::ostream& out) const {
        out << "# A monkey session: replay it with clave --headless and these options.\n"
            << "# args: --seed " << appSeed_ << (options_.device.empty() ? "" : " --device " + options_.device)
            << (options_.movie == "inicio" ? "" : " --movie " + options_.movie) << "\n";
        for (const auto& c : commands_) out << c << "\n";
    }

private:
    bool fail(const std::string& what) {
        std::string file = options_.failureDir + "/monkey-" + std::to_string(options_.seed) + "-" +
                           std::to_string(appSeed_) + ".script";
        std::ofstream script(file);
        writeScript(script);
        std::cerr << "monkey (seed " << options_.seed << ", device \"" << options_.device << "\"): after command "
                  << commands_.size() << " \"" << commands_.back() << "\": " << what << "\n"
                  << "the session's commands are in " << file << "; its last commands:\n";
        std::size_t from = commands_.size() > 30 ? commands_.size() - 30 : 0;
        for (std::size_t i = from; i < commands_.size(); ++i) std::cerr << "  " << commands_[i] << "\n";
        return false;
    }

    // A raise= setting makes one ad service call throw; that error may escape.
    bool askedFor(const std::string& line) const {
        return profile_.raise &&
               line.find(std::string("AdServiceError: ") + clave::platform::operationName(profile_.raise->operation)) !=
                   std::string::npos;
    }

    double uniform() { return std::uniform_real_distribution<double>(0, 1)(random_); }
    long between(long low, long high) { return std::uniform_int_distribution<long>(low, high)(random_); }

    // A point inside a random tap area, preferring one that no panel covers,
    // so the taps reach what is on top rather than the panel over it.
    std::string tapInside(const StageSurvey& survey, const clave::Stage& stage) {
        std::string command;
        for (int attempt = 0; attempt < 12; ++attempt) {
            auto last = static_cast<long>(survey.tapAreas.size()) - 1;
            const auto& area = survey.tapAreas[static_cast<std::size_t>(between(0, last))];
            std::string x = number(area.x + uniform() * area.w), y = number(area.y + uniform() * area.h);
            command = "tap " + x + " " + y;
            if (stage.hitTest({std::stod(x), std::stod(y)}) == area.object) break;
        }
        return command;
    }

    std::string choose(const StageSurvey& survey, const clave::Stage& stage) {
        double r = uniform();
        if (r < 0.15 && survey.consentFormOnScreen) return uniform() < 0.5 ? "consent yes" : "consent no";
        if (r < 0.15 && survey.interstitialOnScreen) return "interstitial close";
        if (r < 0.15 && survey.servicesDialogOnScreen) return "services close";
        if (r < 0.55 && !survey.tapAreas.empty()) return tapInside(survey, stage);
        if (r < 0.65) return "tap " + number(uniform() * 1056 - 16) + " " + number(uniform() * 800 - 16);
        if (r < 0.68) {
            const char* reads[] = {"sounds", "ads", "show movie", "tree movie"};
            return reads[between(0, 3)];
        }
        double size = uniform();
        if (size < 0.7) return "tick " + std::to_string(between(1, 3));
        if (size < 0.95) return "tick " + std::to_string(between(4, 48));
        return "tick " + std::to_string(between(49, 400));
    }

    const Options& options_;
    const clave::platform::DeviceProfile& profile_;
    std::mt19937_64 random_;
    std::ostringstream out_, err_;
    std::unique_ptr<clave::testing::AppSession> app_;  // one runtime for every session
    std::vector<std::string> commands_;
    std::string transcript_;
    std::uint64_t appSeed_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::cerr << "usage: clave_monkey [--seed N] [--commands N] [--session N] [--device SETTINGS]\n"
                     "                    [--movie NAME] [--write-script FILE [--write-transcript FILE]]\n"
                     "                    [--failure-dir DIR]\n";
        return 2;
    }
    clave::platform::DeviceProfile profile;
    std::string error;
    if (!options.device.empty() && !profile.apply(options.device, error)) {
        std::cerr << "clave_monkey: " << error << "\n";
        return 2;
    }
    Monkey monkey(options, profile);
    if (!options.writeScript.empty()) {
        if (!monkey.session(options.commands, options.seed)) return 1;
        std::ofstream script(options.writeScript);
        monkey.writeScript(script);
        if (!options.writeTranscript.empty()) std::ofstream(options.writeTranscript) << monkey.transcript();
        return script ? 0 : 1;
    }
    long done = 0;
    for (std::uint64_t s = 0; done < options.commands; ++s) {
        long count = std::min(options.sessionLength, options.commands - done);
        if (!monkey.session(count, options.seed * 1000 + s)) return 1;
        done += count;
    }
    std::cout << "monkey (seed " << options.seed << ", device \"" << options.device << "\"): " << done
              << " commands, no fault\n";
    return 0;
}
