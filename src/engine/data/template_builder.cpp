/*
 * Turns a template document into a tree of nodes in two stages. Describe first works out a plain
 * Description: it loads the template named by `use` and lays the map's own keys over it, with
 * Overlay and Describe calling each other down through the children. Build then makes nodes and
 * components from the finished Description, but only puts the components' values aside in
 * `unread`. ReadComponents has to be called afterwards to fill the fields.
 */
#include "engine/data/template_builder.h"

#include "engine/data/library.h"
#include "engine/data/reflection.h"
#include "engine/scene/node.h"

namespace engine {

/// A node with every `use:` and override worked in.
struct TemplateBuilder::Description {
    Value properties;
    std::vector<Description> children;
    /// Of the template that the node uses.
    std::string fileName;

    // A written name wins; without one the node is called after the template it uses, and with
    // neither the name is empty.
    std::string Name() const {
        const auto* name = properties.Find("name");
        return name ? name->Text() : fileName;
    }

    // The first match among the first `among` children wins. The pointer is invalid once the list
    // of children grows.
    Description* Child(std::string_view name, std::size_t among = std::string::npos) {
        for (std::size_t i = 0; i < std::min(among, children.size()); ++i) {
            if (children[i].Name() == name) return &children[i];
        }
        return nullptr;
    }

    // For "Panel/Title" this finds Panel among the children and Title below it; a missing step
    // gives null.
    Description* Descendant(std::string_view path) {
        const auto slash = path.find('/');
        auto* child = Child(path.substr(0, slash));
        return child && slash != std::string_view::npos ? child->Descendant(path.substr(slash + 1)) : child;
    }
};

namespace {
constexpr int kMaxTemplateDepth = 48;

// Each entry is the corner with the smallest x and y, then the extent, with y pointing up. So
// stretch_top starts at (0, 1), is 1 wide and 0 high, and ends at (1, 1).
const std::map<std::string_view, Rect> kNamedAnchors = {
    {"center", {{0.5, 0.5}}},
    {"top", {{0.5, 1}}},
    {"bottom", {{0.5, 0}}},
    {"left", {{0, 0.5}}},
    {"right", {{1, 0.5}}},
    {"top_left", {{0, 1}}},
    {"top_right", {{1, 1}}},
    {"bottom_left", {{0, 0}}},
    {"bottom_right", {{1, 0}}},
    {"stretch", {{0, 0}, {1, 1}}},
    {"stretch_top", {{0, 1}, {1, 0}}},
    {"stretch_middle", {{0, 0.5}, {1, 0}}},
    {"stretch_bottom", {{0, 0}, {1, 0}}},
    {"stretch_left", {{0, 0}, {0, 1}}},
    {"stretch_center", {{0.5, 0}, {0, 1}}},
    {"stretch_right", {{1, 0}, {0, 1}}},
};

/// A name, a point [x, y], or [minX, minY, maxX, maxY].
struct AuthoredAnchor {
    Rect area{{0.5, 0.5}};

