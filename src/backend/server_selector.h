#pragma once

#include <memory>
#include <string>

#include "engine/base/per_run.h"
#include "engine/data/data_asset.h"
#include "engine/scene/component.h"

namespace Scripts {

/// The addresses of one deployment. In each, "{server}" stands for the server that the game was started with, and
/// "{socket}" for the same address under ws: or wss:.
class ServersPathData : public engine::DataAsset {
public:
    bool isProduction = false;
    std::string BundleUploadEndpoint;
    std::string BundleClearEndpoint;
    std::string BundleDownload;
    std::string ImagesCDN;
    /// The GraphQL endpoint.
    std::string API;
    /// The base of the push channels' addresses.
    std::string WebSockets;
    /// A player's id is appended to it.
    std::string WebDebug;
    FIELDS(isProduction, BundleUploadEndpoint, BundleClearEndpoint, BundleDownload, ImagesCDN, API, WebSockets,
           WebDebug)

    void OnLoaded() override;
};

/// Chooses the deployment that the game talks to.
class ServersPath : public engine::DataAsset {
public:
    std::shared_ptr<Scripts::ServersPathData> ServersPathData;
    FIELDS(ServersPathData)
};

/// Holds the server addresses from the first scene on. A later instance replaces an earlier one.
class ServerSelector : public engine::Component {
public:
    std::shared_ptr<Scripts::ServersPath> ServersPath;
    FIELDS(ServersPath)

    static engine::Ref<ServerSelector> Instance() { return *instance; }
    static const ServersPathData& Servers() { return *Instance()->ServersPath->ServersPathData; }
    static std::string BundleDownload();

protected:
    void Awake() override;

private:
    static inline engine::PerRun<engine::Ref<ServerSelector>> instance;
};

}  // namespace Scripts
