#pragma once

#include "engine/data/value.h"

namespace engine {

class Component;
class Node;

/// Turns a template file into a prototype. The whole tree exists before any field is read, so references resolve
/// whichever way they point.
class TemplateBuilder {
public:
    explicit TemplateBuilder(std::string_view name);

    const std::shared_ptr<Node>& Root() const { return root; }
    void ReadComponents() const;

private:
    struct Description;

    static Description Describe(const Value& map, int depth);
    static void Overlay(Description& description, const Value& map, int depth);
    std::shared_ptr<Node> Build(const Description& description);

    std::shared_ptr<Node> root;
    std::vector<std::pair<Component*, Value>> unread;
};

}  // namespace engine
