#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace TweenTestSupport {

constexpr float kFrame = 1.0f / 60.0f;

// Collects named events in the order they happen.
struct EventLog {
    std::vector<std::string> events;
    Engine::Tween::Callback Note(std::string name) {
        return [this, name] { events.push_back(name); };
    }
    int Count(const std::string& name) const {
        int count = 0;
        for (const auto& e : events) count += e == name;
        return count;
    }
};

// Starts and ends every test with no tween left in the manager.
class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override { manager().KillAll(); }
    void TearDown() override { manager().KillAll(); }

    // A member, so OnKill callbacks fired by the final KillAll still have it.
    EventLog log;

    static Engine::TweenManager& manager() { return Engine::TweenManager::Instance(); }
    static void Frames(int count, float step = kFrame) {
        for (int i = 0; i < count; ++i) manager().Update(step);
    }
};

// A property to tween that remembers every value it was given.
template <class T>
struct Recorded {
    explicit Recorded(T initial = T{}) : value(initial) {}

    T value;
    std::vector<T> history;
    int writes = 0;

    Engine::Tween::Getter<T> Get() {
        return [this] { return value; };
    }
    Engine::Tween::Setter<T> Set() {
        return [this](T v) {
            value = v;
            history.push_back(v);
            ++writes;
        };
    }
};

}  // namespace TweenTestSupport
