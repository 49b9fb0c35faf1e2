#pragma once

#include "engine/base/event.h"
#include "engine/base/hook.h"
#include "engine/controls/control.h"
#include "engine/display/display_event.h"

namespace engine {

class Label;

/// One line of typed text. A click takes the keyboard and selects everything, so typing replaces it; a second click
/// puts the caret at the end. The text is shown literally, never as markup.
class TextField : public Control {
public:
    Ref<Label> label;
    /// Active while there is no text and no focus.
    Ref<Node> placeholder;
    /// Siblings of the label: one blinks after the text, the other lies behind selected text.
    Ref<Node> caret;
    Ref<Node> highlight;
    /// Where the label aligns its text: 0 left, 0.5 centre, 1 right.
    float textAlignment = 0.5f;
    /// 0 for no limit.
    int characterLimit = 0;
    FIELDS_AFTER(Control, label, placeholder, caret, highlight, textAlignment, characterLimit)

    /// Asked about each typed character: returns the one to insert, or 0 to refuse. It may change the text.
    Hook<char32_t(std::u32string& text, int caretPosition, char32_t typed)> validator;

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onSubmit;
    Event<const std::string&> onEndEdit;
    /// Told the start and end of a selection when it is made, and when it ends.
    Event<int, int> onTextSelection;
    Event<int, int> onEndTextSelection;

    /// UTF-8.
    std::string Text() const;
    void SetText(const std::string& text);

    bool IsFocused() const { return isFocused; }
    void Focus();
    void Unfocus();

protected:
    void Awake() override;
    void Activate() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Type(const std::string& utf8);
    void HandleKey(Key key);
    void Change(std::u32string newCharacters);
    void Select(bool all);

    std::u32string characters;
    bool isFocused = false;
    bool isAllSelected = false;
    double lastEditTime = 0;
};

}  // namespace engine
