/*
 * Lets a developer step a sprite through the layer places 0 to `TOP_LAYER` and regularly dumps the
 * places as text. `Start` gives every sprite the top place; the update then follows `id`, which
 * outside code may change at will, and shows or hides the preview and buttons as `ACTIVE` flips.
 * The `layer` list runs parallel to `assets`, so both must keep the same length after `Start`.
 */
#include "avatar_legacy/tool/assets_editor.h"

#include "engine/base/console.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Quorvel::Casino::Legacy {

bool HandleTextFile::WriteString(std::span<const std::string> text) {
    const std::filesystem::path file(path);
    // A failure to make the folder is not handled here; it surfaces below, as the stream then
    // cannot open the file.
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::trunc);
    for (const std::string& line : text) out << line << '\n';
    // Closing flushes the buffered text, so the test below also catches a write that fails only at
    // the end.
    out.close();
    if (!out) {
        Console::Warning("HandleTextFile> could not write {}", path);
        return false;
    }
    return true;
}

void HandleTextFile::ReadString() {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    Console::Line("{}", text.str());
}

void AssetsEditor::Start() {
    id = 0;
    lastId = -1;
    layer.assign(assets.size(), TOP_LAYER);
    if (assets.empty()) return;
    SetBtnsAlpha();
    SetImage();
}

// The inner `max` keeps the upper bound at 0 for an empty list, since `std::clamp` needs bounds in
// order.
void AssetsEditor::ClampId() {
    id = std::clamp(id, 0, std::max(0, int(assets.size()) - 1));
}

void AssetsEditor::Update() {
    if (assets.empty()) return;
    if (ACTIVE) {
        if (!showed) {
            showed = true;
            if (item && !item->IsActiveSelf()) item->SetActive(true);
            if (btns && !btns->IsActiveSelf()) btns->SetActive(true);
        }
        // Compared twice, since clamping can lead back to the sprite already shown: with ten
        // sprites and `lastId` 9, an `id` of 42 becomes 9 and nothing is redrawn.
        if (id != lastId) {
            ClampId();
            if (id != lastId) {
                lastId = id;
                SetImage();
            }
        }
        SaveToFile();
    } else if (showed) {
        showed = false;
        if (item && item->IsActiveSelf()) item->SetActive(false);
        if (btns && btns->IsActiveSelf()) btns->SetActive(false);
    }
}

void AssetsEditor::SetBtnsAlpha() {
    if (btnsContent[0]) btnsContent[0]->SetAlpha(layer[id] <= 0 ? ALPHA_BTN_INACTIVE : ALPHA_BTN_ACTIVE);
    if (btnsContent[1]) btnsContent[1]->SetAlpha(layer[id] < TOP_LAYER ? ALPHA_BTN_ACTIVE : ALPHA_BTN_INACTIVE);
}

void AssetsEditor::SetImage() {
    if (!item || !asset) return;
    asset->SetSprite(assets[id]);
    asset->SetNativeSize();
}

// Counts down by the frame time and writes only on reaching zero, so most calls just shorten the
// wait. The counter starts at 0, which makes the first call write at once.
void AssetsEditor::SaveToFile() {
    counter -= Time::Delta();
    if (counter > 0) return;
    counter = SAVE_EVERY;
    std::vector<std::string> lines;
    for (std::size_t sprite = 0; sprite < assets.size(); ++sprite)
        lines.push_back(assets[sprite].Name() + " > " + std::to_string(layer[sprite]));
    HandleTextFile::WriteString(lines);
}

// Only the sign of `change` matters: 5 moves one place, as 1 does. At either end the place stays
// as it is, and nothing is logged or redrawn.
void AssetsEditor::changeLayer(int change) {
    if (assets.empty()) return;
    ClampId();
    const int before = layer[id];
    if (change < 0 && layer[id] > 0) --layer[id];
    if (change > 0 && layer[id] < TOP_LAYER) ++layer[id];
    if (layer[id] == before) return;
    SetBtnsAlpha();
    Console::Line("changeLayer> layer[{}]: {}", id, layer[id]);
    SaveToFile();
}

void AssetsEditor::SetLayer(int dynamicLayerId) {
    if (assets.empty() || !item) return;
    ClampId();
    // The preview moves one place up when the dynamic layer sits below it among the siblings: at
    // place 4, a dynamic layer at 2 gives index 5, one at 6 gives 4.
    const int target = layer[id] + (dynamicLayerId < layer[id] ? 1 : 0);
    if (item->SiblingIndex() != target) item->SetSiblingIndex(target);
}

int AssetsEditor::GetSiblingIndex() const {
    return item ? item->SiblingIndex() : -1;
}

} // namespace Quorvel::Casino::Legacy
