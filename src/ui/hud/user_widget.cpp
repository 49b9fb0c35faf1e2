/*
 * Fills in the player's name and picture from the request manager each time the widget is shown.
 */
#include "ui/hud/user_widget.h"

#include "backend/request_manager.h"
#include "ui/controls/first_name.h"
#include "ui/controls/player_picture.h"

namespace Scripts {

REGISTER_CLASS(User_Widget);

void User_Widget::OnShow() {
    ScaleAppear_Widget::OnShow();
    SetUpUserData();
}

Task<> User_Widget::SetUpUserData() {
    // A copy, so that it lasts through the wait for the picture even if the manager's record
    // changes.
    const UserData user = RequestManager::Instance().user;
    userName->SetText(FirstName(user.username));
    co_await PlayerPicture::Load(userImage, user.photo);
}

}  // namespace Scripts
