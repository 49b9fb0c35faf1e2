/*
 * Filters what is typed into a name field and tracks its text selection. A companion component
 * attaches the filter and holds a focus lock while enabled.
 */
#include "ui/controls/username_input.h"

#include "backend/request_manager.h"

namespace Scripts {

REGISTER_CLASS(UsernameInputValidator);
REGISTER_CLASS(UsernameInputInitializer);

void UsernameInputValidator::Init(const Ref<TextField>& inputField) {
    InputField = inputField;
    InputField->validator.Set(this, &UsernameInputValidator::Validate);
    InputField->onTextSelection.Add(this, &UsernameInputValidator::OnSelection);
    InputField->onEndTextSelection.Add(this, &UsernameInputValidator::OnSelection);
}

char32_t UsernameInputValidator::Validate(std::u32string& text, int /*pos*/, char32_t ch) const {
    // Reading the symbols as unsigned keeps bytes above 127 from turning negative in the
    // comparison.
    if (std::ranges::none_of(availableSymbols, [ch](unsigned char symbol) { return symbol == ch; })) return 0;
    // With a limit of 20, a character is accepted at length 19. At 20 or more it is refused, and
    // the text is cut back to 20.
    if (std::ssize(text) < maxLength) return ch;
    text.resize(maxLength);
    return 0;
}

void UsernameInputValidator::OnSelection(int start, int end) {
    m_startSelectIndex = start;
    m_endSelectIndex = end;
}

void UsernameInputInitializer::OnEnable() { focusLock = RequestManager::RefreshFocusLockers->Hold(ClassName()); }

}  // namespace Scripts
