#pragma once

#include "engine/base/ref.h"
#include "engine/data/data_asset.h"
#include "engine/data/value.h"

namespace engine {

class Node;

/// A file or folder of the installed data: `templates`, `data`, `audio`, `atlases`, `fonts`.
std::filesystem::path SharePath(const std::filesystem::path& relative);

enum class DocumentKind { Template, Data };

/// Where `ui/Fader` lies below the share folder.
std::string DocumentPath(DocumentKind kind, std::string_view name);
bool HasDocument(DocumentKind kind, std::string_view name);

/// The parsed file, read on first use and then kept.
const Value& LoadDocument(DocumentKind kind, std::string_view name);

/// Supplies a document that was parsed elsewhere: on a worker, or by a test.
void AddDocument(DocumentKind kind, std::string_view name, Value document);

/// The names of all files of a kind, sorted.
std::vector<std::string> ListDocuments(DocumentKind kind);

/// The template's prototype: a tree outside the scene that never wakes, there to be given to Instantiate.
Ref<Node> LoadTemplate(std::string_view name);

/// The one shared instance of a data file, whose `class:` key names its class.
std::shared_ptr<DataAsset> LoadDataAsset(std::string_view name);

template <class T>
std::shared_ptr<T> LoadData(std::string_view name) {
    auto asset = std::dynamic_pointer_cast<T>(LoadDataAsset(name));
    if (!asset) throw LoadError(DocumentPath(DocumentKind::Data, name) + ": not a " + ClassNameOf<T>());
    return asset;
}

/// A new asset of the same class with the same listed fields.
std::shared_ptr<DataAsset> CloneDataAsset(DataAsset& original);

template <class T>
std::shared_ptr<T> Clone(const std::shared_ptr<T>& original) {
    return std::static_pointer_cast<T>(CloneDataAsset(*original));
}

/// The entry that `name` names in a section of data/styles.yaml: `colors`, or a component's class.
const Value& FindStyle(std::string_view section, const Value& name);

/// A component's map with its `style:` key replaced by that style's values.
Value ApplyStyle(std::string_view className, const Value& map);

}  // namespace engine
