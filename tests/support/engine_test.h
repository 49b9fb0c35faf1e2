#pragma once

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/data/library.h"
#include "engine/runtime.h"
#include "engine/scene/scene.h"

/// A running engine on a virtual clock. An exception that reaches the log fails the test unless the test takes it.
class EngineTest : public testing::Test {
protected:
    static constexpr double kFrameTime = 1.0 / 60;

    ~EngineTest() override {
        runtime.reset();
        for (const auto& text : TakeLogged(engine::LogType::Exception)) ADD_FAILURE() << "Logged: " << text;
    }

    void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            clock.Pass(kFrameTime);
            runtime->Frame();
        }
    }

    void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrameTime))); }

    /// False when the condition still does not hold after the time limit.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 60) {
        for (const double end = clock.Steady() + limitSeconds; !condition() && clock.Steady() < end;) RunFrames();
        return condition();
    }

    /// Runs frames until the task has finished; returns or throws what it did.
    template <class T>
    T Await(const engine::Task<T>& task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsFinished(); }));
        return task.Result();
    }

    static void AddTemplate(const std::string& name, const std::string& yaml) {
        engine::AddDocument(engine::DocumentKind::Template, name, engine::Value::Parse(yaml, name));
    }

    static void AddData(const std::string& name, const std::string& yaml) {
        engine::AddDocument(engine::DocumentKind::Data, name, engine::Value::Parse(yaml, name));
    }

    /// Instantiates a template written in the test.
    engine::Ref<engine::Node> Spawn(const std::string& yaml, const engine::Ref<engine::Node>& parent = nullptr) {
        const auto name = "inline" + std::to_string(++spawned);
        AddTemplate(name, yaml);
        return engine::Instantiate(engine::LoadTemplate(name), parent);
    }

    /// Removes the messages of that type from `logged` and returns their texts.
    std::vector<std::string> TakeLogged(engine::LogType type) {
        std::vector<std::string> texts;
        std::erase_if(logged, [&](const engine::LogMessage& message) {
            if (message.type == type) texts.push_back(message.text);
            return message.type == type;
        });
        return texts;
    }

    /// Quits and starts a new run in the same process.
    void Restart() {
        runtime->Quit();
        runtime.emplace(clock);
    }

    std::vector<engine::LogMessage> logged;
    engine::Guard listening = engine::Log::Listen([this](const auto& message) { logged.push_back(message); });
    engine::VirtualClock clock;
    std::optional<engine::Runtime> runtime{std::in_place, clock};

private:
    int spawned = 0;
};
