#include "core/prelude.h"

namespace Scripts {

/// A bar for a wait of unknown length: it creeps towards its end and never gets there.
class FakeLoadingBar : public Component {
public:
    Ref<Node> fill;
    /// The time in which it covers half of the way that is left.
    float halfLife = 0.8F;
    FIELDS(fill, halfLife)

protected:
    void OnEnable() override { Show(0); }

    void Update() override {
        const float left = 1 - fill->AnchorMax().x;
        Show(1 - left * std::exp2(-Time::Delta() / halfLife));
    }

private:
    void Show(float progress) const { fill->SetAnchors(fill->AnchorMin(), {progress, 1}); }
};

REGISTER_CLASS(FakeLoadingBar);

}  // namespace Scripts
