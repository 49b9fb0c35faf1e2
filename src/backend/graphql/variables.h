#pragma once

#include <initializer_list>
#include <string>

#include "core/json/json.h"

namespace Scripts {

struct Query;

/// What a call sends as its single argument `data`: `{{"type", "spin"}, {"count", 2}}`. Members keep their order.
class Variables {
public:
    struct Member {
        /// Texts are escaped, and enums are written bare.
        template <class T>
        Member(std::string name, const T& value) : name(std::move(name)), json(ToJson(value, EnumStyle::Bare)) {}
        Member(std::string name, const Variables& nested) : name(std::move(name)), json(nested.text) {}

        std::string name;
        std::string json;
    };

    /// No argument at all.
    Variables() = default;
    Variables(std::initializer_list<Member> members);

    /// Members that the caller has written in GraphQL, and escaped.
    static Variables FromText(std::string members);

    void WriteInto(Query& definition) const;

private:
    enum class Form { None, Json, Text };

    Form form = Form::None;
    std::string text;
};

}  // namespace Scripts
