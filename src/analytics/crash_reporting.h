#pragma once

#include "core/prelude.h"

namespace Scripts {

/// Hands every exception that reaches the log to the crash reporter.
class CrashReporting : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override { listening.Release(); }

private:
    Guard listening;
};

}  // namespace Scripts
