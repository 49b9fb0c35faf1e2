#include "core/logging/logger.h"

#include "core/logging/logger_settings.h"

namespace Scripts {
namespace {

// Every channel of a tag's colour has its top bit set, so that it reads on a dark console.
constexpr std::uint32_t kMinLightColor = 0x808080;

std::uint32_t TagColor(std::string_view tag) {
    return (static_cast<std::uint32_t>(std::hash<std::string_view>()(tag)) & 0xFFFFFF) | kMinLightColor;
}

/// "core/assets/asset_manager.cpp": the same on every machine, wherever the game was built.
std::string_view SourcePath(std::string_view file) {
    std::size_t start = 0;
    for (const std::string_view root : {"/src/", "/tests/", "/tools/"}) {
        if (const auto at = file.rfind(root); at != std::string_view::npos) start = std::max(start, at + root.size());
    }
    return file.substr(start);
}

std::string NamespaceOf(std::string_view sourcePath) {
    auto folder = std::filesystem::path(sourcePath).parent_path().string();
    std::ranges::replace(folder, '/', '.');
    return folder;
}

/// The qualified name alone. For a lambda it is that of the function around it.
std::string QualifiedName(std::string_view signature) {
    constexpr std::string_view kUnnamedScope = "(anonymous namespace)::";
    std::string name;
    for (int templateDepth = 0; !signature.empty(); signature.remove_prefix(1)) {
        if (signature.starts_with(kUnnamedScope)) signature.remove_prefix(kUnnamedScope.size());
        const char next = signature.front();
        if (next == '<' || next == '>') {
            templateDepth += next == '<' ? 1 : -1;
        } else if (templateDepth == 0) {
            if (next == '(') break;
            next == ' ' || next == '&' || next == '*' ? name.clear() : name.push_back(next);
        }
    }
    return name;
}

/// A caller as its signature names it. A free function has no class; the game's own are in Scripts.
struct CallerName {
    std::string scope;
    std::string className;
    std::string method;

    explicit CallerName(std::string_view signature) : scope(QualifiedName(signature)) {
        const auto takeLast = [this] {
            const auto at = scope.rfind("::");
            if (at == std::string::npos) return std::exchange(scope, {});
            return std::exchange(scope, scope.substr(0, at)).substr(at + 2);
        };
        method = takeLast();
        className = takeLast();
        if (className == "Scripts" && scope.empty()) std::swap(className, scope);
    }

    bool IsClassWithoutNamespace() const { return !className.empty() && scope.empty(); }
    /// A free function or a class outside every namespace has no namespace that a setting could name.
    bool HasNamespace() const { return !className.empty() && !scope.empty(); }
};

enum class Member { Named, Unnamed };

void LogInternal(std::string_view message, LogType type, const Logger::Caller& caller, Member member) {
    const CallerName name(caller.function_name());
    const auto source = SourcePath(caller.file_name());
    // Only a class's namespace is filtered: a free function, or a class outside every namespace, always passes.
    if (name.HasNamespace() && !LoggerSettings::Admits(NamespaceOf(source), type)) return;
    const auto memberName = member == Member::Named ? std::string_view(name.method) : std::string_view();
    const auto tag = Logger::FormatType(caller.function_name(), memberName);
    const auto shortName = name.method.empty()      ? std::string_view()
                           : name.className.empty() ? std::string_view("NoType")
                                                    : std::string_view(name.className);
    const auto text = message.empty() ? fmt::format("({}) {}", shortName, memberName) : std::string(message);
    engine::Log::Write(type, fmt::format("[<b><color=#{:06X}>{}</color></b>] : {}", TagColor(tag), tag, text),
                       fmt::format("{}:{}", source, caller.line()));
}

}  // namespace

REGISTER_CLASS(Logger);

void Logger::Log(std::string_view message, Caller caller) { LogInternal(message, LogType::Log, caller, Member::Named); }

void Logger::LogWarning(std::string_view message, Caller caller) {
    LogInternal(message, LogType::Warning, caller, Member::Named);
}

void Logger::LogError(std::string_view message, Caller caller) {
    LogInternal(message, LogType::Error, caller, Member::Named);
}

void Logger::LogException(std::string_view message, Caller caller) {
    LogInternal(message, LogType::Exception, caller, Member::Named);
}

void Logger::LogException(const std::exception_ptr& failure, Caller caller) {
    if (!IsCancellation(failure)) LogException(Describe(failure), caller);
}

void Logger::ScreenLog(std::string_view message, bool /*newLine*/, LogType logType, Caller caller) {
    LogInternal(message, logType, caller, Member::Unnamed);
}

void Logger::ScreenLogError(std::string_view message, bool /*newLine*/, Caller caller) {
    ScreenLog(message, false, LogType::Error, caller);
}

std::string Logger::FormatType(std::string_view signature, std::string_view memberName) {
    const CallerName name(signature);
    if (name.method.empty()) return std::string(memberName);
    if (name.IsClassWithoutNamespace()) {
        return (memberName.empty() ? std::string("NoAnyName") : "MissFN_" + std::string(memberName)) + "." +
               name.method;
    }
    return (name.className.empty() ? "NoType" : name.className) + "." + name.method;
}

}  // namespace Scripts
