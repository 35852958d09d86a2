/*
 * Shows an avatar as a stack of images, one for each menu category, in which a later sibling is
 * drawn in front. Show and ShowItem both fill the images through SetPart, which also keeps the
 * clothes outline in step. A thumbnail is the same stack, enlarged by its anchors and masked, and
 * SetLayers changes nothing but the sibling order.
 */
#include "core/avatar/avatar_view.h"

#include "core/avatar/avatar_item.h"
#include "core/services/the.h"
#include "engine/ui/mask.h"

namespace Quorvel::Casino {

using namespace CharacterCustomizationDefs;

namespace {

constexpr float FRAME = 512;
/// Opaque, so that nothing behind a thumbnail shows through the dummy's face.
constexpr Color DUMMY = Color::Hex(0xb4b4ff);

/// The square of the frame that a thumbnail shows, by menu id; its top is measured from the frame's top.
struct CloseUp {
    float top;
    float side;
};
constexpr std::array<CloseUp, TOTAL_MENU_CATEGORIES> CLOSE_UPS{
    {{80, 330}, {10, 440}, {150, 340}, {95, 290}, {72, 440}, {10, 400}, {112, 400}}};

void Frame(Object& stack, CloseUp closeUp) {
    // Enlarges the stack until the chosen square fills the parent. For {150, 340} the span is 512
    // / 340 ≈ 1.51, so the anchors run from about −0.25 to 1.25 across, and the top lies at 1 +
    // 150 / 340 ≈ 1.44.
    const float span = FRAME / closeUp.side;
    const Vec2 topRight{0.5f + span / 2, 1 + closeUp.top / closeUp.side};
    stack.SetAnchors(topRight - span, topRight);
}

} // namespace

AvatarView& AvatarView::AddTo(Object& parent, std::string name, Vec2 at, float side) {
    Object& object = parent.AddChild(std::move(name)).At(at).SetSize({side, side}).SetBlocksInput(false);
    AvatarView& view = object.Add<AvatarView>();
    view.m_stack = object.AddChild("Layers").Stretch();
    for (int category = 0; category < TOTAL_MENU_CATEGORIES; ++category) {
        view.m_layers[category] =
            view.m_stack->AddChild(std::string(MENU_CATEGORIES_NAME[category])).Stretch().Add<Image>();
        view.SetPart(category, -1);
    }
    view.SetLayers({});
    return view;
}

void AvatarView::Show(const AvatarLook& look) {
    Frame(*m_stack, {0, FRAME});
    for (int category = 0; category < TOTAL_MENU_CATEGORIES; ++category)
        SetPart(category, look[category].item, look[category].variant);
}

void AvatarView::SetPart(int category, int item, int variant) {
    Image& image = *m_layers[category];
    image.SetSprite(AvatarItem::Of(category, item).m_sprite);
    image.SetColor(AvatarCatalogue::VariantColor(category, item, variant));
    image.SetEnabled(bool(image.GetSprite()));
    if (category == ID_MENU_CATEGORY_CLOTHES && m_clothesOutline) {
        m_clothesOutline->SetSprite(image.GetSprite());
        m_clothesOutline->Owner().SetActive(bool(image.GetSprite()));
    }
}

Object& AvatarView::AddUnderClothes(std::string name) {
    // SetLayers moves the categories to the end, so this object stays behind them all.
    Object& under = m_stack->AddChild(std::move(name)).Stretch().SetAsFirstSibling();
    m_clothesOutline = under.Add<Image>();
    under.Add<Mask>(Mask::Shape::Graphic);
    const Sprite clothes = m_layers[ID_MENU_CATEGORY_CLOTHES]->GetSprite();
    m_clothesOutline->SetSprite(clothes);
    under.SetActive(bool(clothes));
    return under;
}

void AvatarView::ShowItem(int category, int item, int variant) {
    Show({});
    // Show would reset this tint, so it comes after; SetPart follows, so that a face's own
    // thumbnail loses the tint again.
    m_layers[ID_MENU_CATEGORY_FACE]->SetColor(DUMMY);
    SetPart(category, item, variant);
    Frame(*m_stack, CLOSE_UPS[category]);
    if (!Owner().Find<Mask>()) Owner().Add<Mask>();
}

void AvatarView::SetLayers(std::span<const int> order) {
    // LAYERS_ORDER_BASIC gives a category's position, so the search finds the category for a
    // position. This pass orders them all; those in `order` then move to the front, and the rest
    // stay behind.
    for (int position = 0; position < TOTAL_MENU_CATEGORIES; ++position)
        Layer(int(std::ranges::find(LAYERS_ORDER_BASIC, position) - LAYERS_ORDER_BASIC.begin())).SetAsLastSibling();
    for (const int category : order)
        if (category >= 0 && category < TOTAL_MENU_CATEGORIES) Layer(category).SetAsLastSibling();
}

} // namespace Quorvel::Casino
