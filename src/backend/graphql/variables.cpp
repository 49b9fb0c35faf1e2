/*
 * Keeps the argument of a call as text, and hands it to the Query setter that fits its form.
 */
#include "backend/graphql/variables.h"

#include "backend/graphql/query.h"

namespace Scripts {

Variables::Variables(std::initializer_list<Member> members) : form(Form::Json) {
    for (const auto& [name, json] : members) text += (text.empty() ? "" : ",") + ToJson(name) + ":" + json;
    text = "{" + text + "}";
}

Variables Variables::FromText(std::string members) {
    Variables variables;
    variables.form = Form::Text;
    variables.text = std::move(members);
    return variables;
}

// The default form matches neither test, so the definition keeps its arguments and is not composed
// again.
void Variables::WriteInto(Query& definition) const {
    if (form == Form::Json) definition.SetArgsFromJson(text);
    if (form == Form::Text) definition.SetArgs(text);
}

}  // namespace Scripts
