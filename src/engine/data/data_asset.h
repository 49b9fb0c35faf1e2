#pragma once

#include "engine/base/object.h"
#include "engine/data/fields.h"

namespace engine {

/// Authored settings or behaviour that lives outside the scene, held by std::shared_ptr.
///
/// In YAML a field of that type is either the name of a file under assets/data, which all who name it share, or a map
/// of its own. `class:` picks the class; it may be left out when the field's own class is meant.
class DataAsset : public Object {
public:
    /// The file's name without folder and extension; the class name for one written inline.
    std::string name;

    /// Runs once the fields have been read or cloned.
    virtual void OnLoaded() {}
};

}  // namespace engine
