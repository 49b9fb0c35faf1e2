/*
 * Converts YAML text into a tree of Values that remember their file and line, and reads typed
 * content out of it. Parse lets yaml-cpp build its nodes, and YamlConverter then copies them
 * recursively. The accessors check the kind first and report through Fail, so wrong content
 * surfaces as a LoadError with its position. Merge and MergeMember call each other to lay one tree
 * over another.
 */
#include "engine/data/value.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <charconv>
#include <fstream>
#include <sstream>

namespace engine {

class YamlConverter {
public:
    static Value Convert(const YAML::Node& node, const std::shared_ptr<const std::string>& file, int depth) {
        Value value;
        value.file = file;
        // yaml-cpp counts lines from zero.
        value.line = node.Mark().line + 1;
        if (depth > kMaxDepth) value.Fail("nested too deeply");
        if (node.IsScalar()) {
            value.kind = Value::Kind::Scalar;
            value.text = node.Scalar();
        } else if (node.IsSequence()) {
            value.kind = Value::Kind::List;
            for (const auto& item : node) value.children.push_back(Convert(item, file, depth + 1));
        } else if (node.IsMap()) {
            value.kind = Value::Kind::Map;
            for (const auto& entry : node) {
                auto member = Convert(entry.second, file, depth + 1);
                member.key = entry.first.Scalar();
                // A member reports the line of its key, which may stand above its value.
                member.line = entry.first.Mark().line + 1;
                if (value.Find(member.key)) member.Fail(fmt::format("'{}' is given twice", member.key));
                value.children.push_back(std::move(member));
            }
        }
        return value;
    }

private:
    // An alias can make a document contain itself.
    static constexpr int kMaxDepth = 64;
};

namespace {
// The number must take up the whole text: "12px" stops early and fails, as does "1.5" when a whole
// number is wanted. Leading spaces, a plus sign and numbers too large for the type fail too.
template <class Number>
Number ParseWholeScalar(const Value& value, std::string_view expected) {
    const auto& text = value.Text();
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) {
        value.Fail(fmt::format("expected {}, found '{}'", expected, text));
    }
    return number;
}
}  // namespace

Value Value::Parse(const std::string& text, const std::string& fileName) {
    try {
        // A LoadError from Convert is no YAML::Exception, so it passes the handler with its own
        // position.
        return YamlConverter::Convert(YAML::Load(text), std::make_shared<const std::string>(fileName), 0);
    } catch (const YAML::Exception& error) {
        throw LoadError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
}

Value Value::ReadFile(const std::filesystem::path& path, const std::string& displayName) {
    const std::ifstream stream(path);
    if (!stream) throw LoadError(displayName + ": no such file");
    std::ostringstream text;
    text << stream.rdbuf();
    return Parse(text.str(), displayName);
}

const std::string& Value::Text() const {
    if (!IsScalar()) Fail("expected a single value");
    return text;
}

double Value::Number() const { return ParseWholeScalar<double>(*this, "a number"); }

std::int64_t Value::Integer() const { return ParseWholeScalar<std::int64_t>(*this, "a whole number"); }

bool Value::Bool() const {
    // Text() comes first because it throws for anything but a scalar; after that `text` can be
    // used directly. Other spellings such as "yes" or "True" fail.
    if (Text() != "true" && text != "false") Fail(fmt::format("expected true or false, found '{}'", text));
    return text == "true";
}

const std::vector<Value>& Value::Items() const {
    // Null passes as an empty list, so a key with nothing after it is no error.
    if (!IsList() && !IsNull()) Fail("expected a list");
    return children;
}

const std::vector<Value>& Value::Members() const {
    if (!IsMap() && !IsNull()) Fail("expected a map");
    return children;
}

const Value* Value::Find(std::string_view name) const {
    // Members() throws for scalars and lists, while null simply finds nothing. The pointer is
    // valid until the children change.
    const auto found = std::ranges::find(Members(), name, &Value::key);
    return found == children.end() ? nullptr : &*found;
}

const Value& Value::At(std::string_view name) const {
    const auto* member = Find(name);
    if (!member) Fail(fmt::format("'{}' is missing", name));
    return *member;
}

Value Value::KeyAsValue() const {
    Value scalar;
    scalar.kind = Kind::Scalar;
    scalar.text = key;
    scalar.file = file;
    scalar.line = line;
    return scalar;
}

void Value::Fail(std::string_view problem) const {
    // A Value that was not parsed from a file has no name to show, hence the question mark.
    throw LoadError(fmt::format("{}:{}: {}", file ? *file : "?", line, problem));
}

void Value::Merge(const Value& other) {
    // {a: 1, b: 2} overlaid with {b: 3, c: 4} gives {a: 1, b: 3, c: 4}; known keys keep their
    // place and new ones go to the end. A null laid over a map replaces it whole.
    if (IsMap() && other.IsMap()) {
        for (const auto& member : other.children) MergeMember(member);
        return;
    }
    // The assignment overwrites the key as well, and this value must stay findable under its own.
    auto ownKey = std::move(key);
    *this = other;
    key = std::move(ownKey);
}

void Value::MergeMember(const Value& member) {
    if (const auto* existing = Find(member.key)) return const_cast<Value*>(existing)->Merge(member);
    // A null value becomes a map with its first member. A scalar or list never gets here, since
    // Find throws.
    kind = Kind::Map;
    children.push_back(member);
}

void Value::Erase(std::string_view name) {
    std::erase_if(children, [&](const Value& member) { return member.key == name; });
}

}  // namespace engine
