#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

struct SheetChoice {
    enum class Style { Row, Primary, Dismiss };

    /// The name of its node, by which a play-through taps it.
    std::string name;
    std::string label;
    Style style = Style::Row;
    std::function<void()> onChosen;
};

/// A plain panel over the whole game, standing in for a dialog of the system or of an outside service.
struct Sheet {
    /// The name of its root node.
    std::string name;
    std::string title;
    std::string message;
    std::vector<SheetChoice> choices;
    /// Tells the player that no real account, post or money is involved.
    bool isSandbox = true;
};

class SheetPresenter {
public:
    virtual ~SheetPresenter() = default;

    /// The game loses the focus until a choice is made, and has it back before that choice's callback runs. A sheet
    /// asked for while another is up waits its turn.
    virtual void Show(Sheet sheet) = 0;
};

}  // namespace platform
