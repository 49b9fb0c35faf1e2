/*
 * Loads YAML documents and builds node templates and data assets from them, keeping each in a
 * per-run cache so that everyone who names one shares it. Documents are cached by path, built
 * objects by name. A loader enters its object in the cache first and fills it afterwards; filling
 * may resolve references, which lead back into the loaders. Styles are merged into maps on
 * request, and CloneDataAsset makes copies outside the cache.
 */
#include "engine/data/library.h"

#include "engine/base/guard.h"
#include "engine/base/per_run.h"
#include "engine/data/reflection.h"
#include "engine/data/template_builder.h"
#include "engine/runtime.h"
#include "engine/scene/node.h"

namespace engine {

namespace {
template <class T>
using ByName = std::map<std::string, T, std::less<>>;

struct Library {
    ByName<Value> documents;
    ByName<std::shared_ptr<Node>> templates;
    ByName<std::shared_ptr<DataAsset>> assets;
};

PerRun<Library> library;

std::string_view FolderOf(DocumentKind kind) { return kind == DocumentKind::Template ? "templates" : "data"; }

std::shared_ptr<DataAsset> CreateDataAsset(const Value& map, const std::string& defaultClass) {
    const auto* named = map.Find("class");
    const auto& className = named ? named->Text() : defaultClass;
    const auto* info = FindClass(className);
    auto asset = info ? std::dynamic_pointer_cast<DataAsset>(info->create()) : nullptr;
    // The error points at the `class` entry if there is one, otherwise at the whole map.
    if (!asset) (named ? *named : map).Fail(fmt::format("'{}' is not a class of data asset", className));
    asset->name = className;
    return asset;
}

void FillDataAsset(DataAsset& asset, Value map, const Reader& reader) {
    // `class` has done its work in choosing the type and is no field, so it is taken out of this
    // copy before the fields are read.
    map.Erase("class");
    ReadFields(map, ClassOf(asset).fields(asset), reader);
    asset.OnLoaded();
}
}  // namespace

std::filesystem::path SharePath(const std::filesystem::path& relative) {
    return Runtime::Current().Options().shareFolder / relative;
}

std::string DocumentPath(DocumentKind kind, std::string_view name) {
    return fmt::format("{}/{}.yaml", FolderOf(kind), name);
}

bool HasDocument(DocumentKind kind, std::string_view name) {
    const auto path = DocumentPath(kind, name);
    // A document added from memory counts even if no such file exists.
    return library->documents.contains(path) || std::filesystem::exists(SharePath(path));
}

// The reference stays good while further documents are loaded, because a std::map doesn't move its
// entries. LoadDataAsset relies on this while its fields load other files.
const Value& LoadDocument(DocumentKind kind, std::string_view name) {
    const auto path = DocumentPath(kind, name);
    if (!library->documents.contains(path)) AddDocument(kind, name, Value::ReadFile(SharePath(path), path));
    return library->documents.at(path);
}

void AddDocument(DocumentKind kind, std::string_view name, Value document) {
    // The first document under a name stays; a later one is dropped. To stand in for a file, it
    // must be added before that file is first loaded.
    library->documents.try_emplace(DocumentPath(kind, name), std::move(document));
}

std::vector<std::string> ListDocuments(DocumentKind kind) {
    const auto folder = SharePath(FolderOf(kind));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".yaml") continue;
        // Names keep their subfolder: templates/menu/main.yaml is listed as menu/main.
        names.push_back(entry.path().lexically_relative(folder).replace_extension().string());
    }
    // The directory iterator promises no order.
    std::ranges::sort(names);
    return names;
}

// Both loaders record the object before they read its fields, so that files may refer to each other.

Ref<Node> LoadTemplate(std::string_view name) {
    if (const auto found = library->templates.find(name); found != library->templates.end()) return found->second;
    const TemplateBuilder builder(name);
    const auto entry = library->templates.emplace(name, builder.Root()).first;
    // If reading fails, the half-read template leaves the cache, so the next call starts afresh.
    // The iterator outlives templates added in between.
    auto forget = Finally([entry] { library->templates.erase(entry); });
    builder.ReadComponents();
    forget.Dismiss();
    return entry->second;
}

