#pragma once

#include "core/prelude.h"

namespace Scripts {

/// Base of a data asset of which there is one: the data file named after the class, or an empty asset without one.
template <class T>
class SingletonAsset : public DataAsset {
public:
    /// The folder below assets/data, with its slash. A class that lives in one hides this with its own.
    static constexpr std::string_view AssetPath = "";

    static T& Instance() { return *Shared(); }

    static const std::shared_ptr<T>& Shared() {
        static PerRun<std::shared_ptr<T>> instance;
        if (!*instance) *instance = LoadOrCreate();
        return *instance;
    }

private:
    static std::shared_ptr<T> LoadOrCreate() {
        const auto path = std::string(T::AssetPath) + ClassNameOf<T>();
        if (HasDocument(DocumentKind::Data, path)) return LoadData<T>(path);
        auto empty = std::make_shared<T>();
        empty->name = ClassNameOf<T>();
        return empty;
    }
};

}  // namespace Scripts
