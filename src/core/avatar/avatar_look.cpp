/*
 * Converts the worn avatar between the general record, which holds pairs of item and variant, the
 * AvatarLook, and presets, which hold items by avatar id and variants by assets id. The catalogue
 * functions supply the limits and translate ids, mainly because the menu has one list of faces
 * where presets have one for each gender. Both ways of reading a look pass through Wear, which
 * drops what the catalogue does not know. CheckWorn instead mends the record itself, in place.
 */
#include "core/avatar/avatar_look.h"

#include "core/records/player_data.h"
#include "core/records/player_data_avatar.h"

#include <map>

namespace Quorvel::Casino {

using namespace CharacterCustomizationDefs;

namespace {

/// The tints of the items that are drawn in grey, by item id.
using Tints = std::map<int, std::vector<std::uint32_t>>;

const Tints COLORS_CLOTHES{{ID_CLOTHES_TSHIRT, {0xffffff, 0x2d2e2e, 0x1882bb, 0xb8191b, 0xb88e1b}}};
const Tints COLORS_BEARD{
    {11, {0x2d2319, 0xa47d4a, 0x9e5205}},           {13, {0x2d2319, 0xa47d4a, 0x9e5205}},
    {14, {0x6a4e31, 0x2a2118, 0xb9905f, 0x9e5205}}, {16, {0x2f2619, 0x544529}},
    {17, {0x2f2619, 0x8d6700, 0x8c4505}},           {18, {0x2f2619, 0x8d6700, 0x8c4505}},
    {19, {0x2f2619, 0x8d6700, 0x8c4505}},
};
const Tints COLORS_HAIRSTYLE{
    {1, {0x413a29, 0xb29d70}},
    {6, {0x49311f, 0x9c6d49}},
    {7, {0xae6e3d, 0x473924, 0xbd9865}},
    {8, {0x4a4236, 0xceab69}},
    {15, {0x81603c, 0x3b3b3b, 0xc35800}},
    {16, {0x9a5b37, 0x3b3b3b, 0xb79117}},
    {17, {0xd1ab87, 0x3b3b3b, 0xaf5b54}},
    {18, {0x3b3b3b, 0xdccf91, 0xd4a7db, 0xcc7c32, 0xe1d2d5}},
    {20, {0x703f27, 0x3b3b3b, 0x8c5c00}},
};

// Indexed by menu id, so the order has to follow ID_MENU_CATEGORY_.
constexpr std::array RECORD_PARTS{&PlayerData::Face,       &PlayerData::Hairstyle, &PlayerData::Beard,
                                  &PlayerData::Eyewear,    &PlayerData::Clothes,   &PlayerData::Hats,
                                  &PlayerData::Accessories};

// An item that is not drawn leaves the look as it was, which is how an unknown face becomes the
// default one. With three variants, 2 is kept and 3 becomes −1.
void Wear(AvatarLook& look, int category, int item, int variant) {
    if (!AvatarCatalogue::IsDrawn(category, item)) return;
    look[category] = {item, variant < AvatarCatalogue::VariantCount(category, item) ? variant : -1};
}

} // namespace

int AvatarCatalogue::ItemCount(int category) {
    if (category == ID_MENU_CATEGORY_FACE) return TOTAL_FEMALE_FACES + TOTAL_MALE_FACES;
    return int(TOTAL_COLORS[AssetsCategory(category, 0)].size());
}

bool AvatarCatalogue::IsDrawn(int category, int item) {
    // Item 0 is a real face, but the empty item in the other categories.
    return item >= (category == ID_MENU_CATEGORY_FACE ? 0 : 1) && item < ItemCount(category);
}

int AvatarCatalogue::VariantCount(int category, int item) {
    return IsDrawn(category, item) ? TOTAL_COLORS[AssetsCategory(category, item)][AssetsIndex(category, item)] : 0;
}

Color AvatarCatalogue::VariantColor(int category, int item, int variant) {
    if (VariantCount(category, item) < 2) return WHITE;
    const Tints& table = category == ID_MENU_CATEGORY_CLOTHES ? COLORS_CLOTHES
                         : category == ID_MENU_CATEGORY_BEARD ? COLORS_BEARD
                                                              : COLORS_HAIRSTYLE;
    // The lookup throws for a missing item, so one with two or more variants in TOTAL_COLORS needs
    // an entry in its table. Categories other than clothes and beards are looked up among the
    // hairstyles.
    const std::vector<std::uint32_t>& tints = table.at(item);
    return Color::Hex(tints[variant >= 0 && variant < std::ssize(tints) ? variant : 0]);
}

bool AvatarCatalogue::IsRoyalPassItem(int category, int item) {
    return IsDrawn(category, item) &&
           LOCKED_ASSETS_ROYAL_PASS[AssetsCategory(category, item)][AssetsIndex(category, item)];
}

int AvatarCatalogue::AssetsCategory(int category, int item) {
    // The assets ids have two face categories where the menu has one, so the rest move up by one:
    // hairstyle 1 becomes 2.
    return category == ID_MENU_CATEGORY_FACE && IsMaleFace(item) ? ID_ASSETS_CATEGORY_FACE_MALE : category + 1;
}

int AvatarCatalogue::AssetsIndex(int category, int item) {
    // With 10 female faces, face 12 is index 2 among the male ones.
    return category == ID_MENU_CATEGORY_FACE && IsMaleFace(item) ? item - TOTAL_FEMALE_FACES : item;
}

void AvatarRecord::CheckWorn(PlayerData& data) {
    const PlayerData defaults;
    for (int category = 0; category < AvatarCatalogue::CATEGORIES; ++category) {
        auto& [item, variant] = data.*RECORD_PARTS[category];
        const bool face = category == ID_MENU_CATEGORY_FACE;
        if (item < (face ? 0 : -1) || item >= AvatarCatalogue::ItemCount(category)) {
            data.*RECORD_PARTS[category] = defaults.*RECORD_PARTS[category];
            continue;
        }
        // The limit is at least 1, so variant 0 stands even for an item counted with no variants;
        // the next line resets it where nothing is worn.
        if (variant < -1 || variant >= std::max(1, AvatarCatalogue::VariantCount(category, item))) variant = -1;
        if (!face && item <= 0) variant = -1;
    }
}

void AvatarRecord::StoreInPreset(const PlayerData& data, PlayerDataAvatar& avatar, int preset) {
    PlayerDataAvatar::Preset& items = avatar.avatar[preset];
    PlayerDataAvatar::PresetColors& colors = avatar.avatarSelectedColors[preset];
    const auto [face, faceVariant] = data.Face;
    const bool male = AvatarCatalogue::IsMaleFace(face);
    items[ID_AVATAR_CATEGORY_GENDER] = male ? ID_GENDER_MALE : ID_GENDER_FEMALE;
    items[male ? ID_AVATAR_CATEGORY_FACE_MALE : ID_AVATAR_CATEGORY_FACE_FEMALE] =
        std::max(0, male ? face - TOTAL_FEMALE_FACES : face);
    colors[male ? ID_ASSETS_CATEGORY_FACE_MALE : ID_ASSETS_CATEGORY_FACE_FEMALE] = std::max(0, faceVariant);
    for (int category = ID_MENU_CATEGORY_HAIRSTYLE; category < AvatarCatalogue::CATEGORIES; ++category) {
        const auto [item, variant] = data.*RECORD_PARTS[category];
        // Items go in by avatar id and variants by assets id, which are one apart, hence the two
        // offsets.
        items[category + ID_AVATAR_CATEGORY_HAIRSTYLE - ID_MENU_CATEGORY_HAIRSTYLE] = std::max(0, item);
        colors[category + ID_ASSETS_CATEGORY_HAIRSTYLE - ID_MENU_CATEGORY_HAIRSTYLE] = std::max(0, variant);
    }
}

AvatarLook AvatarLook::FromRecord(const PlayerData& data) {
    AvatarLook look;
    for (int category = 0; category < AvatarCatalogue::CATEGORIES; ++category) {
        const auto [item, variant] = data.*RECORD_PARTS[category];
        Wear(look, category, item, variant);
    }
    return look;
}

void AvatarLook::StoreIn(PlayerData& data) const {
    // The record keeps the gender beside the face, so both are written together to stay in step.
    data.IsMale = IsMale();
    for (int category = 0; category < AvatarCatalogue::CATEGORIES; ++category)
        data.*RECORD_PARTS[category] = {parts[category].item, parts[category].variant};
}

// An avatar id is its assets id plus one: the gender comes first.
AvatarLook AvatarLook::FromPreset(std::span<const int> assets, std::span<const int> colors) {
    const auto at = [](std::span<const int> values, int index) {
        return index < std::ssize(values) ? values[index] : 0;
    };
    const bool male = at(assets, ID_AVATAR_CATEGORY_GENDER) == ID_GENDER_MALE;
    AvatarLook look;
    // A preset counts faces within their gender, so male face 2 becomes 10 + 2 = 12 in the joint
    // list.
    Wear(look, ID_MENU_CATEGORY_FACE,
         male ? TOTAL_FEMALE_FACES + at(assets, ID_AVATAR_CATEGORY_FACE_MALE)
              : at(assets, ID_AVATAR_CATEGORY_FACE_FEMALE),
         -1);
    // The face is already on, so the loop begins after both face categories. A variant stands at
    // its assets id and the item one further.
    for (int id = ID_ASSETS_CATEGORY_HAIRSTYLE; id < TOTAL_ASSETS_CATEGORIES; ++id)
        Wear(look, AvatarCatalogue::MenuCategory(id), at(assets, id + 1), at(colors, id));
    return look;
}

AvatarLook::Preset AvatarLook::ToPreset() const {
    // The remaining entries start at 0, so the face of the other gender becomes 0 here, whereas
    // StoreInPreset leaves it alone.
    Preset preset{IsMale() ? ID_GENDER_MALE : ID_GENDER_FEMALE};
    for (int category = 0; category < AvatarCatalogue::CATEGORIES; ++category) {
        const int item = std::max(0, parts[category].item);
        preset[AvatarCatalogue::AssetsCategory(category, item) + 1] = AvatarCatalogue::AssetsIndex(category, item);
    }
    return preset;
}

AvatarLook::PresetColors AvatarLook::ToPresetColors() const {
    PresetColors colors{};
    // A −1 becomes 0, so a look that is stored and read back can differ under ==, though its tint
    // is the same.
    for (int category = 0; category < AvatarCatalogue::CATEGORIES; ++category)
        colors[AvatarCatalogue::AssetsCategory(category, parts[category].item)] = std::max(0, parts[category].variant);
    return colors;
}

} // namespace Quorvel::Casino
