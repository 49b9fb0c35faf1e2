#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/scene/node.h"
#include "platform/debug_panel.h"

namespace platform {

/// Shows the panel from the templates under system/debug/. F1 opens and closes it.
class CanvasDebugPanel final : public DebugPanel {
public:
    void Initialize() override;
    void Hide() override;
    void AddAction(std::string category, std::string name, std::function<void()> action) override;
    void AddNumber(std::string category, std::string name, std::function<int()> get,
                   std::function<void(int)> set) override;
    void AddInfo(std::string category, std::string title, std::string value) override;

private:
    struct Row {
        std::string name;
        std::string templateName;
        std::function<void(const engine::Ref<engine::Node>&)> fill;
    };

    struct Category {
        std::string title;
        std::vector<Row> rows;
    };

    static void Add(std::vector<Category>& categories, std::string title, Row row);
    void Show();
    void List(const std::vector<Category>& categories) const;

    std::vector<Category> information;
    std::vector<Category> options;
    /// An action may have changed the numbers on show.
    engine::Event<> afterAction;
    engine::Ref<engine::Node> shown;
    bool isInitialized = false;
};

}  // namespace platform
