#pragma once

#include "ui/widgets/appear_widgets.h"

namespace Scripts {

/// The player's picture and first name.
class User_Widget : public ScaleAppear_Widget {
public:
    Ref<Label> userName;
    Ref<Image> userImage;
    FIELDS_AFTER(ScaleAppear_Widget, userName, userImage)

    void OnShow() override;

    Task<> SetUpUserData();
};

}  // namespace Scripts
