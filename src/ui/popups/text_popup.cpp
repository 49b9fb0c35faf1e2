/*
 * Shows a notice and carries text settings between labels. WritePreset stores a label's settings
 * under a name, and ApplyPreset finds that name and writes them onto a label.
 */
#include "ui/popups/text_popup.h"

#include "core/logging/logger.h"

namespace Scripts {

REGISTER_CLASS(Text_Popup);

void Text_Popup::FontPreset::Apply(Label& label) const {
    label.size = fontSize;
    label.letterSpacing = characterSpacing;
    label.wordSpacing = wordSpaceing;
    label.lineSpacing = lineSpacing;
    label.paragraphSpacing = paragraphSpacing;
    label.wrap = enableWordWrapping;
}

Ref<Text_Popup> Text_Popup::Initialize(Callback onHideComplete) {
    return CreateWithCallback<Text_Popup>(std::move(onHideComplete));
}

void Text_Popup::Awake() {
    exitBtn->onClick.Add(this, &Popup::Hide);
    pointer = node->Get<ItemPointer>();
}

void Text_Popup::ApplyPreset(std::string_view name, const Ref<Label>& label) const {
    // The first match wins. WritePreset appends, so writing an existing name again leaves the
    // older preset in force.
    const auto preset = std::ranges::find(presets, name, &FontPreset::name);
    if (preset == presets.end()) return Logger::LogError(fmt::format("There is no font preset {}", name));
    preset->Apply(*label);
}

void Text_Popup::WritePreset(std::string name, const Ref<Label>& label) {
    // The order is that of FontPreset's fields; two swapped floats would still compile.
    presets.push_back({std::move(name), label->size, label->letterSpacing, label->wordSpacing, label->lineSpacing,
                       label->paragraphSpacing, label->wrap});
}

}  // namespace Scripts
