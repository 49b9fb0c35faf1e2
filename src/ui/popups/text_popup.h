#pragma once

#include "ui/controls/item_pointer.h"
#include "ui/popups/popup.h"

namespace Scripts {

/// A notice. Callers fill the labels "HeaderText" and "ContentText" of `pointer`.
class Text_Popup : public Popup {
public:
    /// A named way of setting a text. Spacings are fractions of the size.
    struct FontPreset {
        std::string name;
        float fontSize = 42;
        float characterSpacing = 0;
        float wordSpaceing = 0;
        float lineSpacing = 1.2f;
        float paragraphSpacing = 0;
        bool enableWordWrapping = true;
        FIELDS(name, fontSize, characterSpacing, wordSpaceing, lineSpacing, paragraphSpacing, enableWordWrapping)

        void Apply(Label& label) const;
    };

    Ref<Button> exitBtn;
    std::vector<FontPreset> presets;
    FIELDS_AFTER(Popup, exitBtn, presets)

    Ref<ItemPointer> pointer;

    static Ref<Text_Popup> Initialize(Callback onHideComplete = {});

    /// An unknown name is logged and leaves the label as it is.
    void ApplyPreset(std::string_view name, const Ref<Label>& label) const;
    /// Keeps the label's present settings as a preset.
    void WritePreset(std::string name, const Ref<Label>& label);

protected:
    void Awake() override;
};

}  // namespace Scripts
