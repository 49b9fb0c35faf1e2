#pragma once

#include <deque>

#include "engine/scene/node.h"
#include "platform/sheet.h"

namespace platform {

/// Shows sheets from the templates under system/, above everything that the game draws.
class CanvasSheets final : public SheetPresenter {
public:
    void Show(Sheet sheet) override;

private:
    void Build(const Sheet& sheet);
    void Choose(std::function<void()> onChosen);

    /// The first is the one on screen.
    std::deque<Sheet> queue;
    engine::Ref<engine::Node> shown;
};

}  // namespace platform
