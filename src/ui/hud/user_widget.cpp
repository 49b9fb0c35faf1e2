#include "ui/hud/user_widget.h"

#include "backend/request_manager.h"
#include "core/assets/asset_manager.h"
#include "core/extensions/string_extension.h"
#include "engine/text/rich_text.h"

namespace Scripts {

REGISTER_CLASS(User_Widget);

void User_Widget::OnShow() {
    ScaleAppear_Widget::OnShow();
    SetUpUserData();
}

Task<> User_Widget::SetUpUserData() {
    const UserData user = RequestManager::Instance().user;
    userName->SetText(LiteralText(StringExtension::GetFirstWord(user.username)));
    const Sprite picture = co_await AssetManager::Instance().LoadIcon(user.photo);
    if (picture) userImage->sprite = picture;
}

}  // namespace Scripts
