#pragma once

#include "core/prelude.h"
#include "engine/controls/text_field.h"

namespace Scripts {

/// Keeps a player's name short and plain.
class UsernameInputValidator : public DataAsset {
public:
    int maxLength = 20;
    std::string availableSymbols = "AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz1234567890_-.";
    FIELDS(maxLength, availableSymbols)

    Ref<TextField> InputField;

    /// Takes charge of what is typed into the field.
    void Init(const Ref<TextField>& inputField);

    /// The character to insert, or 0 to refuse it. A text that is too long already is cut.
    char32_t Validate(std::u32string& text, int pos, char32_t ch) const;

    bool IsSelected() const { return m_startSelectIndex != m_endSelectIndex; }

private:
    void OnSelection(int start, int end);

    int m_startSelectIndex = 0;
    int m_endSelectIndex = 0;
};

/// Puts a validator on the text field of its node, and keeps the refresh on focus gain from disturbing the typing.
class UsernameInputInitializer : public Component {
public:
    std::shared_ptr<UsernameInputValidator> validator;
    FIELDS(validator)

protected:
    void Start() override { validator->Init(node->Get<TextField>()); }
    void OnEnable() override;
    void OnDisable() override { focusLock.Release(); }

private:
    Guard focusLock;
};

}  // namespace Scripts
