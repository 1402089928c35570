#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/test_runtime.h"

namespace clave::testing {
namespace {

// Long runs of step changes mixed with everything code does to children,
// against a plain model of the rules: leaving children go, then each arriving
// one goes right after the last placed child below it (by layer, then
// placement), before the code-added children that follow that one. A step's
// change leaves the children's stored indices to be set when asked for, so the
// look-ups (which set them) are made only now and then, and the changes after
// a step meet indices it left unset.
struct Placement {
    int from, to, layer;
};

struct OrderCase {
    const char* what;
    std::vector<int> layers;  // placement i is on layers[i % size]
    std::uint32_t seed;
};

constexpr int kSteps = 12;
constexpr int kPlacements = 40;

std::vector<Placement> placements(const OrderCase& c) {
    std::vector<Placement> out;
    for (int i = 0; i < kPlacements; ++i) {
        int from = 1 + (i * 7) % kSteps;
        int to = std::min(kSteps, from + (i * 5) % 6);
        if (i % 9 == 0) from = 1, to = kSteps;
        out.push_back({from, to, c.layers[static_cast<std::size_t>(i) % c.layers.size()]});
    }
    return out;
}

std::string movie(const std::vector<Placement>& ps) {
    std::string list;
    for (std::size_t i = 0; i < ps.size(); ++i) {
        if (i > 0) list += ",";
        list += R"({"name": "c)" + std::to_string(i) + R"(", "symbol": "child", "from": )" + std::to_string(ps[i].from) +
                R"(, "to": )" + std::to_string(ps[i].to) + R"(, "layer": )" + std::to_string(ps[i].layer) + "}";
    }
    return R"({"format": 1, "root": "root", "symbols": {"root": {"class": "Probe", "steps": )" + std::to_string(kSteps) +
           R"(, "placements": [)" + list + R"(]}, "child": {"steps": 1}}})";
}

struct Model {
    struct Child {
        DisplayObject* object;
        bool placed;
        int layer;
        int placement;
    };
    std::vector<Child> children;
    std::vector<std::shared_ptr<DisplayObject>> slots;  // what the host's placements hold, as the host does
    std::vector<std::shared_ptr<DisplayObject>> kept;   // code-made and removed children, for adding again