std::shared_ptr<DataAsset> LoadDataAsset(std::string_view name) {
    if (const auto found = library->assets.find(name); found != library->assets.end()) return found->second;
    const auto& document = LoadDocument(DocumentKind::Data, name);
    // A file has no field whose class could serve as default, so it has to name its own.
    const auto asset = CreateDataAsset(document, document.At("class").Text());
    // Replaces the class name set on creation: enemies/boss becomes boss, while the cache keeps
    // the full name.
    asset->name = std::filesystem::path(name).filename().string();
    const auto entry = library->assets.emplace(name, asset).first;
    auto forget = Finally([entry] { library->assets.erase(entry); });
    // The empty reader has no node, so a reference that starts with a dot can't be resolved inside
    // a data file.
    FillDataAsset(*asset, document, {});
    forget.Dismiss();
    return asset;
}

std::shared_ptr<DataAsset> CloneDataAsset(DataAsset& original) {
    auto clone = std::static_pointer_cast<DataAsset>(ClassOf(original).create());
    clone->name = original.name;
    CopyFields(original, *clone, {});
    // Runs for the clone as well, since whatever the original derived outside its listed fields
    // isn't copied by them.
    clone->OnLoaded();
    return clone;
}

const Value& FindStyle(std::string_view section, const Value& name) {
    const auto* styles = LoadDocument(DocumentKind::Data, "styles").Find(section);
    const auto* style = styles ? styles->Find(name.Text()) : nullptr;
    if (!style) name.Fail(fmt::format("the styles have no '{}' under {}", name.Text(), section));
    return *style;
}

Value ApplyStyle(std::string_view className, const Value& map) {
    const auto* name = map.Find("style");
    if (!name) return map;
    // A style may itself name a style; the recursion resolves that one first, so a chain is merged
    // from its far end towards this map.
    auto styled = ApplyStyle(className, FindStyle(className, *name));
    styled.Merge(map);
    // Has to follow the merge, which brings in the map's own `style` entry.
    styled.Erase("style");
    return styled;
}

std::shared_ptr<DataAsset> detail::ResolveDataAsset(const Value& value, const Reader& reader, ClassTest accepts,
                                                    const std::type_info& wanted) {
    if (value.IsNull()) return nullptr;
    // Checked here so that the error points at the value that names the file.
    if (value.IsScalar() && !HasDocument(DocumentKind::Data, value.Text())) {
        value.Fail(fmt::format("there is no data file '{}'", value.Text()));
    }
    auto asset = value.IsScalar() ? LoadDataAsset(value.Text()) : CreateDataAsset(value, ClassNameOf(wanted));
    // Comes before an inline asset is filled, so a wrong class is reported as such and not as a
    // problem with its fields.
    if (!accepts(*asset)) value.Fail(fmt::format("a {} is no {}", asset->ClassName(), ClassNameOf(wanted)));
    // A named asset was filled by its loader. An inline one gets the caller's reader, so its
    // dotted paths start from the caller's node.
    if (!value.IsScalar()) FillDataAsset(*asset, value, reader);
    return asset;
}

Object& detail::ResolveReference(const Value& value, const Reader& reader, ClassTest accepts,
                                 const std::type_info& wanted) {
    const auto& path = value.Text();
    Ref<Node> node;
    // A leading dot means a path from the reader's node; anything else is a template's name.
    if (path.starts_with('.')) {
        if (reader.node) node = reader.node->Find(path);
    } else if (HasDocument(DocumentKind::Template, path)) {
        node = LoadTemplate(path);
    }
    if (!node) value.Fail(fmt::format("there is no node or template '{}'", path));
    // The node itself is tried first, then its components in order, and the first that fits is
    // taken.
    if (accepts(*node)) return *node;
    for (const auto& component : node->Components()) {
        if (accepts(*component)) return *component;
    }
    value.Fail(fmt::format("'{}' has no {}", path, ClassNameOf(wanted)));
}

}  // namespace engine
