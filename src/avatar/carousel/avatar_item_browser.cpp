/*
 * Shows a window of the open tab's items, with `m_index` as the item in the middle slot, and puts
 * that item on the avatar. A move animates the slots, steps `m_index`, redraws the pictures and
 * sets the slots back where they began, so a slot changes its item and not its place. Touches,
 * step buttons and `SwipeToAsset` all go through `Swipe`, and `m_isSwipping` holds off a second
 * move until `EndOfSequence` has written the result. The worn setup belongs to the player's data
 * and is reached through the controller. There the faces of both genders share one numbering, with
 * the male ones after `TOTAL_FEMALE_FACES`, while `m_index` counts within one gender.
 */
#include "avatar/carousel/avatar_item_browser.h"

#include "avatar/badges/character_customization_item_navigation.h"
#include "avatar/presets/character_customization_presets.h"
#include "core/audio/sound.h"
#include "core/services/the.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"

#include <fmt/core.h>

namespace Quorvel::Casino {

using namespace CharacterCustomizationDefs;
using namespace AvatarEditor;

namespace {

// The middle of slots 0 to 6; it has to change together with `SLOTS`.
constexpr int CENTRE = 3;
/// Pixels that a finger must move in one frame to step.
constexpr float SWIPE_PIXELS = 10;

// Relies on the slot's layout: child 0 is the plain head that `LateUpdate` fades, and the picture
// is the first child of child 1.
Image& PictureOf(Object& slot) {
    return slot.Child(1).Child(0).Get<Image>();
}

} // namespace

// The owner's first seven children must be the slots from left to right, because `UpdateRects` and
// `StepTarget` take the child number as the place in the row.
void AvatarItemBrowser::Awake() {
    m_controller = Owner().FindInParents<CharacterCustomizationController>();
    Controller().OnCategoryChanged.Connect(*this, &AvatarItemBrowser::OnCategoryChanged);
    for (int slot = 0; slot < SLOTS; ++slot) m_itemRects[slot] = Owner().Child(slot);
    // In the order of `m_stepButtons`. The left buttons move the row to the right, which brings
    // earlier items in, so they carry `Direction::Right`.
    constexpr std::array<std::pair<Direction, int>, 4> STEPS{
        {{Direction::Right, 2}, {Direction::Right, 1}, {Direction::Left, 1}, {Direction::Left, 2}}};
    for (int button = 0; button < 4; ++button)
        if (m_stepButtons[button])
            m_stepButtons[button]->onClick.Connect(
                *this, [this, step = STEPS[button]] { PressedStep(step.first, step.second); });
}

void AvatarItemBrowser::Start() {
    if (!m_items.empty()) SetCounter();
}

// Does not touch `m_index`: a caller that wants another item centred sets the index first, since
// the slots, swatches and counter are all drawn from it here.
void AvatarItemBrowser::SetItems(std::vector<AvatarItem> items) {
    m_items = std::move(items);
    UpdateRects();
    SetColorVariantPicker(m_index);
    SetCounter();
}

// Slots

void AvatarItemBrowser::UpdateRects() {
    const int n = int(m_items.size());
    // An earlier call may have hidden slots beyond an end of the list, so all are shown before the
    // choice is made again.
    for (const Ref<Object>& slot : m_itemRects) slot->SetActive(true);
    for (int slot = 0; slot < SLOTS; ++slot) {
        // With `m_index` 1, slot 0 asks for item -2 and slot 2 for item 0. An endless list of 10
        // turns -2 into 8, while a list with ends hides that slot. Only one length is added or
        // taken away; an item still outside the list is left blank by `ShowInSlot`.
        int k = m_index + slot - CENTRE;
        if (UNLIMITED_CAROUSEL && n > 0) {
            if (k < 0) k += n;
            if (k > n - 1) k -= n;
        } else {
            if (k < 0 || k > n - 1) m_itemRects[slot]->SetActive(false);
            // A hidden slot still gets a picture, that of the nearest end. An empty list gives 0
            // here, which `ShowInSlot` draws as blank.
            k = std::clamp(k, 0, std::max(0, n - 1));
        }
        ShowInSlot(slot, k);
    }
    m_itemNavigation->UpdateScrollingItemsNotifications(true);
}

// The remembered variant is looked up for the open tab, so the list and the controller's current
// tab must belong together when this runs.
void AvatarItemBrowser::ShowInSlot(int slot, int item) {
    Image& picture = PictureOf(*m_itemRects[slot]);
    if (item < 0 || item >= std::ssize(m_items)) {
        picture.SetSprite({});
        picture.SetColor(WHITE.WithAlpha(0));
        return;
    }
    const AvatarItem& entry = m_items[item];
    picture.SetSprite(entry.m_sprite);
    Color color = WHITE.WithAlpha(entry.m_sprite ? 1.0f : 0.0f);
    if (entry.HasColorVariants()) {
        const int variant = GetAssetSelectedColor(item);
        // A remembered variant that the item lacks leaves it in its first tint.
        const int shown = variant >= 0 && variant < std::ssize(entry.m_colorVariants) ? variant : 0;
        color = entry.m_colorVariants[shown];
    }
    picture.SetColor(color);
}

std::array<AvatarItemBrowser::ItemRectDescriptor, AvatarItemBrowser::SLOTS> AvatarItemBrowser::RecordSlots() const {
    std::array<ItemRectDescriptor, SLOTS> recorded;
    for (int slot = 0; slot < SLOTS; ++slot) {
        const Object& rect = *m_itemRects[slot];
        recorded[slot] = {rect.AnchoredPosition().x, rect.AnchoredPosition().y, rect.Scale().x};
    }
    return recorded;
}

// Sets place and scale alone; the plain heads follow by themselves, as `LateUpdate` derives their
// alpha from the place.
void AvatarItemBrowser::RestoreSlots(const std::array<ItemRectDescriptor, SLOTS>& recorded) {
    for (int slot = 0; slot < SLOTS; ++slot) {
        Tweens::Complete(*m_itemRects[slot]);
        m_itemRects[slot]->At({recorded[slot].X, recorded[slot].Y}).SetScale(recorded[slot].Scale);
    }
}

// A slot that nears the middle grows and loses height in Y, and one that leaves it does the
// opposite. For `Right`, slot 2 at X -750 and scale 0.85 goes to X 0, 20 lower, at scale 1; slot 3
// at X 0 and scale 1 goes to X 750, 20 higher, at 0.85.
AvatarItemBrowser::ItemRectDescriptor AvatarItemBrowser::StepTarget(const ItemRectDescriptor& from, int slot,
                                                                    Direction direction) const {
    const bool right = direction == Direction::Right;
    const bool towardCentre = right ? slot < CENTRE : slot > CENTRE;
    const float sign = towardCentre ? 1.0f : -1.0f;
    return {from.X + (right ? k_swipeXStep : -k_swipeXStep), from.Y - sign * k_swipeYStep,
            from.Scale + sign * k_swipeScaleStep};
}

// `Right` brings an earlier item to the middle, so the index falls. In an endless list of 10, a
// step `Right` from 0 gives -1 and then 9. A list with ends is not clamped here, and
// `SwipeCoroutine` checks the ends before it moves.
void AvatarItemBrowser::StepIndex(Direction direction) {
    const int n = int(m_items.size());
    m_index += direction == Direction::Right ? -1 : 1;
    if (UNLIMITED_CAROUSEL && n > 0) {
        if (m_index < 0) m_index += n;
        if (m_index > n - 1) m_index -= n;
    }
}

void AvatarItemBrowser::LateUpdate() {
    // The plain heads under the neighbours fade out as they come to the middle, where the avatar is.
    for (const Ref<Object>& slot : m_itemRects) {
        Object& dummy = slot->Child(0);
        // The alpha is 0 at the middle, 0.5 at 375 to either side and 1 from 750 on.
        dummy.SetAlpha(std::min(1.0f, std::abs(slot->AnchoredPosition().x) / k_swipeXStep));
    }
}

// Moves

void AvatarItemBrowser::Update() {
    // Forgetting the last touch makes the next one start without a distance; otherwise lifting the
    // finger and setting it down elsewhere would count as a swipe.
    if (!Input::IsTouching() || Owner().GetScene().IsHidden()) {
        m_lastTouch.reset();
        return;
    }
    const Vec2 touch = Input::TouchPosition();
    // The stored touch is replaced before the checks below, so the distance is that of one frame
    // even when the frame before was refused.
    const std::optional<Vec2> last = std::exchange(m_lastTouch, touch);
    if (!last || !Controller().ContentRect().WorldRect().Contains(touch)) return;
    // Turns world units into screen pixels, so that the threshold means the same distance at any
    // resolution.
    const Vec2 moved = (touch - *last) * (Screen::Size().y / Screen::WORLD_HEIGHT);
    // A move of (12, 5) steps; (12, 12) does not, because it is not mainly sideways, nor does one
    // of exactly 10 pixels.
    if (Length(moved) <= SWIPE_PIXELS || std::abs(moved.x) <= std::abs(moved.y)) return;
    // A swipe during a tab switch would land on the other tab's list; behind the open preset list the finger is on
    // the shade, and a move begun there would end on its own item after the chosen preset is put on.
    if (Controller().switchTabDisabled || m_presets->activeDropdownMenu) return;
    // A dragging finger comes here frame after frame; the sound is skipped while `Swipe` would
    // refuse the move anyway.
    if (!m_isSwipping) Sound::Play(*this, "avatar/step");
    Swipe(moved.x < 0 ? Direction::Left : Direction::Right, 1);
}

void AvatarItemBrowser::PressedStep(Direction direction, int steps) {
    if (m_isSwipping || Controller().switchTabDisabled) return;
    Sound::Play(*this, "avatar/step");
    Swipe(direction, steps);
}

// A request during a move is dropped, not queued.
void AvatarItemBrowser::Swipe(Direction direction, int steps) {
    if (m_isSwipping) return;
    StartRoutine(&AvatarItemBrowser::SwipeCoroutine, direction, steps);
}

Routine AvatarItemBrowser::SwipeCoroutine(Direction direction, int steps) {
    // 1. A carousel with ends does not swipe past them, and a long swipe next to an end goes one step.
    const int last = int(m_items.size()) - 1;
    if (!UNLIMITED_CAROUSEL) {
        // With an empty list `last` is -1, so both directions stop here at index 0. The return
        // comes before `m_isSwipping` is set, so a refused move leaves the carousel free.
        if ((direction == Direction::Right && m_index <= 0) || (direction == Direction::Left && m_index >= last))
            co_return;
        // Two steps `Right` from index 1 become one and end on item 0.
        if (steps > 1 &&
            ((direction == Direction::Right && m_index == 1) || (direction == Direction::Left && m_index == last - 1)))
            steps = 1;
    }
    // 2. More than one step has a routine of its own.
    m_isSwipping = true;
    if (steps != 1) {
        // That routine calls `EndOfSequence` itself, which also clears `m_isSwipping`, so nothing
        // is left to do here.
        co_await SwipeMoreStepsCoroutine(direction, steps);
        co_return;
    }
    // 3. One step: every slot glides to its neighbour's place and size while the selection mark is hidden. Then the
    //    slots go back where they were, showing the next items, so that the carousel never runs out of slots.
    if (Image* image = Controller().GetSelectedImage()) image->Owner().SetActive(false);
    const std::array<ItemRectDescriptor, SLOTS> recorded = RecordSlots();
    for (float t = 0; t < k_swipeSpeed;) {
        co_await NextFrame();
        t += Time::Delta();
        // The last frame may take `s` past 1. It does not matter, because the slots go back to
        // their recorded places before the next wait.
        const float s = t / k_swipeSpeed;
        for (int slot = 0; slot < SLOTS; ++slot) {
            const ItemRectDescriptor to = StepTarget(recorded[slot], slot, direction);
            const float scale = SmoothStep(recorded[slot].Scale, to.Scale, s);
            m_itemRects[slot]
                ->At({SmoothStep(recorded[slot].X, to.X, s), SmoothStep(recorded[slot].Y, to.Y, s)})
                .SetScale(scale);
        }
    }
    // No wait may come between these steps. After `Right`, the picture from slot 2 has arrived in
    // the middle; slot 3 must take over that item and that place in the same frame, or the row
    // would visibly jump.
    StepIndex(direction);
    UpdateRects();
    RestoreSlots(recorded);
    EndOfSequence(true);
}

Routine AvatarItemBrowser::SwipeMoreStepsCoroutine(Direction direction, int steps) {
    if (Image* image = Controller().GetSelectedImage()) image->Owner().SetActive(false);
    // Shares of `k_swipeSpeed` for the first and last step and for each one between, which add up
    // to 1 whatever the number of steps. Four steps take 0.1 + 0.025 + 0.025 + 0.1 = 0.25 seconds,
    // as long as a single step.
    const std::array<float, 2> factors =
        steps == 2 ? std::array{0.5f, 0.5f} : std::array{0.4f, 0.2f / float(steps - 2)};
    for (int step = 0; step < steps; ++step) {
        const bool outer = step == 0 || step == steps - 1;
        const float duration = (outer ? factors[0] : factors[1]) * k_swipeSpeed;
        // Speeds up in the first step, runs evenly between and slows down in the last, so that the
        // steps look like one movement.
        const Ease ease = step == 0 ? Ease::InCubic : step == steps - 1 ? Ease::OutCubic : Ease::Linear;
        const std::array<ItemRectDescriptor, SLOTS> recorded = RecordSlots();
        for (int slot = 0; slot < SLOTS; ++slot) {
            const ItemRectDescriptor to = StepTarget(recorded[slot], slot, direction);
            TweenAnchoredMove(*m_itemRects[slot], {to.X, to.Y}, duration).SetEase(ease);
            TweenScale(*m_itemRects[slot], to.Scale, duration).SetEase(ease);
        }
        co_await Seconds(duration);
        // A slow frame may end the wait before the tweens: they finish before the slots go back.
        StepIndex(direction);
        UpdateRects();
        RestoreSlots(recorded);
        // The counter runs along with each step, which is why `EndOfSequence` is told not to write
        // it again.
        SetCounter();
    }
    EndOfSequence(false);
}

// Every completed move ends here. It writes the centred item to the setup first and then draws the
// avatar from it, which also brings back the worn image that was hidden for the move.
void AvatarItemBrowser::EndOfSequence(bool singleStep) {
    if (Controller().m_currentTab == Category::Face) {
        // Back to the shared numbering: face 2 of the male list is stored as 2 +
        // `TOTAL_FEMALE_FACES`. Faces are stored without a variant.
        Controller().SetAvatarSetupIndex(m_index + (The::Data().IsMale ? TOTAL_FEMALE_FACES : 0), -1);
    } else {
        const bool variants = m_index >= 0 && m_index < std::ssize(m_items) && m_items[m_index].HasColorVariants();
        Controller().SetAvatarSetupIndex(m_index, variants ? GetAssetSelectedColor(m_index) : -1);
    }
    Controller().UpdateAvatar();
    if (singleStep) SetCounter();
    SetColorVariantPicker(m_index);
    m_isSwipping = false;
    Controller().SetMadeChangeInPreset();
    // While a preset is being loaded, the lobby's avatar is told as well, now that the open tab's
    // item has reached the setup.
    if (m_presets->IsLoadPresetFlag()) Controller().AvatarSetup();
    m_itemNavigation->UpdateMenuCategoryItemNotification(Controller().Tab());
}

void AvatarItemBrowser::SwipeToAsset(Category category, int assetId, int totalAssets) {
    (void)totalAssets;
    // The caller passes the shared face number, and `m_index` counts from 0 within one gender.
    if (category == Category::Face && assetId >= TOTAL_FEMALE_FACES) assetId -= TOTAL_FEMALE_FACES;
    const int d = assetId - m_index;
    if (d == 0) {
        // Nothing moves, but the preset's or the draw's variant is put on all the same.
        if (!m_isSwipping) EndOfSequence(true);
        m_itemNavigation->UpdateScrollingItemsNotifications(true);
        return;
    }
    if (!UNLIMITED_CAROUSEL) {
        // The sign of the distance gives the direction: from 5 to 2 it is -3, which is three steps
        // `Right`.
        d < 0 ? Swipe(Direction::Right, -d) : Swipe(Direction::Left, d);
        return;
    }
    const int n = int(m_items.size());
    if (AUTO_SWIPE_ONE_DIRECTION) {
        // Going only `Left`, an earlier item is reached round the end: from 5 to 3 in a list of 10
        // is -2 + 10 = 8 steps.
        Swipe(Direction::Left, d > 0 ? d : d + n);
        return;
    }
    // The same goal the other way round. From 1 to 9 in a list of 10, `d` is 8 and `other` is -2,
    // so the row goes two steps `Right`. At equal lengths `d` is kept.
    const int other = d < 0 ? d + n : d - n;
    const int shorter = std::abs(other) < std::abs(d) ? other : d;
    shorter > 0 ? Swipe(Direction::Left, shorter) : Swipe(Direction::Right, -shorter);
}

// Colours

int AvatarItemBrowser::GetCategoryId(int itemIndex) const {
    return GetCategoryId(Controller().m_currentTab, itemIndex);
}

int AvatarItemBrowser::GetCategoryId(Category category, int itemIndex) const {
    return AssetsCategoryOf(int(category), itemIndex, The::Data().IsMale);
}

// An item without a remembered colour gives 0. A stored -1 is returned as it is, so callers must
// expect it; `ShowInSlot` draws it in the first tint.
int AvatarItemBrowser::GetAssetSelectedColor(int itemId) const {
    const Category tab = Controller().m_currentTab;
    const int row = tab == Category::Face ? GetCategoryId(-1) : GetCategoryId(itemId);
    const std::vector<int>& colors = The::PlayerManager().DataAvatar.assetsSelectedColors[row];
    return itemId >= 0 && itemId < std::ssize(colors) ? colors[itemId] : 0;
}

void AvatarItemBrowser::SetColorVariantPicker(int index) {
    // An index of -1 leaves the present swatches as they are.
    if (index == -1) return;
    RestartRoutine(m_picker, ColorVariantPickerCoroutine(index));
}

Routine AvatarItemBrowser::ColorVariantPickerCoroutine(int index) {
    const bool listed = index >= 0 && index < std::ssize(m_items);
    const bool variants = listed && m_items[index].HasColorVariants();
    m_colorVariantSelector->SetActive(variants);
    m_colorVariantSelector->DestroyChildren();
    // `SetVariant` tells swatches apart by their child position, so the old ones must be gone
    // before new ones are added.
    co_await EndOfFrame();
    if (!variants) co_return;
    const int count = int(m_items[index].m_colorVariants.size());
    for (int variant = 0; variant < count; ++variant) {
        Object& swatch = Instantiate(*m_colorVariantSelector, m_colorVariantPrefab);
        swatch.SetName(fmt::format("Swatch{}", variant + 1));
        // Centres the row with a gap of 7% of a swatch. Three swatches 100 wide stand at -107, 0
        // and 107.
        swatch.SetAnchoredX((float(variant) - float(count - 1) / 2) * swatch.Size().x * 1.07f);
        swatch.Child("Face/Colour").Get<Image>().SetColor(m_items[index].m_colorVariants[variant]);
        swatch.Get<Button>().onClick.Connect(*this, [this, variant] { PressedSwatch(variant); });
    }
    const std::array<int, 2>* worn = Controller().GetAvatarCategorySetup(Controller().m_currentTab);
    const int wornIndex = worn ? (*worn)[0] : -1;
    // Building the swatches also puts a variant on, since `SetVariant` writes the setup. If item 4
    // is worn in variant 2, opening item 4 keeps 2; another worn item or a variant of -1 gives 0.
    SetVariant(wornIndex == index && worn && (*worn)[1] != -1 ? (*worn)[1] : 0);
}

void AvatarItemBrowser::PressedSwatch(int variant) {
    // `SetVariant` writes to the item at `m_index`, which a running move or tab switch is about to
    // change.
    if (m_isSwipping || Controller().switchTabDisabled) return;
    Sound::Play(*this, "avatar/swatch");
    SetVariant(variant);
    // A colour alone is a change that can be saved.
    Controller().SetMadeChangeInPreset();
}

void AvatarItemBrowser::SetVariant(int variantIndex) {
    const std::vector<Object*> swatches = m_colorVariantSelector->Children();
    const bool whiteShirt = Controller().m_currentTab == Category::Clothes && m_index == ID_CLOTHES_TSHIRT &&
                            variantIndex == ID_CLOTHES_TSHIRT_COLOR_WHITE;
    for (int position = 0; position < std::ssize(swatches); ++position) {
        Object& mark = swatches[position]->Child(0);
        // A variant of -1 marks all swatches.
        const bool selected = variantIndex == -1 || variantIndex == position;
        mark.SetActive(selected);
        if (mark.ChildCount() > 0) mark.Child(0).SetActive(selected && whiteShirt);
    }
    Controller().SetAvatarSetupIndex(m_index, variantIndex);
    Controller().UpdateAvatar();
    // The colour must be remembered before the last call below, because the middle slot is redrawn
    // from this memory and not from the setup.
    std::vector<int>& colors = The::PlayerManager().DataAvatar.assetsSelectedColors[GetCategoryId(m_index)];
    if (m_index >= 0 && m_index < std::ssize(colors)) colors[m_index] = variantIndex;
    SetSelectedVariant();
}

void AvatarItemBrowser::SetSelectedVariant() {
    ShowInSlot(CENTRE, m_index);
}

void AvatarItemBrowser::SetCounter() {
    m_counter->SetText(fmt::format("{} / {}", m_index + 1, m_items.size()));
}

// Gender

void AvatarItemBrowser::InstantiateGenderButtons() {
    Object& pair = Instantiate(*m_genderButtonParent, m_genderButtonPrefab);
    m_genderPair = pair;
    m_maleButton = pair.Child(0).Get<Button>();
    m_femaleButton = pair.Child(1).Get<Button>();
    m_maleButton->onClick.Connect(*this, [this] { PressedGender(true); });
    m_femaleButton->onClick.Connect(*this, [this] { PressedGender(false); });
    const std::vector<AvatarItem>& faces = Controller().GetItems(Category::Face);
    // The controller's face list has the female faces first and must hold at least
    // `TOTAL_FEMALE_FACES` entries, or the split would run past its end.
    m_femalefaces.assign(faces.begin(), faces.begin() + TOTAL_FEMALE_FACES);
    m_malefaces.assign(faces.begin() + TOTAL_FEMALE_FACES, faces.end());
}

void AvatarItemBrowser::DestroyGenderButtons() {
    // Clearing the references makes `HasGenderButtons` false, so that the next visit to the face
    // tab builds a new pair.
    if (m_genderPair) m_genderPair->Destroy();
    m_genderPair = nullptr;
    m_maleButton = nullptr;
    m_femaleButton = nullptr;
}

void AvatarItemBrowser::PressedGender(bool male) {
    if (m_isSwipping || Controller().switchTabDisabled) return;
    Sound::Play(*this, "avatar/gender");
    male ? OnMaleButtonClicked() : OnFemaleButtonClicked();
    m_itemNavigation->UpdateScrollingItemsNotifications(true);
}

void AvatarItemBrowser::ShowGender(bool male) {
    // A missing pair means that the tab is just opening, which is not a change by the player. The
    // comparison needs the old `IsMale`, so it must stay ahead of `UpdateAvatar` and the
    // assignment below, which both can alter it.
    if (!HasGenderButtons())
        InstantiateGenderButtons();
    else if (The::Data().IsMale != male)
        Controller().SetMadeChangeInPreset();
    m_maleButton->Owner().Child(0).SetAlpha(male ? 1 : 0.5f);
    m_femaleButton->Owner().Child(0).SetAlpha(male ? 0.5f : 1);
    const int count = male ? TOTAL_MALE_FACES : TOTAL_FEMALE_FACES;
    // The face keeps its position across genders as far as the other list reaches: position 7
    // becomes 4 in a list of 5. With nothing worn, -1 becomes 0.
    int face = std::max(0, Controller().GetAvatarSetupIndex(Category::Face));
    if (face >= TOTAL_FEMALE_FACES) face -= TOTAL_FEMALE_FACES;
    m_index = std::min(face, count - 1);
    SetItems(male ? m_malefaces : m_femalefaces);
    Controller().SetAvatarSetupIndex(Category::Face, m_index + (male ? TOTAL_FEMALE_FACES : 0), -1);
    Controller().UpdateAvatar();
    The::Data().IsMale = male;
    The::SaveData();
}

void AvatarItemBrowser::ChangeToMale() {
    ShowGender(true);
}

void AvatarItemBrowser::ChangeToFemale() {
    ShowGender(false);
}

void AvatarItemBrowser::ChangedGender() {
    The::Data().IsMale ? ChangeToFemale() : ChangeToMale();
}

// Changes the flag alone; lists, buttons and the worn face stay as they are.
void AvatarItemBrowser::SetGender(bool isMale) {
    if (The::Data().IsMale != isMale) The::Data().IsMale = isMale;
}

// Turns the stored gender round without asking which one is wanted, so callers first compare the
// old face with the new one. It neither marks the preset as changed nor redraws the avatar; both
// are left to the caller.
void AvatarItemBrowser::ForcedChangeGender(bool changeItems) {
    PlayerData& data = The::Data();
    data.IsMale = !data.IsMale;
    The::SaveData();
    const bool male = data.IsMale;
    const int count = male ? TOTAL_MALE_FACES : TOTAL_FEMALE_FACES;
    int face = std::max(0, Controller().GetAvatarSetupIndex(Category::Face));
    if (face >= TOTAL_FEMALE_FACES) face -= TOTAL_FEMALE_FACES;
    face = std::min(face, count - 1);
    if (!changeItems) {
        // Another tab is open, so its list must stay. Only the face number moves to the other
        // gender's range, and its variant is kept.
        data.Face[0] = face + (male ? TOTAL_FEMALE_FACES : 0);
        return;
    }
    if (!HasGenderButtons()) InstantiateGenderButtons();
    m_maleButton->Owner().Child(0).SetAlpha(male ? 1 : 0.5f);
    m_femaleButton->Owner().Child(0).SetAlpha(male ? 0.5f : 1);
    m_index = face;
    SetItems(male ? m_malefaces : m_femalefaces);
    Controller().SetAvatarSetupIndex(Category::Face, face + (male ? TOTAL_FEMALE_FACES : 0), -1);
}

void AvatarItemBrowser::OnCategoryChanged(Category /*previousCategory*/, Category newCategory) {
    if (newCategory != Category::Face) {
        DestroyGenderButtons();
        // A tab with nothing worn has -1 and opens at its first item.
        m_index = std::max(0, Controller().GetAvatarSetupIndex(newCategory));
    } else {
        The::Data().IsMale ? OnMaleButtonClicked() : OnFemaleButtonClicked();
    }
    // The index may have changed since `SetItems` drew the slots, so they are drawn again.
    UpdateRects();
}

} // namespace Quorvel::Casino
