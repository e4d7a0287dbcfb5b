#pragma once

#include "app/Core.h"
#include "online/login/LoginHandler.h"
#include "online/login/TitleBackdrop.h"

namespace app
{
/// The title and the login, from the start until a record has been adopted.
struct LoginScene
{
    LoginScene(Core& core, const std::function<void()>& loadGameScene);

    online::TitleBackdrop backdrop;
    online::LoginHandler handler;
};
}
