#pragma once

#include "engine/ui/label.h"

namespace Quorvel::Casino {

/// A loading screen that counts to 100 % and then replaces all scenes by `LoadingParameters::sceneName`.
class LoadingScript : public Component {
public:
    WIRED(Label, textProgressValue);

    void SetProgressValue(float value);

private:
    void Start() override;
    void OnDisable() override { Owner().Destroy(); }

    Routine LoadScene();
};

} // namespace Quorvel::Casino
