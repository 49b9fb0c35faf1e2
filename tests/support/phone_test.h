#pragma once

#include <gmock/gmock.h>

#include "platform/memory/memory_platform.h"
#include "tests/support/engine_test.h"

/// Comes before EngineTest among a fixture's bases, so that the phone outlasts the run.
struct InstalledPhone {
    platform::MemoryPlatform phone;
    platform::Installation installation{phone.MakeServices()};
};

/// A running engine on a phone whose services are polled every frame.
class PhoneTest : protected InstalledPhone, public EngineTest {
protected:
    PhoneTest() { PollEveryFrame(); }

    void Restart() {
        EngineTest::Restart();
        PollEveryFrame();
    }

private:
    void PollEveryFrame() {
        runtime->On(engine::Phase::Input).Add(nullptr, [] { platform::Current().Poll(); });
    }
};