    bool below(const Child& c, int layer, int placement) const {
        return c.layer < layer || (c.layer == layer && c.placement < placement);
    }
    auto find(const DisplayObject* o) {
        return std::find_if(children.begin(), children.end(), [o](const Child& c) { return c.object == o; });
    }
};

class ChildrenOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(ChildrenOrder, EveryChangeKeepsTheOrderAndTheLookUpsOfTheRules) {
    const std::vector<Placement> ps = placements(GetParam());
    TestRuntime t;
    Clip* root = t.start(movie(ps));
    ASSERT_NE(root, nullptr);
    root->stop();
    Model m;
    m.slots.resize(ps.size());
    auto covers = [&](std::size_t i, int step) { return step >= ps[i].from && step <= ps[i].to; };
    // What showing a step does to the model's children.
    auto showModel = [&](int step) {
        for (std::size_t i = 0; i < ps.size(); ++i) {
            if (!m.slots[i] || covers(i, step)) continue;
            if (auto it = m.find(m.slots[i].get()); it != m.children.end()) m.children.erase(it);
            m.slots[i].reset();
        }
        for (std::size_t i = 0; i < ps.size(); ++i) {
            if (m.slots[i] || !covers(i, step)) continue;
            // The one made now: one of that name from before may be back as added by code.
            DisplayObject* made = nullptr;
            for (const auto& c : root->children())
                if (c->name() == "c" + std::to_string(i) && m.find(c.get()) == m.children.end()) made = c.get();
            ASSERT_NE(made, nullptr) << "c" << i << " at step " << step;
            m.slots[i] = root->sharedChild(made);
            std::size_t at = 0;
            for (std::size_t k = 0; k < m.children.size(); ++k)
                if (m.children[k].placed && m.below(m.children[k], ps[i].layer, static_cast<int>(i))) at = k + 1;
                else if (m.children[k].placed) break;
            m.children.insert(m.children.begin() + static_cast<std::ptrdiff_t>(at),
                              {made, true, ps[i].layer, static_cast<int>(i)});
        }
    };
    showModel(1);
    std::mt19937 random(GetParam().seed);
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    int renamed = 0;
    for (int op = 0; op < 400; ++op) {
        std::string what;
        switch (pick(10)) {
            case 0:
            case 1:
            case 2:
            case 3: {
                // Mostly the next step, as a tick gives; else a jump.
                int step = pick(4) != 0 ? root->currentStep() % kSteps + 1 : 1 + static_cast<int>(pick(kSteps));
                what = "showing step " + std::to_string(step);
                if (step == root->currentStep()) break;
                root->sendTo(step);
                showModel(step);
                break;
            }
            case 4:
                if (m.children.empty()) break;
                what = "bringing a child to the front";
                {
                    Model::Child c = m.children[pick(m.children.size())];
                    root->addChild(root->sharedChild(c.object));
                    m.children.erase(m.find(c.object));
                    m.children.push_back(c);
                }
                break;
            case 5:
                if (m.children.empty()) break;
                what = "removing a child";
                {
                    DisplayObject* o = m.children[pick(m.children.size())].object;
                    m.kept.push_back(root->sharedChild(o));
                    root->removeChild(o);
                    m.children.erase(m.find(o));
                }
                break;
            case 6:
                what = "adding a child by code";
                if (!m.kept.empty() && pick(2) == 0) {
                    // One taken off before: a placed one comes back as added by code.
                    auto o = m.kept[pick(m.kept.size())];
                    if (o->host() != nullptr) break;
                    root->addChild(o);
                    m.children.push_back({o.get(), false, 0, 0});
                } else {
                    auto o = t.runtime().movies().make(root->movie(), *root->movie()->find("child"), 1);
                    o->setName("code" + std::to_string(op));
                    root->addChild(o);
                    m.kept.push_back(o);
                    m.children.push_back({o.get(), false, 0, 0});
                }
                break;
            case 7:
                if (m.children.empty()) break;
                what = "renaming a child";
                m.children[pick(m.children.size())].object->setName("renamed" + std::to_string(renamed++));
                break;
            default:
                what = "looking children up";
                for (std::size_t i = 0; i < m.children.size(); ++i)
                    ASSERT_EQ(root->sharedChild(m.children[i].object).get(), m.children[i].object)
                        << what << " after op " << op << ", child " << i;
                break;
        }
        ASSERT_EQ(root->numChildren(), m.children.size()) << what << " (op " << op << ")";
        for (std::size_t i = 0; i < m.children.size(); ++i) {
            ASSERT_EQ(root->childAt(i), m.children[i].object) << what << " (op " << op << "), child " << i;
            ASSERT_EQ(root->childAt(i)->placed(), m.children[i].placed) << what << " (op " << op << "), child " << i;
        }
        if (!m.children.empty()) {
            const std::string& name = m.children[pick(m.children.size())].object->name();
            auto first = std::find_if(m.children.begin(), m.children.end(),
                                      [&](const Model::Child& c) { return c.object->name() == name; });
            ASSERT_EQ(root->childByName(name), first->object) << what << " (op " << op << "): " << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Children, ChildrenOrder,
    ::testing::Values(OrderCase{"one_layer", {0}, 1}, OrderCase{"three_layers", {2, 0, 1}, 2},
                      OrderCase{"three_layers_again", {1, 2, 0}, 3},
                      OrderCase{"more_layers_than_a_step_sorts_by_layer", {5, -3, 0, 9, 1, 7, -8, 2, 4, 6, 3}, 4},
                      OrderCase{"the_lowest_and_highest_layers", {1000000, -1000000, 0, -1}, 5}),
    [](const ::testing::TestParamInfo<OrderCase>& param) { return std::string(param.param.what); });

}  // namespace
}  // namespace clave::testing
