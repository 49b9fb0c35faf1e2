/*
 * Keeps a list of enabled layouts, deepest node first, and arranges them in that order in every
 * layout phase, so that an outer layout measures children that already have their size.
 * RebuildLayout does the same for one tree at once. The groups share one path: they collect Items,
 * measure them as a block, let PlaceBlock fit the node and find the corner, then hand each child
 * to PlaceItem.
 */
#include "engine/controls/layout.h"

#include "engine/base/per_run.h"
#include "engine/canvas/label.h"
#include "engine/data/reflection.h"
#include "engine/runtime.h"

namespace engine {

REGISTER_CLASS(IgnoreLayout);
REGISTER_CLASS(FitToText);
REGISTER_CLASS(HorizontalLayout);
REGISTER_CLASS(VerticalLayout);
REGISTER_CLASS(GridLayout);

namespace {
int DepthOf(const Node& node) { return node.Parent() ? 1 + DepthOf(*node.Parent()) : 0; }

struct RunningLayouts {
    std::vector<Ref<Layout>> all;

    RunningLayouts() {
        Runtime::Current().On(Phase::Layout).Add(nullptr, [this] {
            std::erase_if(all, [](const Ref<Layout>& layout) { return !layout || !layout->IsActiveAndEnabled(); });
            for (const auto& layout : all) layout->Arrange();
        });
    }

    void Add(Layout& layout) {
        // Drops an earlier entry of the same layout, so enabling it again doesn't arrange it
        // twice, and dead entries, whose nodes are read below.
        std::erase_if(all, [&](const Ref<Layout>& other) { return !other || other.Get() == &layout; });
        const int depth = DepthOf(*layout.node);
        // Goes in before the first shallower layout: with depths 3, 2, 1, a new 2 lands just
        // before the 1.
        all.insert(std::ranges::find_if(all, [&](const auto& other) { return DepthOf(*other->node) < depth; }), layout);
    }
};

PerRun<RunningLayouts> runningLayouts;
}  // namespace

void Layout::OnEnable() { runningLayouts->Add(*this); }

void RebuildLayout(const Ref<Node>& root) {
    const auto layouts = root->GetAllInChildren<Layout>();
    for (auto layout = layouts.rbegin(); layout != layouts.rend(); ++layout) {
        // Asks only for the component's own switch, so that inactive trees are laid out too.
        if ((*layout)->IsEnabled()) (*layout)->Arrange();
    }
}

void FitToText::Arrange() {
    const auto label = node->Get<Label>();
    if (!label) return;
    if (width) {
        const float wanted = label->PreferredSize().x;
        node->SetSize({maxWidth > 0 ? std::min(wanted, maxWidth) : wanted, node->Size().y});
    }
    // Comes after the width, as the preferred height may depend on where the text wraps.
    if (height) node->SetSize({node->Size().x, label->PreferredSize().y});
}

std::vector<Node*> LayoutGroup::Items() const {
    std::vector<Node*> items;
    for (const auto& child : node->ChildList()) {
        if (child->IsActive() && !child->Get<IgnoreLayout>()) items.push_back(child.get());
    }
    return items;
}

Vec2 LayoutGroup::InnerSize() const { return node->Size() - Vec2(padding.x + padding.z, padding.y + padding.w); }

Vec2 LayoutGroup::PlaceBlock(Vec2 blockSize) {
    const Vec2 growth = blockSize - InnerSize();
    node->SetSizeDelta(node->SizeDelta() + Vec2(fitWidth ? growth.x : 0, fitHeight ? growth.y : 0));
    // InnerSize is read anew, since the fit may have changed it. With 100 inside, a block of 60
    // and alignment 0.5, the block starts 20 past the padding; a block that is too large gives
    // negative room and sticks out by the same shares.
    return Vec2(padding.x, padding.y) + (InnerSize() - blockSize) * AlignmentDownward();
}

void LayoutGroup::PlaceItem(Node& item, Vec2 corner) {
    // Read before the anchors move, because the size of a stretched item depends on them. With
    // both anchors in one point, the size delta is the size.
    const Vec2 size = item.Size();
    item.SetAnchors({0, 1}, {0, 1});
    item.SetSizeDelta(size);
    // Turns a corner measured downward into the pivot's position, y up: corner (10, 20), size (40,
    // 30) and a central pivot give (30, -35).
    item.SetAnchoredPosition(Vec2(corner.x, -corner.y - size.y) + size * item.Pivot());
}

void LinearLayout::ArrangeAlong(int axis) {
    const int across = 1 - axis;
    const auto items = Items();
    Vec2 block(0);
    for (auto* item : items) {
        auto size = item->Size();
        if (stretchChildren) size[across] = InnerSize()[across];
        item->SetSize(size);
        // Spacing counts only between items: three of 50 with spacing 10 make 170.
        block[axis] += size[axis] + (item == items.front() ? 0 : spacing);
        block[across] = std::max(block[across], size[across]);
    }
    Vec2 cursor = PlaceBlock(block);
    for (auto* item : items) {
        Vec2 corner = cursor;
        corner[across] += (block[across] - item->Size()[across]) * AlignmentDownward()[across];
        PlaceItem(*item, corner);
        cursor[axis] += item->Size()[axis] + spacing;
    }
}

void GridLayout::Arrange() {
    const auto items = Items();
    const int count = static_cast<int>(items.size());
    const Vec2 pitch = cellSize + spacing;
    // A row of n cells has n - 1 gaps, so one gap is added to the width before dividing: 320 wide,
    // cells of 100 and spacing 10 give 330 / 110 = 3.
    const int fitting = columns > 0 ? columns : static_cast<int>((InnerSize().x + spacing.x) / pitch.x);
    const int perRow = std::max(1, std::min(fitting, count));
    const int rows = (count + perRow - 1) / perRow;
    // Without items there are no rows, and the height would be minus one spacing; the maximum
    // makes it 0.
    const Vec2 origin = PlaceBlock(glm::max(Vec2(perRow, rows) * pitch - spacing, 0.0f));
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        // Cells absent from this row, above 0 only in the last: 5 items in rows of 3 leave 1,
        // which at alignment 0.5 shifts that row by half a pitch.
        const int missing = std::max(0, (row + 1) * perRow - count);
        items[i]->SetSize(cellSize);
        PlaceItem(*items[i], origin + (Vec2(i % perRow, row) + Vec2(missing, 0) * alignment) * pitch);
    }
}

}  // namespace engine
