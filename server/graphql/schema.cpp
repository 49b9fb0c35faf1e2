/*
 * Reads type definitions into a map and holds documents and results against it. The constructor
 * fills the map, which is not changed afterwards. Validate walks a document from its root field
 * and refuses what the schema does not allow; Select then walks the same document along with a
 * result and copies what was selected. Types are kept as text such as "[Int!]!" and taken apart by
 * the small helpers when needed. A client's mistake is a Refusal, the server's own is a
 * logic_error.
 */
#include "server/graphql/schema.h"

#include <utility>

#include "server/graphql/lexer.h"
#include "server/support/lookup.h"
#include "server/support/refusal.h"

namespace server::graphql {
namespace {

bool IsRequired(std::string_view type) { return type.ends_with('!'); }
bool IsList(std::string_view type) { return type.starts_with('['); }
// Strips one level of list: "[Int!]!" gives "Int!", and "[[Int]]" gives "[Int]". The last bracket
// is the matching one. Call it on a list type only.
std::string_view ItemType(std::string_view list) { return list.substr(1, list.rfind(']') - 1); }

// The innermost name, whatever the nesting: "[Int!]!" gives "Int".
std::string_view NameOf(std::string_view type) {
    type.remove_prefix(type.find_first_not_of('['));
    return type.substr(0, type.find_first_of("]!"));
}

void SkipDescription(Lexer& lexer) {
    if (lexer.At(Lexer::Kind::String) || lexer.At(Lexer::Kind::BlockString)) lexer.Take();
}

std::string ParseType(Lexer& lexer) {
    std::string type;
    if (lexer.Accept("[")) {
        type = "[" + ParseType(lexer) + "]";
        lexer.Expect("]");
    } else {
        type = lexer.ExpectName();
    }
    return lexer.Accept("!") ? type + "!" : type;
}

// Unsigned and signed numbers are read apart, so that a value above the signed 64-bit range is not
// wrapped before the check. 2147483648 does not fit an Int but fits a Long; 3.0 is held as a
// floating-point number and fits neither.
template <class Integer>
bool Fits(const Json& value) {
    if (value.is_number_unsigned()) return std::in_range<Integer>(value.get<std::uint64_t>());
    return value.is_number_integer() && std::in_range<Integer>(value.get<std::int64_t>());
}

// Makes an absent member and an explicit null the same to the callers. The reference points into
// the object or to a static null, so the object must outlive it.
const Json& MemberOrNull(const Json& object, const std::string& name) {
    static const Json null;
    const auto member = object.find(name);
    return member == object.end() ? null : *member;
}

}  // namespace

Schema::Schema(std::string_view definition) {
    // These need no definition in the text. Their entries stay empty, and a type without fields
    // counts as a leaf.
    for (const char* builtIn : {"Boolean", "Float", "Int", "String"}) types[builtIn] = {};
    for (Lexer lexer(definition); !lexer.At(Lexer::Kind::End);) {
        SkipDescription(lexer);
        const auto keyword = lexer.ExpectName();
        auto& type = types[lexer.ExpectName()];
        // The entry made above is all that a scalar needs: it lets TypeNamed find the name.
        if (keyword == "scalar") continue;
        lexer.Expect("{");
        if (keyword == "enum") {
            while (!lexer.Accept("}")) type.enumerators.push_back(lexer.ExpectName());
        } else if (keyword == "type" || keyword == "input") {
            type.fields = ParseFields(lexer, "}");
        } else {
            lexer.Fail("unknown definition " + keyword);
        }
    }
}

// Serves both the body of a type, closed by "}", and an argument list, closed by ")", for which it
// calls itself.
Schema::Fields Schema::ParseFields(Lexer& lexer, std::string_view closer) {
    Fields fields;
    while (!lexer.Accept(closer)) {
        SkipDescription(lexer);
        auto& field = fields[lexer.ExpectName()];
        if (lexer.Accept("(")) field.arguments = ParseFields(lexer, ")");
        lexer.Expect(":");
        field.type = ParseType(lexer);
    }
    return fields;
}

// The names come from the schema or from the document's root type, not from a client's free text,
// so a missing one is no Refusal.
const Schema::Type& Schema::TypeNamed(std::string_view name) const {
    const auto found = types.find(name);
    if (found == types.end()) throw std::logic_error(fmt::format("the schema lacks the type {}", name));
    return found->second;
}

// A name not listed here is taken for an enum, whose values are strings. A new scalar therefore
// needs a line of its own: without enumerators no value would pass. Null is for the callers to
// settle first where the type allows it.
bool Schema::IsLeafValue(std::string_view name, const Json& value) const {
    if (name == "Int") return Fits<std::int32_t>(value);
    if (name == "Long") return Fits<std::int64_t>(value);
    if (name == "Float") return value.is_number();
    if (name == "Boolean") return value.is_boolean();
    if (name == "String") return value.is_string();
    return name == "JSON" || (value.is_string() && Contains(TypeNamed(name).enumerators, value.get<std::string>()));
}

void Schema::Validate(const Document& document) const { ValidateField(document.root, document.rootType); }

void Schema::ValidateField(const Selection& selection, std::string_view parent) const {
    const auto& siblings = TypeNamed(parent).fields;
    const auto field = siblings.find(selection.name);
    if (field == siblings.end()) Refuse(kInvalidDocument, "{} has no field {}", parent, selection.name);

    const auto name = NameOf(field->second.type);
    // Refuses both mismatches at once: a selection under a leaf, and an object without one.
    if (const bool isLeaf = TypeNamed(name).fields.empty(); isLeaf != selection.fields.empty()) {
        Refuse(kInvalidDocument, "{} {}", selection.name, isLeaf ? "has no fields to select" : "needs a selection");
    }
    for (const auto& child : selection.fields) ValidateField(child, name);
    ValidateMembers(selection.arguments, field->second.arguments, selection.name);
}

// Unknown members are refused first. The second loop goes over the declared fields rather than the
// given ones, so that a missing required argument is seen too, as a null. The path grows by a name
// at each level, such as "field.argument".
void Schema::ValidateMembers(const Json& object, const Fields& fields, const std::string& path) const {
    for (const auto& member : object.items()) {
        if (!fields.contains(member.key())) Refuse(kInvalidArgument, "{} takes no {}", path, member.key());
    }
    for (const auto& [name, field] : fields) ValidateValue(MemberOrNull(object, name), field.type, path + "." + name);
}

void Schema::ValidateValue(const Json& value, std::string_view type, const std::string& path) const {
    if (value.is_null() && !IsRequired(type)) return;
    const auto& fields = TypeNamed(NameOf(type)).fields;
    // A single value is not wrapped into a list. For "[Int!]!" the items are checked as "Int!", so
    // [1, null] is refused, under the path of the list.
    if (IsList(type) && value.is_array()) {
        for (const auto& item : value) ValidateValue(item, ItemType(type), path);
    } else if (!IsList(type) && !fields.empty() && value.is_object()) {
        ValidateMembers(value, fields, path);
    } else if (IsList(type) || !IsLeafValue(NameOf(type), value)) {
        Refuse(kInvalidArgument, "{} must be {}", path, type);
    }
}

// The document must have passed Validate against this schema: the lookups with at() here and below
// rely on each selected field being declared.
Json Schema::Select(const Document& document, const Json& result) const {
    return SelectValue(document.root, TypeNamed(document.rootType).fields.at(document.root.name).type, result);
}

Json Schema::SelectValue(const Selection& selection, std::string_view type, const Json& value) const {
    const auto require = [&](bool holds) {
        if (!holds) throw std::logic_error(fmt::format("the result for {} is not {}", selection.name, type));
    };
    if (value.is_null()) {
        // Null ends the walk, even under a selection or in place of a list, unless the type ends
        // in "!".
        require(!IsRequired(type));
        return value;
    }
    if (IsList(type)) {
        require(value.is_array());
        Json list = Json::array();
        // The same selection is applied to each item, with one level of list taken off the type.
        for (const auto& item : value) list.push_back(SelectValue(selection, ItemType(type), item));
        return list;
    }
    // In a validated document an empty selection means a leaf, which is checked and passed on
    // whole.
    if (selection.fields.empty()) {
        require(IsLeafValue(NameOf(type), value));
        return value;
    }
    require(value.is_object());
    const auto& fields = TypeNamed(NameOf(type)).fields;
    Json object = Json::object();
    for (const auto& child : selection.fields) {
        // Looked up by name but stored by key, so an alias renames the member. A member that the
        // result lacks counts as null, which fails if the type is required.
        object[child.key] = SelectValue(child, fields.at(child.name).type, MemberOrNull(value, child.name));
    }
    return object;
}

}  // namespace server::graphql
