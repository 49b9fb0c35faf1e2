#pragma once

#include "core/prelude.h"

namespace Scripts {

/// Throws about once a second. It is in no scene: add it to one to see that crash reports arrive.
class CrashReportTester : public Component {
public:
    int updatesBeforeException = 0;
    FIELDS(updatesBeforeException)

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Scripts
