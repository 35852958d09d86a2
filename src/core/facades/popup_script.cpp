/*
 * Shows a pop-up's own background until a picture for the chosen type has been downloaded and
 * decoded. Start keeps the original sprite and runs the first load, and Update restarts the load
 * when the type changes. A load that passes the reachability check ends in Show, which switches
 * picture and button together.
 */
#include "core/facades/popup_script.h"

#include "core/services/settings.h"
#include "engine/base/console.h"
#include "engine/device/device.h"
#include "engine/device/web_request.h"

namespace Quorvel::Casino {
namespace {

constexpr float TIMEOUT = 30;
constexpr std::size_t LARGEST_DOWNLOAD = 8 << 20;
constexpr int LARGEST_SIDE = 2048;

} // namespace

PopupScript::PopupScript() : url1(Settings::Get("popupPicture1")), url2(Settings::Get("popupPicture2")) {}

void PopupScript::Start() {
    // Must come before Show, which puts this sprite back whenever there is no picture.
    sprPom = popupBg->GetSprite();
    Show({});
    StartRoutine(&PopupScript::LoadPopup);
}

void PopupScript::Update() {
    if (popupType != oldPopupType) RestartRoutine(&PopupScript::LoadPopup);
}

Routine PopupScript::LoadPopup() {
    bLoaded = false;
    // Recorded before the first wait; otherwise Update would see a difference on every frame and
    // keep restarting the download.
    oldPopupType = popupType;
    if (!Device::IsReachable()) co_return;

    const std::string url = popupType == 1 ? url1 : popupType == 2 ? url2 : "";
    Sprite picture;
    if (!url.empty()) {
        WebRequest request(url, TIMEOUT, LARGEST_DOWNLOAD);
        co_await request.Finished();
        if (request.Succeeded()) picture = Sprite::FromPng(request.Body(), LARGEST_SIDE);
        if (!picture) Console::Warning("POPUP> picture {} could not be loaded", oldPopupType);
    }
    Show(picture);
}

void PopupScript::Show(const Sprite& picture) {
    bLoaded = bool(picture);
    popupBg->SetSprite(bLoaded ? picture : sprPom);
    popupBtn->SetAlpha(bLoaded ? 1 : 0).SetBlocksInput(bLoaded);
}

} // namespace Quorvel::Casino
