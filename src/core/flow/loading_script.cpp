#include "core/flow/loading_script.h"

#include "core/flow/loading_parameters.h"
#include "engine/scene/scene.h"

namespace Quorvel::Casino {

void LoadingScript::Start() {
    StartRoutine(LoadScene());
}

void LoadingScript::SetProgressValue(float value) {
    textProgressValue->SetText(std::to_string(int(value * 100)) + "%");
}

Routine LoadingScript::LoadScene() {
    SetProgressValue(0);
    co_await EndOfFrame();
    co_await Over(0.5f, [this](float u) { SetProgressValue(u); });
    // The new scene takes over once the full count has been seen.
    co_await NextFrame();
    Scenes::Load(LoadingParameters::sceneName, LoadSceneMode::Single);
}

} // namespace Quorvel::Casino
