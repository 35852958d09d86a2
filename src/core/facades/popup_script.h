#pragma once

#include "engine/ui/image.h"

namespace Quorvel::Casino {

/// A promotional pop-up: it shows a downloaded picture with its button, or else its own background without.
class PopupScript : public Component {
public:
    PopupScript();

    WIRED(Image, popupBg);
    WIRED(Object, popupBtn);
    /// From the settings.
    std::string url1;
    std::string url2;
    /// 1 or 2 chooses a picture, anything else none. It may be changed at any time.
    int popupType = 0;

    bool IsLoaded() const { return bLoaded; }

private:
    void Start() override;
    void Update() override;

    Routine LoadPopup();
    void Show(const Sprite& picture);

    Sprite sprPom;
    int oldPopupType = 0;
    bool bLoaded = false;
};

} // namespace Quorvel::Casino
