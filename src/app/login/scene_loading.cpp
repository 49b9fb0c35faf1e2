#include "app/login/focus_refresh.h"
#include "app/login/relogin.h"
#include "backend/core_connections.h"
#include "backend/facebook/facebook_manager.h"
#include "backend/hooks.h"
#include "backend/login/firebase_manager.h"
#include "core/analytics/analytics_collector.h"
#include "core/hooks.h"
#include "core/logging/logger.h"
#include "ui/audio/sound_manager.h"
#include "ui/popups/lost_connection_popup.h"

namespace Scripts {

/// The first scene, at every start and after every relogin: starts what must run before anybody logs in.
class SceneLoading : public Component {
public:
    /// How long the splash stays up at least, once analytics have started.
    float minimumSeconds = 0.5F;
    FIELDS(minimumSeconds)

protected:
    void Awake() override {
        Time::SetTargetFrameRate(60);
        ConnectCoreToBackend();
        CoreHooks::Get().Continuation.Set(nullptr, LostConnection_Popup::Ask);
        BackendHooks::Get().Relogin.Set(nullptr, Relogin);
        BackendHooks::Get().OnApplicationFocus.Set(nullptr, OnGameFocusChanged);
    }

    void Start() override { StartUp(); }

private:
    Task<> StartUp() {
        co_await WaitFrames(3);
        const auto pushSetUp = InitPushMessaging();
        SoundManager::Instance().PreloadAll();
        InitAnalytics();
        // An analytics provider does this too, but the login must not depend on it.
        FacebookManager::Instance().Init();
        co_await WhenAll({pushSetUp, DelayRealtime(minimumSeconds)});
        LoadScene("Authorize");
    }

    Task<> InitPushMessaging() {
        try {
            co_await FirebaseManager::Instance().Initialize();
        } catch (const std::exception&) {
            Logger::LogException(std::current_exception());
        }
    }

    static void InitAnalytics() {
        try {
            AnalyticsCollector::Instance().Init();
        } catch (const std::exception&) {
            Logger::LogError("ANALYTICS ERROR INIT");
            Logger::LogError(Describe(std::current_exception()));
        }
    }
};

REGISTER_CLASS(SceneLoading);

}  // namespace Scripts
