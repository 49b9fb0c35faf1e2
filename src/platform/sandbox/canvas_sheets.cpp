/*
 * Shows sheets one at a time and queues those that arrive meanwhile. Show builds a sheet at once
 * only if none is waiting or on screen. A click goes to Choose, which takes the sheet down and
 * leaves the rest to the mailbox: the callback runs, the sheet leaves the queue and the next one
 * is built.
 */
#include "platform/sandbox/canvas_sheets.h"

#include "engine/base/log.h"
#include "engine/canvas/label.h"
#include "engine/controls/button.h"
#include "engine/data/library.h"
#include "engine/runtime.h"
#include "engine/scene/scene.h"
#include "platform/mailbox.h"
#include "platform/services.h"

namespace platform {
namespace {

const char* ChoiceTemplate(SheetChoice::Style style) {
    if (style == SheetChoice::Style::Primary) return "system/SheetPrimary";
    return style == SheetChoice::Style::Dismiss ? "system/SheetDismiss" : "system/SheetRow";
}

void WriteSheetLine(const engine::Ref<engine::Node>& line, const std::string& text) {
    line->Get<engine::Label>()->SetText(engine::LiteralText(text));
    // A line without text is switched off, so a sheet with no message shows no empty line.
    line->SetActive(!text.empty());
}

}  // namespace

void CanvasSheets::Show(Sheet sheet) {
    queue.push_back(std::move(sheet));
    // A size of 1 means that the queue was empty before this call.
    if (queue.size() == 1) Build(queue.front());
}

void CanvasSheets::Build(const Sheet& sheet) {
    shown = engine::Instantiate(engine::LoadTemplate("system/Sheet"));
    shown->name = sheet.name;
    engine::KeepAcrossScenes(shown);

    const auto panel = shown->Find("Panel");
    panel->Find("SandboxNote")->SetActive(sheet.isSandbox);
    WriteSheetLine(panel->Find("Title"), sheet.title);
    WriteSheetLine(panel->Find("Message"), sheet.message);
    for (const auto& choice : sheet.choices) {
        const auto row = engine::Instantiate(engine::LoadTemplate(ChoiceTemplate(choice.style)), panel);
        row->name = choice.name;
        WriteSheetLine(row->Find("Text"), choice.label);
        row->Get<engine::Button>()->onClick.Add(row, [this, onChosen = choice.onChosen] { Choose(onChosen); });
    }
    engine::Runtime::Current().SetCovered(true);
}

void CanvasSheets::Choose(std::function<void()> onChosen) {
    shown->SetActive(false);
    engine::Destroy(shown);
    Current().mailbox->Post([this, onChosen = std::move(onChosen)] {
        engine::Runtime::Current().SetCovered(false);
        if (onChosen) engine::RunLogged(onChosen);
        // The finished sheet must stay queued while its callback runs. If the callback shows
        // another sheet, the size becomes 2 and Show only queues it. With the pop first, Show
        // would build that sheet and the next line would build it again.
        queue.pop_front();
        if (!queue.empty()) Build(queue.front());
    });
}

}  // namespace platform
