#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

#include <span>

namespace Quorvel {
class Image;
}

namespace Quorvel::Casino::Legacy {

/// Writes and reads the layer tool's text file.
namespace HandleTextFile {
/// Relative to the working folder.
inline std::string path = "Assets/Resources/ASSETS_EDITOR_OUTPUT.txt";
/// Replaces the file with one line for each string. Makes the folder if need be; a failure is logged.
bool WriteString(std::span<const std::string> text);
/// Logs the file's text.
void ReadString();
} // namespace HandleTextFile

/// A developer's tool: puts each sprite of a list at one of the avatar's layer places, shows it there, and writes
/// every sprite's place to a file. It does nothing unless `ACTIVE`.
class AssetsEditor : public Component {
public:
    static constexpr int TOP_LAYER = 7;
    static constexpr float ALPHA_BTN_ACTIVE = 1;
    static constexpr float ALPHA_BTN_INACTIVE = 0.5f;
    static constexpr float SAVE_EVERY = 2.5f;

    bool ACTIVE = false;
    /// The preview, a sibling of the avatar's layers.
    Ref<Object> item;
    /// Inside the preview: shows the sprite under work.
    Ref<Image> asset;
    Ref<Object> btns;
    /// Back and forward.
    std::array<Ref<Object>, 2> btnsContent;
    std::vector<Sprite> assets;
    /// The sprite under work; set from outside.
    int id = 0;

    bool IsActive() const { return ACTIVE; }
    void changeLayer(int change);
    void SetLayer(int dynamicLayerId);
    int GetSiblingIndex() const;
    int Layer(int sprite) const { return layer[sprite]; }

private:
    void Start() override;
    void Update() override;
    void ClampId();
    void SetBtnsAlpha();
    void SetImage();
    void SaveToFile();

    int lastId = -1;
    std::vector<int> layer;
    bool showed = false;
    float counter = 0;
};

} // namespace Quorvel::Casino::Legacy
