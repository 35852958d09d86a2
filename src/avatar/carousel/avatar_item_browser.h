#pragma once

#include "avatar/editor/character_customization_controller.h"
#include "engine/scene/object.h"

namespace Quorvel::Casino {

/// The items of the open tab in seven slots, the worn one in the middle where the avatar wears it. Swipes and the
/// step buttons move it; each finished move puts the centred item on. It also has the colour swatches of that item,
/// the counter, and the gender buttons of the face tab.
class AvatarItemBrowser : public Component {
public:
    using Category = CharacterCustomizationController::Category;
    /// `Left` brings later items in.
    enum class Direction { Left = 0, Right = 1 };
    struct ItemRectDescriptor {
        float X, Y, Scale;
    };
    static constexpr float k_swipeSpeed = 0.25f;
    static constexpr float k_swipeXStep = 750.0f;
    static constexpr float k_swipeYStep = 20.0f;
    static constexpr float k_swipeScaleStep = 0.15f;
    static constexpr int SLOTS = 7;

    WIRED(CharacterCustomizationItemNavigation, m_itemNavigation);
    WIRED(CharacterCustomizationPresets, m_presets);
    WIRED(Label, m_counter);
    WIRED(Object, m_colorVariantSelector);
    /// A swatch: a button whose graphic is tinted, with the selection mark as its first child and the white shirt's
    /// mark inside that.
    Template m_colorVariantPrefab;
    /// Two buttons, male and female, each with its picture as first child.
    Template m_genderButtonPrefab;
    WIRED(Object, m_genderButtonParent);
    std::array<Ref<Button>, 4> m_stepButtons; // Left 2, left 1, right 1, right 2.
    bool UNLIMITED_CAROUSEL = false;
    bool AUTO_SWIPE_ONE_DIRECTION = true;

    const std::vector<AvatarItem>& Items() const { return m_items; }
    void SetItems(std::vector<AvatarItem> items);
    int Index() const { return m_index; }
    void SetIndex(int index) { m_index = index; }
    bool IsSwipping() const { return m_isSwipping; }
    Object& Slot(int slot) const { return *m_itemRects[slot]; }
    bool HasGenderButtons() const { return m_maleButton && m_femaleButton; }

    void Swipe(Direction direction, int steps);
    void ClickedOnAsset(Direction direction, int steps) { Swipe(direction, steps); }
    void SwipeToAsset(Category category, int assetId, int totalAssets);
    int GetCategoryId(int itemIndex) const;
    int GetCategoryId(Category category, int itemIndex) const;
    int GetAssetSelectedColor(int itemId) const;
    void SetVariant(int variantIndex);
    void SetSelectedVariant();
    void SetColorVariantPicker(int index);
    void SetCounter();

    void ChangeToMale();
    void ChangeToFemale();
    void ChangedGender();
    void SetGender(bool isMale);
    void ForcedChangeGender(bool changeItems);
    void OnMaleButtonClicked() { ChangeToMale(); }
    void OnFemaleButtonClicked() { ChangeToFemale(); }
    void OnCategoryChanged(Category previousCategory, Category newCategory);

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    CharacterCustomizationController& Controller() const { return *m_controller; }
    void UpdateRects();
    /// Shows an item in a slot's picture, in its remembered variant.
    void ShowInSlot(int slot, int item);
    std::array<ItemRectDescriptor, SLOTS> RecordSlots() const;
    void RestoreSlots(const std::array<ItemRectDescriptor, SLOTS>& recorded);
    void StepIndex(Direction direction);
    /// The target of slot `slot` after one step.
    ItemRectDescriptor StepTarget(const ItemRectDescriptor& from, int slot, Direction direction) const;
    void EndOfSequence(bool singleStep);
    void InstantiateGenderButtons();
    void ShowGender(bool male);
    void DestroyGenderButtons();
    void PressedGender(bool male);
    void PressedStep(Direction direction, int steps);
    void PressedSwatch(int variant);
    Routine SwipeCoroutine(Direction direction, int steps);
    Routine SwipeMoreStepsCoroutine(Direction direction, int steps);
    Routine ColorVariantPickerCoroutine(int index);

    std::vector<AvatarItem> m_items;
    int m_index = 0;
    std::array<Ref<Object>, SLOTS> m_itemRects;
    bool m_isSwipping = false;
    std::vector<AvatarItem> m_malefaces;
    std::vector<AvatarItem> m_femalefaces;
    Ref<Button> m_maleButton;
    Ref<Button> m_femaleButton;
    Ref<Object> m_genderPair;
    Ref<CharacterCustomizationController> m_controller;
    std::optional<Vec2> m_lastTouch;
    RoutineHandle m_picker;
};

} // namespace Quorvel::Casino
