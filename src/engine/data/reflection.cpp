/*
 * Keeps the table of classes that YAML can name, and does the parts of reading and copying that
 * need no templates. Registration fills the table through AddClass; afterwards FindClass and
 * ClassOf look classes up by name, and the ClassInfo they give yields an object's fields.
 * ReadFields matches a map's keys to such fields and calls their readers, while CopyFields walks
 * two field lists in step.
 */
#include "engine/data/reflection.h"

#include <charconv>

#include "engine/data/library.h"

namespace engine {

namespace {
// The local static is built on the first call, so classes that register during static
// initialisation find the map ready, whatever order the source files run in.
std::map<std::string, ClassInfo, std::less<>>& RegisteredClasses() {
    static std::map<std::string, ClassInfo, std::less<>> classes;
    return classes;
}

Color ParseHexColor(const Value& value) {
    const auto digits = std::string_view(value.Text()).substr(1);
    std::uint32_t bits = 0;
    const auto* end = std::from_chars(digits.data(), digits.data() + digits.size(), bits, 16).ptr;
    if ((digits.size() != 6 && digits.size() != 8) || end != digits.data() + digits.size()) {
        value.Fail("expected \"#RRGGBB\" or \"#RRGGBBAA\"");
    }
    // Six digits carry no alpha, so they move up a byte and get an opaque one: #FF8000 becomes
    // FF8000FF, which reads from the top byte down as 1, 0.502, 0, 1.
    if (digits.size() == 6) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}
}  // namespace

std::string_view detail::PopFieldName(std::string_view& names) {
    const auto name = names.substr(0, names.find_first_of(", "));
    // Drops the separators along with the name: "at, size" gives "at" and leaves "size". After the
    // last name the search finds nothing, and the minimum turns npos into the whole length.
    names.remove_prefix(std::min(names.size(), names.find_first_not_of(", ", name.size())));
    return name;
}

void detail::AddClass(const ClassInfo& info) {
    const auto& name = ClassNameOf(*info.type);
    const auto [entry, isNew] = RegisteredClasses().emplace(name, info);
    // The same class may register again without effect; a different class under a taken name
    // throws.
    if (!isNew && *entry->second.type != *info.type) throw std::logic_error("Two classes are named " + name);
}

const ClassInfo* FindClass(std::string_view name) {
    const auto found = RegisteredClasses().find(name);
    return found == RegisteredClasses().end() ? nullptr : &found->second;
}

const ClassInfo& ClassOf(const Object& object) {
    const auto* info = FindClass(object.ClassName());
    if (!info) throw std::logic_error(object.ClassName() + " has no REGISTER_CLASS");
    return *info;
}

void ReadFields(const Value& map, const std::vector<Field>& fields, const Reader& reader) {
    for (const auto& member : map.Members()) {
        const auto field = std::ranges::find(fields, member.Key(), &Field::name);
        if (field == fields.end()) {
            std::string known;
            for (const auto& each : fields) known.append(" ").append(each.name);
            member.Fail(fmt::format("unknown key '{}'; there are:{}", member.Key(), known));
        }
        field->type->read(member, field->member, reader);
    }
}

void CopyFields(Object& from, Object& to, const CloneMap& clones) {
    const auto& info = ClassOf(from);
    const auto sources = info.fields(from);
    const auto targets = info.fields(to);
    // Both lists come from one function, so equal indexes mean the same member. That holds only if
    // both objects are of the same class.
    for (std::size_t i = 0; i < sources.size(); ++i)
        sources[i].type->copy(sources[i].member, targets[i].member, clones);
}

Color detail::ReadColor(const Value& value) {
    if (value.IsList()) {
        // Starting from ones makes a list of three opaque: [1, 0, 0] gets alpha 1.
        Vec4 channels(1);
        ReadFloats(value, &channels.x, 4);
        return {channels.x, channels.y, channels.z, channels.w};
    }
    return value.Text().starts_with('#') ? ParseHexColor(value) : ReadColor(FindStyle("colors", value));
}

void detail::ReadFloats(const Value& value, float* floats, int count) {
    if (value.IsScalar()) {
        std::fill_n(floats, count, static_cast<float>(value.Number()));
        return;
    }
    const auto& items = value.Items();
    // A list shorter than `count` leaves the remaining floats as the caller set them.
    if (items.size() < 2 || std::ssize(items) > count) value.Fail(fmt::format("expected {} numbers", count));
    for (const auto& item : items) *floats++ = static_cast<float>(item.Number());
}

}  // namespace engine
