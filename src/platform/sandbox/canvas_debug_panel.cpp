/*
 * Builds the debug panel out of rows registered beforehand. The Add... methods only store a row
 * with a closure that fills in a new node, so a row registered while the panel is open appears at
 * the next Show. F1 switches between Show and Hide, and `shown` doubles as the flag for whether
 * the panel is open. Action rows raise `afterAction`, which makes the number rows read their
 * values again.
 */
#include "platform/sandbox/canvas_debug_panel.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/canvas/label.h"
#include "engine/controls/button.h"
#include "engine/controls/text_field.h"
#include "engine/data/library.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"

namespace platform {
namespace {

using DebugRow = engine::Ref<engine::Node>;

void WriteDebugText(const DebugRow& row, std::string_view part, const std::string& text) {
    row->Find(part)->Get<engine::Label>()->SetText(engine::LiteralText(text));
}

// Returns the typed character, or 0 in place of one it turns down. A minus passes only at caret
// position 0, so "-12" can be typed from left to right but "1-2" cannot.
char32_t AcceptOnlyNumbers(std::u32string&, int caretPosition, char32_t typed) {
    return (typed >= U'0' && typed <= U'9') || (typed == U'-' && caretPosition == 0) ? typed : 0;
}

// from_chars leaves `number` alone when it fails, so an empty field, a lone "-" and a value too
// large for int all give 0.
int ReadDebugNumber(const std::string& text) {
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace

void CanvasDebugPanel::Initialize() {
    // A second subscription would run the toggle twice for one press of F1, closing the panel as
    // soon as it opened.
    if (std::exchange(isInitialized, true)) return;
    engine::Input::OnKey().Add(nullptr, [this](engine::Key key) {
        if (key == engine::Key::F1) shown ? Hide() : Show();
    });
}

void CanvasDebugPanel::Hide() {
    if (!shown) return;
    shown->SetActive(false);
    // Emptying `shown` here marks the panel as closed, so the next F1 builds a new one.
    engine::Destroy(std::exchange(shown, {}));
}

void CanvasDebugPanel::AddAction(std::string category, std::string name, std::function<void()> action) {
    const auto fill = [this, action = std::move(action)](const DebugRow& row) {
        row->Get<engine::Button>()->onClick.Add(row, [this, action] {
            // The action comes first, so the number rows read what it has changed.
            action();
            afterAction();
        });
    };
    Add(options, std::move(category), {std::move(name), "system/debug/Action", fill});
}

void CanvasDebugPanel::AddNumber(std::string category, std::string name, std::function<int()> get,
                                 std::function<void(int)> set) {
    const auto fill = [this, get = std::move(get), set = std::move(set)](const DebugRow& row) {
        const auto field = row->GetInChildren<engine::TextField>();
        const auto showValue = [field, get] { field->SetText(std::to_string(get())); };
        showValue();
        afterAction.Add(row, showValue);
        field->validator.Set(row, AcceptOnlyNumbers);
        field->onEndEdit.Add(row, [set, showValue](const std::string& text) {
            set(ReadDebugNumber(text));
            // Shows what the getter returns, not what was typed: if the setter caps values at 100,
            // typing 500 leaves 100 in the field.
            showValue();
        });
    };
    Add(options, std::move(category), {std::move(name), "system/debug/Number", fill});
}

void CanvasDebugPanel::AddInfo(std::string category, std::string title, std::string value) {
    const auto fill = [value = std::move(value)](const DebugRow& row) { WriteDebugText(row, "Value", value); };
    Add(information, std::move(category), {std::move(title), "system/debug/Info", fill});
}

void CanvasDebugPanel::Add(std::vector<Category>& categories, std::string title, Row row) {
    auto category = std::ranges::find(categories, title, &Category::title);
    // Inserting at the end keeps categories in the order of their first use. The iterator must be
    // taken from insert, since growth of the vector invalidates the old one.
    if (category == categories.end()) category = categories.insert(category, {std::move(title)});
    category->rows.push_back(std::move(row));
}

void CanvasDebugPanel::Show() {
    shown = engine::Instantiate(engine::LoadTemplate("system/debug/DebugPanel"));
    engine::KeepAcrossScenes(shown);
    shown->Find("Panel/CloseButton")->Get<engine::Button>()->onClick.Add(shown, [this] { Hide(); });
    List(information);
    List(options);
}

void CanvasDebugPanel::List(const std::vector<Category>& categories) const {
    const auto addRow = [list = shown->Find("Panel/List/Content")](const std::string& kind, const std::string& name) {
        const auto row = engine::Instantiate(engine::LoadTemplate(kind), list);
        row->name = name;
        WriteDebugText(row, "Title", name);
        return row;
    };
    for (const auto& [title, rows] : categories) {
        addRow("system/debug/Heading", title);
        // `fill` runs on a row that already has its title and only adds what is particular to its
        // kind.
        for (const auto& row : rows) row.fill(addRow(row.templateName, row.name));
    }
}

}  // namespace platform
