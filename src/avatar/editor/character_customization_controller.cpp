/*
 * Runs the avatar editor around one setup in the player's data, an item and a variant for each
 * tab, which `UpdateAvatar` draws. The carousel gets its list and index from here and writes back
 * the item it stops on. Loading a preset and drawing a random outfit both write a whole setup, but
 * leave the open tab's old item in place so that the carousel can glide from it to the new one and
 * write that at the end. Tab switches and carousel moves exclude each other through
 * `switchTabDisabled` and `IsSwipping`, because each would otherwise finish on the other's list.
 */
#include "avatar/editor/character_customization_controller.h"

#include "avatar/badges/character_customization_item_navigation.h"
#include "avatar/carousel/avatar_item_browser.h"
#include "avatar/layers/character_customization_avatar_layers.h"
#include "avatar/presets/character_customization_presets.h"
#include "avatar/warning/char_custom_assets_collision.h"
#include "core/audio/sound.h"
#include "core/avatar/avatar_view.h"
#include "core/avatar/lobby_avatar.h"
#include "core/avatar/read_csv.h"
#include "core/flow/game_manager.h"
#include "core/services/the.h"
#include "core/util/format.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "lobby/lobby_controller.h"

namespace Quorvel::Casino {

using namespace CharacterCustomizationDefs;
using namespace AvatarEditor;

namespace {

/// The carousel's place among the avatar's images, by tab.
constexpr std::array BROWSER_SIBLING_INDEX{0, 4, 3, 6, 2, 5, 1};

/// The number of items that a move to an item of the tab passes on: a gender's faces, or the list.
int ListTotal(int tab, bool male) {
    if (tab == ID_MENU_CATEGORY_FACE) return male ? TOTAL_MALE_FACES : TOTAL_FEMALE_FACES;
    return AvatarCatalogue::ItemCount(tab);
}

} // namespace

// Filled in catalogue order, so an item's place in the list is also its number in the catalogue.
// The setups store that number and use it for both.
AvatarItemCategory AvatarItemCategory::Of(CharacterCustomizationController::Category category) {
    AvatarItemCategory list{category, {}};
    for (int item = 0; item < AvatarCatalogue::ItemCount(int(category)); ++item)
        list.m_items.push_back(AvatarItem::Of(int(category), item));
    return list;
}

int CharacterCustomizationController::CurrentBrowserSiblingIndex() const {
    return Tab() >= 0 && Tab() < TABS ? BROWSER_SIBLING_INDEX[Tab()] : -1;
}

bool CharacterCustomizationController::IsBusy() const {
    return switchTabDisabled || m_browser->IsSwipping();
}

// The lifecycle

void CharacterCustomizationController::OnScreenLoaded() {
    LobbyScreenController::OnScreenLoaded();
    m_presets->ShowBtn();
    TweenAlpha(*m_shadows, 1, 0.25f).SetDelay(0.5f);
    if (m_total && m_diamonds) WriteCounters(*m_total, *m_diamonds);
}

void CharacterCustomizationController::OnScreenClosed() {
    LobbyScreenController::OnScreenClosed();
    m_presets->HideBtn();
    TweenAlpha(*m_shadows, 0, 0.1f);
    if (LobbyController* lobby = The::GameManager().LobbyAs<LobbyController>()) {
        // The lobby has labels of its own for the two amounts, so they are written again on the
        // way out; without this they could show what the player had before.
        WriteCounters(*lobby->TotalBarText, *lobby->DiamondsBarText);
        lobby->SetCasinoSettings();
    }
}

void CharacterCustomizationController::OnScreenReloaded() {
    LobbyScreenController::OnScreenReloaded();
    if (m_total && m_diamonds) WriteCounters(*m_total, *m_diamonds);
}

void CharacterCustomizationController::WriteCounters(Label& total, Label& diamonds) const {
    total.SetText(Utilities::FormatMoney(The::Data().total));
    diamonds.SetText(Utilities::FormatMoney(The::Data().diamonds));
}

void CharacterCustomizationController::OnEnable() {
    ResetAssetsMask();
}

void CharacterCustomizationController::Start() {
    for (int tab = 0; tab < TABS; ++tab)
        if (m_tabButtons[tab]) m_tabButtons[tab]->onClick.Connect(*this, [this, tab] { PressedTab(Category(tab)); });
    m_buttonRandomize->onClick.Connect(*this, [this] {
        if (IsBusy()) return;
        Sound::Play(*this, "avatar/shuffle");
        OnButtonRandomizeClicked();
    });
    // A first list for the carousel. The event at the end replaces it with the faces of one
    // gender.
    m_browser->SetItems(m_categories.front().m_items);
    m_browser->Owner().SetSiblingIndex(Tab());
    // Must come before the event: it writes the selected preset into the setup, and the carousel
    // reads the worn face from there when it opens the face tab.
    InitPreset();
    // Nothing is switched, yet the event is needed to make the carousel build the gender buttons
    // and centre the worn face.
    OnCategoryChanged.Raise(Category::Face, Category::Face);
}

// Tabs

void CharacterCustomizationController::PressedTab(Category tab) {
    // A tab that opens during a move would end that move on its own list.
    if (m_browser->IsSwipping()) return;
    OnTabButtonClicked(tab);
}

void CharacterCustomizationController::OnTabButtonClicked(Category tab) {
    StartRoutine(&CharacterCustomizationController::SwitchTab, tab);
}

Routine CharacterCustomizationController::SwitchTab(Category tab) {
    // 1. No other tab while a clash is shown: the warning shakes instead. A switch already under way, or one to the
    //    open tab, also changes nothing.
    if (m_assetsCollision->IsWarning()) {
        Sound::Play(*this, "avatar/refused");
        m_assetsCollision->PunchWarning();
        co_return;
    }
    if (switchTabDisabled) co_return;
    // From here on every way out has to clear the flag, or tabs, swatches, swipes and the
    // randomizer would stay locked.
    switchTabDisabled = true;
    if (tab == m_currentTab) {
        co_await EndOfFrame();
        switchTabDisabled = false;
        co_return;
    }
    // 2. The highlight glides to the new tab; the old tab folds to its icon and the new one opens to show its name.
    Sound::Play(*this, "avatar/tab");
    struct Parts {
        Ref<Object> icon, label, badge;
    };
    const auto partsOf = [](Button& button) {
        Object& owner = button.Owner();
        Object& badge = owner.Child(2);
        // A hidden badge is kept as an empty reference, so the loop below leaves it alone. The
        // label moves from 60 to 25 when a badge needs room beside it.
        Parts parts{owner.Child(0), owner.Child(1), badge.IsActiveSelf() ? Ref<Object>(badge) : Ref<Object>()};
        parts.label->SetAnchoredX(badge.IsActiveSelf() ? 25 : 60);
        return parts;
    };
    const float direction = m_currentTab < tab ? 1.0f : -1.0f;
    const float x0 = m_tabButton->AnchoredPosition().x;
    // One `k_tabStep` for each tab passed: from tab 1 to tab 4 the highlight goes three steps
    // forward, and from 4 to 1 three steps back.
    const float x1 = x0 + direction * float(std::abs(int(tab) - Tab())) * k_tabStep;
    const Parts from = partsOf(*m_tabButtons[Tab()]);
    const Parts to = partsOf(*m_tabButtons[int(tab)]);
    for (float elapsed = 0; elapsed < m_tabSwitchSpeed;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        const float t = elapsed / m_tabSwitchSpeed;
        m_tabButton->SetAnchoredX(SmoothStep(x0, x1, t));
        from.icon->SetAnchoredX(SmoothStep(-140, 0, t));
        from.label->SetAlpha(SmoothStep(1, 0, t));
        // The badge takes its height from the icon, so the two stay level.
        if (from.badge) from.badge->At({SmoothStep(160, 110, t), from.icon->AnchoredPosition().y});
        to.icon->SetAnchoredX(SmoothStep(0, -140, t));
        to.label->SetAlpha(SmoothStep(0, 1, t));
        if (to.badge) to.badge->At({SmoothStep(110, 160, t), to.icon->AnchoredPosition().y});
    }
    // 3. The carousel takes the new tab's items, centred on the one worn. The tab is free to change again when the
    //    frame is over.
    UpdateAvatar();
    // The order matters. The carousel looks up remembered colours by the current tab and draws
    // around its index, so both must be set before it gets the items.
    m_currentTab = tab;
    m_browser->SetIndex(std::max(0, GetAvatarSetupIndex(tab)));
    // For the face tab this is the list of both genders; the event below makes the carousel narrow
    // it to one and recount the index.
    m_browser->SetItems(GetItems(tab));
    m_browser->Owner().SetSiblingIndex(CurrentBrowserSiblingIndex());
    OnCategoryChanged.Raise(m_currentTab, tab);
    m_contentRect->Get<CharacterCustomizationItemNavigation>().SetChangedCategoryFlag();
    co_await EndOfFrame();
    switchTabDisabled = false;
}

Button* CharacterCustomizationController::GetTabButton(Category tab) const {
    return int(tab) >= 0 && int(tab) < TABS ? m_tabButtons[int(tab)].Get() : nullptr;
}

const std::vector<AvatarItem>& CharacterCustomizationController::GetItems(Category tab) const {
    for (const AvatarItemCategory& category : m_categories)
        if (category.m_category == tab) return category.m_items;
    // Static, because the method returns a reference that must outlive the call.
    static const std::vector<AvatarItem> none;
    return none;
}

Image* CharacterCustomizationController::GetSelectedImage() const {
    return Tab() >= 0 && Tab() < TABS ? m_selected[Tab()].Get() : nullptr;
}

// Gives -1 when the tab has no setup, the same value as for a tab with nothing worn, so callers
// clamp it before using it as an index.
int CharacterCustomizationController::GetAvatarSetupIndex(Category tab) const {
    const std::array<int, 2>* setup = GetAvatarCategorySetup(tab);
    return setup ? (*setup)[0] : -1;
}

// Points into the player's data itself: writing through it changes what is worn, without a redraw.
std::array<int, 2>* CharacterCustomizationController::GetAvatarCategorySetup(Category tab) const {
    return SetupOf(The::Data(), int(tab));
}

void CharacterCustomizationController::SetAvatarSetupIndex(Category tab, int index, int variantIndex) {
    if (std::array<int, 2>* setup = GetAvatarCategorySetup(tab)) *setup = {index, variantIndex};
}

// The avatar

void CharacterCustomizationController::UpdateAvatar() {
    PlayerData& data = The::Data();
    // The worn face decides the gender. If `IsMale` is true and the face is a female one, the two
    // sides are equal and the flag becomes false.
    if (data.IsMale == IsFemaleFace(data.Face[0])) m_browser->SetGender(!IsFemaleFace(data.Face[0]));
    for (int tab = 0; tab < TABS; ++tab) {
        Image& image = *m_selected[tab];
        const auto [item, variant] = *SetupOf(data, tab);
        const std::vector<AvatarItem>& items = m_categories[tab].m_items;
        // An item outside the list, -1 included, gets an empty sprite, and its image is switched
        // off below.
        const bool listed = item >= 0 && item < std::ssize(items);
        image.SetSprite(listed ? items[item].m_sprite : Sprite());
        // A single-coloured item and variant −1 take the first tint; an item of −1 is transparent.
        image.SetColor(item == -1 ? WHITE.WithAlpha(0) : AvatarCatalogue::VariantColor(tab, item, variant));
        // This also shows the open tab's image again, which the carousel hides for the length of a
        // move.
        image.Owner().SetActive(bool(image.GetSprite()));
    }
    m_avatarLayers->SetUpdateLayersFlag();
}

void CharacterCustomizationController::RememberVariant(int tab, int item, int variant) {
    std::vector<int>& row =
        The::PlayerManager().DataAvatar.assetsSelectedColors[AssetsCategoryOf(tab, item, The::Data().IsMale)];
    // An item without a column in the row leaves the memory unchanged.
    const int column = AssetsColumnOf(tab, item);
    if (column >= 0 && column < std::ssize(row)) row[column] = variant;
}

void CharacterCustomizationController::SetAvatar(bool initial) {
    PlayerData& data = The::Data();
    const bool oldMale = !IsFemaleFace(data.Face[0]);
    // Taken before `WriteSetup` overwrites it; the open tab's old item is needed again below.
    const Setup old = ReadSetup(data);
    const PlayerDataAvatar& avatar = The::PlayerManager().DataAvatar;
    const Setup preset = PresetSetup(avatar, avatar.presetSelectedId);
    const bool male = !IsFemaleFace(preset[ID_MENU_CATEGORY_FACE][0]);
    WriteSetup(data, preset);
    // The carousel colours its slots from this memory, so without it the preset's items would
    // appear there in the colours chosen earlier.
    for (int tab = 0; tab < TABS; ++tab) RememberVariant(tab, preset[tab][0], preset[tab][1]);
    if (initial) {
        UpdateAvatar();
    } else {
        *SetupOf(data, Tab()) = old[Tab()];
        // The carousel's faces are exchanged only if the face tab is open; otherwise the gender
        // and the stored face number are enough.
        if (oldMale != male) m_browser->ForcedChangeGender(m_currentTab == Category::Face);
        // The other tabs change at the redraw in this routine, and the open tab follows when the
        // carousel arrives. Choosing another preset during the short wait starts it anew with the
        // new goal.
        RestartRoutine(&CharacterCustomizationController::SetAvatarWithDelay, preset[Tab()][0], ListTotal(Tab(), male));
    }
    // Several presets chosen in quick succession tell the lobby once, half a second after the
    // last. That is longer than the 0.25 seconds planned for a move, so the open tab's item is
    // normally in the setup by then.
    CancelInvoke(&CharacterCustomizationController::AvatarSetup);
    Invoke(0.5f, &CharacterCustomizationController::AvatarSetup);
}

Routine CharacterCustomizationController::SetAvatarWithDelay(int tempAssetId, int totalAssets) {
    co_await Seconds(0.01f);
    UpdateAvatar();
    co_await EndOfFrame();
    ScrollToAsset(tempAssetId, totalAssets);
}

void CharacterCustomizationController::ScrollToAsset(int assetId, int totalAssets) {
    m_browser->SwipeToAsset(m_currentTab, assetId, totalAssets);
}

void CharacterCustomizationController::AvatarSetup() {
    if (LobbyController* lobby = The::GameManager().LobbyAs<LobbyController>()) lobby->Avatar().OnAvatarSetupChanged();
}

// Tab looks and masks

void CharacterCustomizationController::RetransformTab(int id) {
    RestartRoutine(&CharacterCustomizationController::RetransformTabCoroutine, id);
}

// Moves a tab's parts to where they belong with or without a badge. It starts from their present
// places and alpha, so it can take over in the middle of another movement without a jump.
Routine CharacterCustomizationController::RetransformTabCoroutine(int id) {
    if (id < 0 || id >= TABS || !m_tabButtons[id]) co_return;
    Object& button = m_tabButtons[id]->Owner();
    Ref<Object> icon = button.Child(0), label = button.Child(1), badge = button.Child(2);
    // Read once, so a badge that is switched during the movement does not change the course of it.
    const bool badgeShown = badge->IsActiveSelf();
    label->SetAnchoredX(badgeShown ? 25 : 60);
    const bool open = id == Tab();
    const float iconFrom = icon->AnchoredPosition().x, alphaFrom = label->Alpha();
    const float badgeFrom = badge->AnchoredPosition().x;
    for (float elapsed = 0; elapsed < m_tabSwitchSpeed;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        const float t = elapsed / m_tabSwitchSpeed;
        // The parts may have been destroyed during the wait.
        if (!icon || !label || !badge) co_return;
        icon->SetAnchoredX(SmoothStep(iconFrom, open ? -140 : 0, t));
        label->SetAlpha(SmoothStep(alphaFrom, open ? 1 : 0, t));
        if (badgeShown) badge->At({SmoothStep(badgeFrom, open ? 160 : 110, t), icon->AnchoredPosition().y});
    }
    co_await NextFrame();
}

void CharacterCustomizationController::ResetAssetsMask() {
    RestartRoutine(&CharacterCustomizationController::ResetAssetsMaskCoroutine);
}

// Counted from the start, the mask objects are switched on at 0.1 seconds, their components off at
// 0.25 and on again at 0.5. A restart begins the count anew, and a run that reaches its end leaves
// the components enabled.
Routine CharacterCustomizationController::ResetAssetsMaskCoroutine() {
    const auto switchMasks = [this](bool on) {
        for (const Ref<Object>& mask : m_masks)
            if (mask)
                if (Mask* component = mask->Find<Mask>()) component->SetEnabled(on);
    };
    co_await Seconds(0.1f);
    for (const Ref<Object>& mask : m_masks)
        if (mask) mask->SetActive(true);
    co_await Seconds(0.15f);
    switchMasks(false);
    co_await Seconds(0.25f);
    switchMasks(true);
}

// The randomizer

void CharacterCustomizationController::OnButtonRandomizeClicked() {
    PlayerData& data = The::Data();
    // Kept both as an input for the draw and to put the open tab's item back afterwards.
    const Setup worn = ReadSetup(data);
    const Setup drawn = RandomSetup(Random::Stream("avatar"), ReadCSV::Conditions(), worn);
    WriteSetup(data, drawn);
    for (int tab = 0; tab < TABS; ++tab) RememberVariant(tab, drawn[tab][0], drawn[tab][1]);
    *SetupOf(data, Tab()) = worn[Tab()];
    // The drawn face settles the gender, as it does for a preset.
    const bool male = !IsFemaleFace(drawn[ID_MENU_CATEGORY_FACE][0]);
    if (m_currentTab == Category::Face && male != !IsFemaleFace(worn[ID_MENU_CATEGORY_FACE][0]))
        m_browser->ForcedChangeGender(true);
    // Shows the drawn items on all tabs but the open one. With another tab open, this is also
    // where `IsMale` follows the drawn face.
    UpdateAvatar();
    const int total = m_currentTab == Category::Face ? ListTotal(Tab(), male) : ListTotal(Tab(), male) - 1;
    // If the drawn item is the one already centred, nothing glides, but the carousel still puts
    // the drawn variant on from the colours remembered above.
    ScrollToAsset(drawn[Tab()][0], total);
}

// Presets

void CharacterCustomizationController::InitPreset() {
    m_presets->Init(false);
    SetPreset(The::PlayerManager().DataAvatar.presetSelectedId, true);
}

void CharacterCustomizationController::SetPreset(int id, bool initial) {
    // Set before the avatar changes, because the carousel asks for this flag at the end of its
    // move to decide whether to tell the lobby.
    m_presets->LoadPresetFlag(true);
    int& selected = The::PlayerManager().DataAvatar.presetSelectedId;
    // `SetAvatar` takes no id and reads the preset from this field, so it has to be written first.
    if (selected != id) selected = id;
    SetAvatar(initial);
}

void CharacterCustomizationController::SavePreset() {
    PlayerManager& manager = The::PlayerManager();
    // The worn setup goes into the selected preset before the data is saved, so that the save
    // includes it.
    AvatarRecord::StoreInPreset(manager.Data, manager.DataAvatar, manager.DataAvatar.presetSelectedId);
    The::SaveData();
    AvatarSetup();
}

void CharacterCustomizationController::SetMadeChangeInPreset() {
    // While a clash is shown, the preset counts as unchanged, whatever was altered.
    m_presets->SetMadeChange(!m_assetsCollision->IsWarning());
}

} // namespace Quorvel::Casino
