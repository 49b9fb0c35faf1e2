/*
 * Holds the text as UTF-32, so that the limit and Backspace count whole code points, and converts
 * to UTF-8 for callers and the label. Typing, deleting and SetText all end in Change, which drops
 * the selection and raises onValueChanged only for different text. Input arrives whether or not
 * the field has focus, so the handlers check that themselves. LateUpdate handles clicks elsewhere
 * and places the caret and highlight.
 */
#include "engine/controls/text_field.h"

#include <boost/locale/encoding_utf.hpp>

#include "engine/base/time.h"
#include "engine/canvas/label.h"
#include "engine/canvas/raycast.h"
#include "engine/data/reflection.h"
#include "engine/input/input.h"

namespace engine {

REGISTER_CLASS(TextField);

using boost::locale::conv::utf_to_utf;

void TextField::Awake() {
    Input::OnText().Add(this, &TextField::Type);
    Input::OnKey().Add(this, &TextField::HandleKey);
}

std::string TextField::Text() const { return utf_to_utf<char>(characters); }

void TextField::SetText(const std::string& text) { Change(utf_to_utf<char32_t>(text)); }

void TextField::Activate() { isFocused ? Select(false) : Focus(); }

void TextField::Focus() {
    isFocused = true;
    lastEditTime = Time::RealNow();
    Select(!characters.empty());
}

void TextField::Unfocus() {
    Select(false);
    // The flag is cleared before the event, so a handler that unfocuses again doesn't raise it
    // twice.
    if (std::exchange(isFocused, false)) onEndEdit(Text());
}

void TextField::OnDisable() {
    Control::OnDisable();
    Unfocus();
}

void TextField::Select(bool all) {
    if (std::exchange(isAllSelected, all) == all) return;
    const int end = static_cast<int>(characters.size());
    all ? onTextSelection(0, end) : onEndTextSelection(end, end);
}

void TextField::Type(const std::string& utf8) {
    if (!isFocused || !IsInteractable()) return;
    for (const char32_t typed : utf_to_utf<char32_t>(utf8)) {
        if (typed < U' ') continue;
        // The validator works on a copy, already empty if typing replaces a selection. Its changes
        // to that copy are kept even when it refuses the character.
        auto edited = isAllSelected ? std::u32string() : characters;
        const char32_t accepted = validator ? validator(edited, static_cast<int>(edited.size()), typed) : typed;
        // Without this, a refused character would wipe the selected text.
        if (accepted == 0 && isAllSelected) continue;
        if (accepted != 0 && (characterLimit == 0 || std::ssize(edited) < characterLimit)) edited += accepted;
        // Ends the selection, so the next character of the same input is appended: typing "xy"
        // over a selected "abc" gives "xy".
        Change(std::move(edited));
    }
}

void TextField::HandleKey(Key key) {
    if (!isFocused) return;
    if (key == Key::Backspace && !characters.empty()) {
        Change(characters.substr(0, isAllSelected ? 0 : characters.size() - 1));
    }
    if (key == Key::Enter || key == Key::Escape) Unfocus();
    // Comes after Unfocus, so onEndEdit is raised before onSubmit.
    if (key == Key::Enter) onSubmit(Text());
}

void TextField::Change(std::u32string newCharacters) {
    // Must precede the new text, because the event reports the end of the old one.
    Select(false);
    lastEditTime = Time::RealNow();
    if (newCharacters == characters) return;
    characters = std::move(newCharacters);
    label->SetText(LiteralText(Text()));
    onValueChanged(Text());
}

void TextField::LateUpdate() {
    if (isFocused && Input::WasPointerPressed()) {
        const auto hit = Raycast(Input::PointerPosition());
        if (!hit || !hit->IsWithin(*node)) Unfocus();
    }
    if (placeholder) placeholder->SetActive(characters.empty() && !isFocused);
    // Shown for the first half of each second since the last edit, so the caret is visible right
    // after typing.
    if (caret) caret->SetActive(isFocused && !isAllSelected && std::fmod(Time::RealNow() - lastEditTime, 1.0) < 0.5);
    if (highlight) highlight->SetActive(isAllSelected);
    if (!isFocused) return;

    const auto box = label->node->LocalRect();
    const float width = std::min(label->PreferredSize().x, box.size.x);
    // The text's left edge: text of 80 in a box of 200, centred, starts 60 in, and the caret
    // stands at 140. Text wider than the box counts as filling it.
    const float left = label->node->LocalPosition().x + box.min.x + (box.size.x - width) * textAlignment;
    if (caret) caret->SetLocalPosition({left + width, caret->LocalPosition().y, 0});
    if (highlight) {
        highlight->SetSize({width, highlight->Size().y});
        highlight->SetLocalPosition({left + width * highlight->Pivot().x, highlight->LocalPosition().y, 0});
    }
}

}  // namespace engine
