/*
 * Lays out the avatar's items as compile-time numbers and tables. Three numberings name the same
 * kinds of item and must not be mixed: hairstyles are 3 as an avatar id, 2 as an assets id and 1
 * as a menu id. An assets id picks a span in TOTAL_COLORS or LOCKED_ASSETS_ROYAL_PASS, and the
 * item id then picks the entry in it. Conditions are a further numbering, led back to menu ids by
 * CONDITIONS_CATEGORIES. LAYERS_ORDER_BASIC holds a position per menu id, not a list of ids: from
 * the back it means face, clothes, beard, hairstyle, accessories, eyewear, hats.
 */
#pragma once

#include <array>
#include <span>
#include <string_view>

/// The avatar catalogue. Faces count from 0; in every other category 0 is "none" and the items count from 1.
namespace Quorvel::Casino::CharacterCustomizationDefs {

inline constexpr int TOTAL_PRESETS = 5;

// Adding the gender to the male face category gives the face category of that gender: 1 + 1 = 2
// among the avatar ids, 0 + 1 = 1 among the assets ids.
inline constexpr int ID_GENDER_MALE = 0;
inline constexpr int ID_GENDER_FEMALE = 1;
inline constexpr int TOTAL_GENDERS = 2;

inline constexpr int TOTAL_MALE_FACES = 11;
inline constexpr int TOTAL_FEMALE_FACES = 10;
// From here on the "none" at 0 is not counted, so the last id equals the total and a table by item
// needs one entry more: 26 hairstyles have ids 1 to 26 and 27 entries.
inline constexpr int TOTAL_HAIRSTYLES = 26;
inline constexpr int TOTAL_BEARDS = 19;
inline constexpr int TOTAL_EYEWEARS = 8;
inline constexpr int TOTAL_CLOTHES = 20;
inline constexpr int TOTAL_HATS = 15;
inline constexpr int TOTAL_ACCESSORIES = 8;

// Avatar ids index a preset's values.
inline constexpr int ID_AVATAR_CATEGORY_GENDER = 0;
// A preset has a slot for each gender's face, while the menu has one face category for both. From
// 3 up an avatar id is the menu id plus 2; for faces the gender has to be known.
inline constexpr int ID_AVATAR_CATEGORY_FACE_MALE = 1;
inline constexpr int ID_AVATAR_CATEGORY_FACE_FEMALE = 2;
inline constexpr int ID_AVATAR_CATEGORY_HAIRSTYLE = 3;
inline constexpr int ID_AVATAR_CATEGORY_BEARD = 4;
inline constexpr int ID_AVATAR_CATEGORY_EYEWEAR = 5;
inline constexpr int ID_AVATAR_CATEGORY_CLOTHES = 6;
inline constexpr int ID_AVATAR_CATEGORY_HAT = 7;
inline constexpr int ID_AVATAR_CATEGORY_ACCESSORIES = 8;
inline constexpr int TOTAL_AVATAR_CATEGORIES = 9;

// Assets ids index colours and locks.
inline constexpr int ID_ASSETS_CATEGORY_FACE_MALE = 0;
inline constexpr int ID_ASSETS_CATEGORY_FACE_FEMALE = 1;
inline constexpr int ID_ASSETS_CATEGORY_HAIRSTYLE = 2;
inline constexpr int ID_ASSETS_CATEGORY_BEARD = 3;
inline constexpr int ID_ASSETS_CATEGORY_EYEWEAR = 4;
inline constexpr int ID_ASSETS_CATEGORY_CLOTHES = 5;
inline constexpr int ID_ASSETS_CATEGORY_HAT = 6;
inline constexpr int ID_ASSETS_CATEGORY_ACCESSORIES = 7;
// Past the faces an assets id is the menu id plus 1: hats are 5 there and 6 here. The two tables
// of spans follow this order, and a row left out at their end would still compile and leave an
// empty span.
inline constexpr int TOTAL_ASSETS_CATEGORIES = 8;

// Menu ids are the editor's tabs and the avatar's layers.
inline constexpr int ID_MENU_CATEGORY_FACE = 0;
inline constexpr int ID_MENU_CATEGORY_HAIRSTYLE = 1;
inline constexpr int ID_MENU_CATEGORY_BEARD = 2;
inline constexpr int ID_MENU_CATEGORY_EYEWEAR = 3;
inline constexpr int ID_MENU_CATEGORY_CLOTHES = 4;
inline constexpr int ID_MENU_CATEGORY_HATS = 5;
inline constexpr int ID_MENU_CATEGORY_ACCESSORIES = 6;
inline constexpr int TOTAL_MENU_CATEGORIES = 7;
// The size is fixed, so a name too many does not compile, but one too few leaves an empty name at
// the end.
inline constexpr std::array<std::string_view, TOTAL_MENU_CATEGORIES> MENU_CATEGORIES_NAME{
    "Face", "Hairstyle", "Beard", "Eyewear", "Clothes", "Hats", "Accessories"};
/// The drawing position of each menu category, 0 at the back.
inline constexpr std::array LAYERS_ORDER_BASIC{0, 3, 2, 5, 1, 6, 4};

// The places of the editor's carousel.
inline constexpr int ID_ASSET_POSITION_CENTER = 0;
inline constexpr int ID_ASSET_POSITION_RIGHT_1 = 1;
inline constexpr int ID_ASSET_POSITION_RIGHT_2 = 2;
inline constexpr int ID_ASSET_POSITION_RIGHT_3 = 3;
// The left side counts on from the right side instead of going below 0, so the ids can index an
// array but do not follow the order on the screen.
inline constexpr int ID_ASSET_POSITION_LEFT_1 = 4;
inline constexpr int ID_ASSET_POSITION_LEFT_2 = 5;
inline constexpr int ID_ASSET_POSITION_LEFT_3 = 6;
inline constexpr int TOTAL_ASSET_POSITIONS = 7;

// The number of colour variants of each item.
inline constexpr std::array TOTAL_COLORS_FACES_MALE{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
// The lengths of these arrays come from their initialisers, and nothing here compares them with
// the totals above. A new item needs its total, its colours and its lock changed together, or its
// id would index past the end of a span.
inline constexpr std::array TOTAL_COLORS_FACES_FEMALE{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
// Entry 0 stands for "none" and has no variants. Variants count from 0, so hairstyle 18, with 5
// here, takes 0 to 4.
inline constexpr std::array TOTAL_COLORS_HAIRSTYLES{0, 2, 1, 1, 1, 1, 2, 3, 2, 1, 1, 1, 1, 1,
                                                    1, 3, 3, 3, 5, 1, 3, 1, 1, 1, 1, 1, 1};
inline constexpr std::array TOTAL_COLORS_BEARDS{0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 1, 3, 4, 1, 2, 3, 3, 3};
inline constexpr std::array TOTAL_COLORS_EYEWEARS{0, 1, 1, 1, 1, 1, 1, 1, 1};
inline constexpr std::array TOTAL_COLORS_CLOTHES{0, 5, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
inline constexpr std::array TOTAL_COLORS_HATS{0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
inline constexpr std::array TOTAL_COLORS_ACCESSORIES{0, 1, 1, 1, 1, 1, 1, 1, 1};
/// The same by assets id.
inline constexpr std::array<std::span<const int>, TOTAL_ASSETS_CATEGORIES> TOTAL_COLORS{
    TOTAL_COLORS_FACES_MALE, TOTAL_COLORS_FACES_FEMALE, TOTAL_COLORS_HAIRSTYLES, TOTAL_COLORS_BEARDS,
    TOTAL_COLORS_EYEWEARS,   TOTAL_COLORS_CLOTHES,      TOTAL_COLORS_HATS,       TOTAL_COLORS_ACCESSORIES};

// 1 marks an item that is won in the royal pass.
inline constexpr std::array LOCKED_ASSETS_ROYAL_PASS_MALE_FACES{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
inline constexpr std::array LOCKED_ASSETS_ROYAL_PASS_FEMALE_FACES{0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// Indexed by item as the colours are, with a 0 for "none". Here hairstyles 9 to 13 are marked.
inline constexpr std::array LOCKED_ASSETS_ROYAL_PASS_HAIRSTYLES{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1,
                                                                0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
inline constexpr std::array LOCKED_ASSETS_ROYAL_PASS_BEARDS{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0};
inline constexpr std::array LOCKED_ASSETS_ROYAL_PASS_EYEWEARS{0, 1, 1, 1, 1, 1, 0, 1, 1};
inline constexpr std::array LOCKED_ASSETS_ROYAL_PASS_CLOTHES{0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0,
                                                             1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
inline constexpr std::array LOCKED_ASSETS_ROYAL_PASS_HATS{0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 0, 0, 1};
inline constexpr std::array LOCKED_ASSETS_ROYAL_PASS_ACCESSORIES{0, 1, 1, 1, 1, 1, 1, 0, 1};
/// The same by assets id.
inline constexpr std::array<std::span<const int>, TOTAL_ASSETS_CATEGORIES> LOCKED_ASSETS_ROYAL_PASS{
    LOCKED_ASSETS_ROYAL_PASS_MALE_FACES, LOCKED_ASSETS_ROYAL_PASS_FEMALE_FACES, LOCKED_ASSETS_ROYAL_PASS_HAIRSTYLES,
    LOCKED_ASSETS_ROYAL_PASS_BEARDS,     LOCKED_ASSETS_ROYAL_PASS_EYEWEARS,     LOCKED_ASSETS_ROYAL_PASS_CLOTHES,
    LOCKED_ASSETS_ROYAL_PASS_HATS,       LOCKED_ASSETS_ROYAL_PASS_ACCESSORIES};

// Items and variants that the rules name.
inline constexpr int ID_HAIRSTYLE_A = 18;
// A variant number has a meaning only together with its item: these belong to hairstyle 18, and
// the T-shirt's white is 0, not 4.
inline constexpr int ID_HAIRSTYLE_A_COLOR_LIGHT_1 = 1;
inline constexpr int ID_HAIRSTYLE_A_COLOR_LIGHT_2 = 2;
inline constexpr int ID_HAIRSTYLE_A_COLOR_WHITE = 4;
inline constexpr int ID_CLOTHES_TSHIRT = 1;
inline constexpr int ID_CLOTHES_TSHIRT_COLOR_WHITE = 0;
inline constexpr int ID_HAIRSTYLE_WOMAN_A = 14;
inline constexpr int ID_HAIRSTYLE_WOMAN_B = 15;
inline constexpr int ID_HAIRSTYLE_WOMAN_C = 16;
inline constexpr int ID_HAIRSTYLE_WOMAN_D = 17;
inline constexpr int ID_HAIRSTYLE_BIG_AFRO = 20;
inline constexpr int ID_EYEWEAR_BIG_GLASSES = 1;
inline constexpr int ID_EYEWEAR_PROTECTIVE_GLASSES = 2;
inline constexpr int ID_EYEWEAR_CYBRAX_EYE = 4;
inline constexpr int ID_EYEWEAR_PIRATE_TAPE = 5;
inline constexpr int ID_CLOTHES_HOODIE = 5;
inline constexpr int ID_CLOTHES_HOODIE_2 = 19;
inline constexpr int ID_HAT_VEIL = 2;
inline constexpr int ID_HAT_STEELMOK_HELMET = 5;
inline constexpr int ID_HAT_HEADPHONES = 6;
inline constexpr int ID_HAT_WINTER = 8;
inline constexpr int ID_HAT_QUORVEL = 10;
inline constexpr int ID_HAT_YELLOW = 1;
inline constexpr int ID_HAT_TIN_FOIL = 3;
inline constexpr int ID_HAT_CAP_TURNED_BACKWARDS = 9;
inline constexpr int ID_HAT_CAP_TURNED_SIDEWAYS = 13;
inline constexpr int ID_ACCESSORIES_WAR_PAINT = 1;
inline constexpr int ID_ACCESSORIES_GRUSK_MASK = 2;
inline constexpr int ID_ACCESSORIES_SCAR = 3;
inline constexpr int ID_ACCESSORIES_NECKERCHIEF = 7;
inline constexpr int ID_ACCESSORIES_SWORD = 8;
// These lists hold item ids, which are not condition ids: 14 is a hairstyle here, but the veil
// among the conditions.
inline constexpr std::array ID_HAIRSTYLE_NORMAL_2_LIST{ID_HAIRSTYLE_WOMAN_A, ID_HAIRSTYLE_WOMAN_B, ID_HAIRSTYLE_WOMAN_C,
                                                       ID_HAIRSTYLE_WOMAN_D, ID_HAIRSTYLE_BIG_AFRO};
inline constexpr std::array ID_HAT_NORMAL_2_LIST{ID_HAT_YELLOW, ID_HAT_TIN_FOIL, ID_HAT_CAP_TURNED_BACKWARDS,
                                                 ID_HAT_CAP_TURNED_SIDEWAYS};
// In the order of conditions 14 to 18: the headphones are hat 6, entry 2 here and condition 16.
// Hats 4, 7, 11, 12, 14 and 15 are in neither hat list.
inline constexpr std::array ID_HAT_OTHER_LIST{ID_HAT_VEIL, ID_HAT_STEELMOK_HELMET, ID_HAT_HEADPHONES, ID_HAT_WINTER,
                                              ID_HAT_QUORVEL};
// In the order of conditions 20 to 24: the sword is accessory 8, entry 4 here and condition 24.
inline constexpr std::array ID_ACCESSORIES_OTHER_LIST{ID_ACCESSORIES_WAR_PAINT, ID_ACCESSORIES_GRUSK_MASK,
                                                      ID_ACCESSORIES_SCAR, ID_ACCESSORIES_NECKERCHIEF,
                                                      ID_ACCESSORIES_SWORD};

// A condition is a class of items of one category, for the rules of layering and clashing.
inline constexpr int ID_CONDITIONS_FACE = 0;
// The conditions of one category have neighbouring numbers. One put in between shifts the later
// ones, and their entries in CONDITIONS_CATEGORIES have to move with them.
inline constexpr int ID_CONDITIONS_HAIRSTYLE_NORMAL_1 = 1;
inline constexpr int ID_CONDITIONS_HAIRSTYLE_NORMAL_2 = 2;
inline constexpr int ID_CONDITIONS_BEARD = 3;
inline constexpr int ID_CONDITIONS_EYEWEAR_NORMAL = 4;
inline constexpr int ID_CONDITIONS_EYEWEAR_BIG_GLASSES = 5;
inline constexpr int ID_CONDITIONS_EYEWEAR_PROTECTIVE_GLASSES = 6;
inline constexpr int ID_CONDITIONS_EYEWEAR_CYBRAX_EYE = 7;
inline constexpr int ID_CONDITIONS_EYEWEAR_PIRATE_TAPE = 8;
inline constexpr int ID_CONDITIONS_CLOTHES_NORMAL = 9;
inline constexpr int ID_CONDITIONS_CLOTHES_HOODIE = 10;
inline constexpr int ID_CONDITIONS_CLOTHES_HOODIE_2 = 11;
inline constexpr int ID_CONDITIONS_HAT_NORMAL_1 = 12;
inline constexpr int ID_CONDITIONS_HAT_NORMAL_2 = 13;
inline constexpr int ID_CONDITIONS_HAT_VEIL = 14;
inline constexpr int ID_CONDITIONS_HAT_STEELMOK_HELMET = 15;
inline constexpr int ID_CONDITIONS_HAT_HEADPHONES = 16;
inline constexpr int ID_CONDITIONS_HAT_WINTER = 17;
inline constexpr int ID_CONDITIONS_HAT_QUORVEL = 18;
inline constexpr int ID_CONDITIONS_ACCESSORIES_NORMAL = 19;
inline constexpr int ID_CONDITIONS_ACCESSORIES_WAR_PAINT = 20;
inline constexpr int ID_CONDITIONS_ACCESSORIES_GRUSK_MASK = 21;
inline constexpr int ID_CONDITIONS_ACCESSORIES_SCAR = 22;
inline constexpr int ID_CONDITIONS_ACCESSORIES_NECKERCHIEF = 23;
inline constexpr int ID_CONDITIONS_ACCESSORIES_SWORD = 24;
// CONDITIONS_CATEGORIES needs this many entries, as its length comes from its initialisers. Its
// entry 16, the headphones, gives menu id 5, the hats.
inline constexpr int TOTAL_CONDITIONS = 25;
/// The menu id of each condition.
inline constexpr std::array CONDITIONS_CATEGORIES{0, 1, 1, 2, 3, 3, 3, 3, 3, 4, 4, 4, 5,
                                                  5, 5, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6};

} // namespace Quorvel::Casino::CharacterCustomizationDefs
