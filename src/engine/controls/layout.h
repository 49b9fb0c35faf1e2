#pragma once

#include "engine/scene/node.h"

namespace engine {

/// Sizes its node or places its children in every layout phase, inner layouts before outer ones.
class Layout : public Component {
public:
    virtual void Arrange() = 0;

protected:
    void OnEnable() override;
};

/// Lays out a tree at once, active or not, for code that needs the positions in this frame.
void RebuildLayout(const Ref<Node>& root);

/// Keeps its node out of the parent's layout.
class IgnoreLayout : public Component {};

/// Sizes a node to the text of its Label.
class FitToText : public Layout {
public:
    bool width = true;
    bool height = false;
    /// The widest it gets; 0 for no limit.
    float maxWidth = 0;
    FIELDS(width, height, maxWidth)

    void Arrange() override;
};

/// Places the active children by their sizes, anchoring them to its top left. Their scale is not looked at.
class LayoutGroup : public Layout {
public:
    /// Left, top, right, bottom.
    Vec4 padding{0};
    /// Where the children sit in spare room: (0, 1) is top left.
    Vec2 alignment{0.5f};
    /// Resizes the node to its children.
    bool fitWidth = false;
    bool fitHeight = false;
    FIELDS(padding, alignment, fitWidth, fitHeight)

protected:
    std::vector<Node*> Items() const;
    Vec2 InnerSize() const;
    /// Fits the node to a block of children, and returns that block's corner. Both are measured from the top left,
    /// down.
    Vec2 PlaceBlock(Vec2 blockSize);
    Vec2 AlignmentDownward() const { return {alignment.x, 1 - alignment.y}; }
    static void PlaceItem(Node& item, Vec2 corner);
};

class LinearLayout : public LayoutGroup {
public:
    float spacing = 0;
    /// Gives every child the full size across the line.
    bool stretchChildren = false;
    FIELDS_AFTER(LayoutGroup, spacing, stretchChildren)

protected:
    void ArrangeAlong(int axis);
};

class HorizontalLayout : public LinearLayout {
public:
    void Arrange() override { ArrangeAlong(0); }
};

class VerticalLayout : public LinearLayout {
public:
    void Arrange() override { ArrangeAlong(1); }
};

/// Rows of equal cells; a short last row follows the alignment.
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100};
    Vec2 spacing{0};
    /// 0 takes as many as fit.
    int columns = 0;
    FIELDS_AFTER(LayoutGroup, cellSize, spacing, columns)

    void Arrange() override;
};

}  // namespace engine
