#pragma once

#include "engine/base/log.h"
#include "engine/base/per_run.h"

/// The library's logging calls. They discard their arguments: whatever reached the engine's log as an error would come
/// back as a telemetry event of its own.
namespace Quillfen::Core::Debug {

void Assert(const auto&...) {}
void AssertFormat(const auto&...) {}
void Break(const auto&...) {}
void DebugBreak(const auto&...) {}
void ClearDeveloperConsole(const auto&...) {}
void DrawLine(const auto&...) {}
void DrawRay(const auto&...) {}
void Log(const auto&...) {}
void LogFormat(const auto&...) {}
void LogAssertion(const auto&...) {}
void LogAssertionFormat(const auto&...) {}
void LogError(const auto&...) {}
void LogErrorFormat(const auto&...) {}
void LogException(const auto&...) {}
void LogWarning(const auto&...) {}
void LogWarningFormat(const auto&...) {}

namespace logger = engine::Log;

inline engine::PerRun<bool> developerConsoleVisible;

#ifdef NDEBUG
inline constexpr bool isDebugBuild = false;
#else
inline constexpr bool isDebugBuild = true;
#endif

}  // namespace Quillfen::Core::Debug
