#pragma once

#include "core/assets/asset_manager.h"
#include "tutorial/debug/versioning_so.h"

namespace Scripts {

/// Adds the versions of the program and of its content to the debug panel, once in a run.
class VersioningVisuals : public Component {
public:
    static inline PerRun<bool> isAddVersionInfo;

    std::shared_ptr<VersioningSO> buildVersion;
    AssetReference addressableVersionRef;
    FIELDS(buildVersion, addressableVersionRef)

protected:
    void Start() override;

private:
    Task<> AddRows();
};

}  // namespace Scripts
