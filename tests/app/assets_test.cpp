#include "platform/memory/memory_platform.h"
#include "tests/support/engine_test.h"

namespace {

using engine::DocumentKind;

class AssetsTest : public EngineTest {
    platform::MemoryPlatform phone;
    platform::Installation installation{phone.MakeServices()};
};

template <class Load>
void ExpectAllToLoad(DocumentKind kind, Load load) {
    const auto names = engine::ListDocuments(kind);
    EXPECT_FALSE(names.empty());
    for (const auto& name : names) EXPECT_NO_THROW(load(name)) << name;
}

TEST_F(AssetsTest, EveryTemplateLoads) { ExpectAllToLoad(DocumentKind::Template, engine::LoadTemplate); }

TEST_F(AssetsTest, EveryDataFileLoads) {
    ExpectAllToLoad(DocumentKind::Data, [](const std::string& name) {
        if (engine::LoadDocument(DocumentKind::Data, name).Find("class")) engine::LoadDataAsset(name);
    });
}

}  // namespace
