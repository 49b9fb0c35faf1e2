#pragma once

#include <filesystem>

#include "platform/preferences.h"

namespace platform {

/// Preferences in a JSON file. A file that cannot be understood is set aside with the ending ".corrupt".
class FilePreferences final : public Preferences {
public:
    explicit FilePreferences(std::filesystem::path file);
    ~FilePreferences() override { Save(); }

private:
    static Values Load(const std::filesystem::path& file);
    void Store(const Values& all) override;

    std::filesystem::path file;
};

}  // namespace platform
