#pragma once

#include "engine/ui/image.h"
#include "lobby/shop/widgets/fades.h"

namespace Quorvel {
class Label;
class Particles;
} // namespace Quorvel

namespace Quorvel::Casino {

class CountBadge;

/// The look of the shop's piggy bank. It follows the record, which the top bar's events change too.
class PiggyBankButton : public Component {
public:
    static constexpr int ID_PB_BTN_TEXT_BUY = 0;
    static constexpr int ID_PB_BTN_TEXT_BREAK_NOW = 1;
    static constexpr int ID_PB_BTN_TEXT_BREAK_NOW_FOR_FREE = 2;

    WIRED(Image, picture);
    Sprite wholeSprite;
    Sprite brokenSprite;
    WIRED(Label, balanceValue);
    ShopButtonLook look;
    /// By `ID_PB_BTN_TEXT_...`.
    std::array<Ref<Object>, 3> shopPiggyBankBtnTexts;
    WIRED(Object, shopPiggyBankEffectsLight);
    WIRED(Particles, shopPiggyBankEffectsParticles);
    WIRED(CountBadge, shopPiggyBankIconNotification);

    /// All of the below, as the record has it.
    void SetPiggyBank(bool instant = true);
    void SetShopPiggyBankTexts();
    void ShowPiggyBankBtnActive(bool instant) { look.Show(true, instant); }
    void HidePiggyBankBtnActive(bool instant) { look.Show(false, instant); }
    /// The badge counts the free breaks.
    void UpdatePiggyBankIconNotification();
    void ShowPiggyBankIconNotification();
    void HidePiggyBankIconNotification();
    /// The light and the glitter of a full bank. At once, they can only be put out.
    void SetShopPiggyBankEffects(bool enable, bool instant);

    /// Smashes the bank and counts the balance that it held down to nothing.
    Routine DrainCoroutine(std::int64_t balance);

private:
    struct State {
        std::int64_t balance = 0;
        int freeBreaks = 0;
        bool full = false;
        bool tutorial = false;

        bool operator==(const State&) const = default;
    };
    static State Recorded();

    void Start() override { SetPiggyBank(true); }
    void Update() override;

    State m_shown;
    bool m_draining = false;
};

} // namespace Quorvel::Casino