    void Read(const Value& value, const Reader&) {
        if (value.IsScalar()) {
            const auto named = kNamedAnchors.find(value.Text());
            if (named == kNamedAnchors.end()) value.Fail(fmt::format("unknown anchor '{}'", value.Text()));
            area = named->second;
            return;
        }
        Vec4 corners(0);
        ReadValue(value, corners);
        const Vec2 min(corners.x, corners.y);
        // Two numbers are a point, so both corners coincide: [0, 1] means the same as top_left.
        area = Rect::Between(min, value.Items().size() == 2 ? min : Vec2(corners.z, corners.w));
    }
};

struct AuthoredRect {
    AuthoredAnchor anchor;
    AuthoredAnchor pivot;
    Vec2 at{0};
    Vec2 size{0};
    /// Left, top, right, bottom; moves the edges inward.
    Vec4 margin{0};
    FIELDS(anchor, pivot, at, size, margin)
};

void ApplyRect(Node& node, const Value& value) {
    AuthoredRect rect;
    value.IsScalar() ? ReadValue(value, rect.anchor) : ReadValue(value, rect);
    const Vec2 low(rect.margin.x, rect.margin.w);
    const Vec2 high(rect.margin.z, rect.margin.y);
    // Only the lower corner counts, so a pivot can use the anchors' names: top_left gives (0, 1).
    const Vec2 pivot = rect.pivot.area.min;
    node.SetAnchors(rect.anchor.area.min, rect.anchor.area.Max());
    node.SetPivot(pivot);
    // Margins shrink the size, and the position shifts by the pivot's share so that each edge
    // moves by its own margin. With stretch, a centred pivot and margin [10, 20, 30, 40], low is
    // (10, 40) and high is (30, 20); the size delta becomes (-40, -60) and the position (-10, 10).
    node.SetSizeDelta(rect.size - low - high);
    node.SetAnchoredPosition(rect.at + low * (1.0f - pivot) - high * pivot);
}

/// False for a key that is no property of a node.
bool ApplyNodeProperty(Node& node, const Value& value) {
    const auto& key = value.Key();
    // The defaults supply what a short list leaves out: `scale: [2, 2]` keeps z at 1.
    const auto vector = [&](Vec3 defaults) {
        ReadValue(value, defaults);
        return defaults;
    };
    if (key == "name") {
        node.name = value.Text();
    } else if (key == "active") {
        node.SetActive(value.Bool());
    } else if (key == "layer") {
        ReadValue(value, node.layer);
    } else if (key == "rect") {
        ApplyRect(node, value);
    } else if (key == "position") {
        node.SetLocalPosition(vector(Vec3(0)));
    } else if (key == "scale") {
        node.SetLocalScale(vector(Vec3(1)));
    } else if (key == "rotation") {
        // A single number turns the node about z; the general reader would put it into all three
        // angles.
        node.SetLocalEuler(value.IsScalar() ? Vec3(0, 0, value.Number()) : vector(Vec3(0)));
    } else {
        return false;
    }
    return true;
}
}  // namespace

TemplateBuilder::TemplateBuilder(std::string_view name) {
    const auto& document = LoadDocument(DocumentKind::Template, name);
    root = Build(Describe(document, 0));
    // Without this, a root that itself uses a template would take that template's name: ui/Pause
    // using ui/Fader must be called Pause, not Fader.
    if (!document.Find("name")) root->name = std::filesystem::path(name).filename().string();
}

TemplateBuilder::Description TemplateBuilder::Describe(const Value& map, int depth) {
    Description description;
    if (const auto* base = map.Find("use")) {
        if (!HasDocument(DocumentKind::Template, base->Text())) {
            base->Fail(fmt::format("there is no template '{}'", base->Text()));
        }
        // A document's own nesting is finite, so endless recursion has to pass through a `use`.
        // The depth counts child and edit levels as well as uses.
        if (depth > kMaxTemplateDepth) base->Fail("the template uses itself");
        // The base comes first wherever `use` stands in the map, so the map's own keys override
        // it.
        description = Describe(LoadDocument(DocumentKind::Template, base->Text()), depth + 1);
        description.fileName = std::filesystem::path(base->Text()).filename().string();
    }
    Overlay(description, map, depth);
    return description;
}

void TemplateBuilder::Overlay(Description& description, const Value& map, int depth) {
    // Only children that came from the base can be overridden by name. Taking the count before the
    // loop lets two new siblings share a name without the second merging into the first.
    const auto inherited = description.children.size();
    for (const auto& member : map.Members()) {
        if (member.Key() == "children") {
            for (const auto& child : member.Items()) {
                const auto* name = child.Find("name");
                auto* existing = name ? description.Child(name->Text(), inherited) : nullptr;
                // A match with its own `use` is replaced in place and loses what it inherited; a
                // match without one is merged.
                if (!existing) {
                    description.children.push_back(Describe(child, depth + 1));
                } else if (child.Find("use")) {
                    *existing = Describe(child, depth + 1);
                } else {
                    Overlay(*existing, child, depth + 1);
                }
            }
        } else if (member.Key() == "edit") {
            // Keys are worked in as written, so an edit finds inherited children and those listed
            // above it, but not ones listed below.
            for (const auto& edit : member.Members()) {
                auto* target = description.Descendant(edit.Key());
                if (!target) edit.Fail(fmt::format("there is no node '{}' to edit", edit.Key()));
                Overlay(*target, edit, depth + 1);
            }
        } else if (member.Key() != "use") {
            description.properties.MergeMember(member);
        }
    }
}

std::shared_ptr<Node> TemplateBuilder::Build(const Description& description) {
    auto node = std::make_shared<Node>();
    node->name = description.Name();
    for (const auto& property : description.properties.Members()) {
        if (ApplyNodeProperty(*node, property)) continue;
        const auto* info = FindClass(property.Key());
        // Data assets are registered in the same table, so the cast is what turns them away here.
        auto component = info ? std::dynamic_pointer_cast<Component>(info->create()) : nullptr;
        if (!component) property.Fail(fmt::format("'{}' is neither a node's key nor a component", property.Key()));
        // The raw pointer must be taken before the move below empties `component`. It stays valid
        // only while the tree keeps the component alive.
        unread.emplace_back(component.get(), ApplyStyle(property.Key(), property));
        node->Adopt(std::move(component));
    }
    for (const auto& child : description.children) node->Adopt(Build(child));
    return node;
}

void TemplateBuilder::ReadComponents() const {
    // Each pair is copied, so the erasing below leaves `unread` as it was.
    for (auto [component, values] : unread) {
        if (const auto* enabled = values.Find("enabled")) component->SetEnabled(enabled->Bool());
        // `enabled` is handled above, and ReadFields would reject it as unknown if the component
        // does not list it.
        values.Erase("enabled");
        ReadFields(values, ClassOf(*component).fields(*component), {component->node.Get()});
    }
}

}  // namespace engine
