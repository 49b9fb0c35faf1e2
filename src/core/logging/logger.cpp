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

}  // namespace

REGISTER_CLASS(Logger);

void Logger::Log(std::string_view message, Caller caller) { ScreenLog(message, LogType::Log, caller); }
void Logger::LogWarning(std::string_view message, Caller caller) { ScreenLog(message, LogType::Warning, caller); }
void Logger::LogError(std::string_view message, Caller caller) { ScreenLog(message, LogType::Error, caller); }
void Logger::LogException(std::string_view message, Caller caller) { ScreenLog(message, LogType::Exception, caller); }

void Logger::LogException(const std::exception_ptr& failure, Caller caller) {
    if (!IsCancellation(failure)) LogException(Describe(failure), caller);
}

void Logger::ScreenLog(std::string_view message, LogType type, Caller caller) {
    const auto source = SourcePath(caller.file_name());
    if (!LoggerSettings::Admits(NamespaceOf(source), type)) return;
    const auto tag = FormatType(caller.function_name());
    const auto dot = tag.find('.');
    const auto text =
        message.empty() ? fmt::format("({}) {}", tag.substr(0, dot), tag.substr(dot + 1)) : std::string(message);
    engine::Log::Write(type, fmt::format("[<b><color=#{:06X}>{}</color></b>] : {}", TagColor(tag), tag, text),
                       fmt::format("{}:{}", source, caller.line()));
}

std::string Logger::FormatType(std::string_view signature) {
    auto name = QualifiedName(signature);
    const auto takeLast = [&name] {
        const auto scope = name.rfind("::");
        if (scope == std::string::npos) return std::exchange(name, {});
        return std::exchange(name, name.substr(0, scope)).substr(scope + 2);
    };
    const auto method = takeLast();
    const auto type = takeLast();
    return (type.empty() || type == "Scripts" ? "NoType" : type) + "." + method;
}

}  // namespace Scripts
