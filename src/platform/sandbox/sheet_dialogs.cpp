/*
 * Turns the system dialog and the share sheet into sheets of the current services' presenter, so
 * both wait their turn behind a sheet that is already up. Nothing is kept here between calls; the
 * choices carry their callbacks with them.
 */
#include "platform/sandbox/sheet_dialogs.h"

#include "platform/clipboard.h"
#include "platform/services.h"
#include "platform/sheet.h"

namespace platform {

void SheetSystemDialog::Show(std::string title, std::string message, DialogButton positive, DialogButton negative) {
    using Style = SheetChoice::Style;
    // isSandbox is true by default and would tell the player that nothing real is involved, so it
    // is switched off here.
    Current().sheets->Show({.name = "System_Dialog",
                            .title = std::move(title),
                            .message = std::move(message),
                            .choices = {{"Positive", positive.label, Style::Primary, positive.onClick},
                                        {"Negative", negative.label, Style::Dismiss, negative.onClick}},
                            .isSandbox = false});
}

void ClipboardShareSheet::Share(std::string text, std::string chooserTitle) {
    using Style = SheetChoice::Style;
    // Holds its own copy of the text, because the original is moved into the sheet's message below
    // and the tap may come after this method has returned.
    const auto copy = [text] { Current().clipboard->SetText(text); };
    Current().sheets->Show(
        {.name = "Share_Sheet",
         .title = std::move(chooserTitle),
         .message = std::move(text),
         .choices = {{"Copy", "Copy to clipboard", Style::Primary, copy}, {"Cancel", "Cancel", Style::Dismiss}}});
}

}  // namespace platform
