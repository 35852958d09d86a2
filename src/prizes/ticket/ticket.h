#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "prizes/rules/ticket_draw.h"

#include <array>
#include <functional>
#include <vector>

namespace Quorvel {
class Label;
}

namespace Quorvel::Casino {
class FacedButton;
}

namespace Quorvel::Casino::Prizes {

class ScratchSymbol;
class TicketController;
class TicketMaskCamera;

/// A scratch ticket: drawn when it is shown, scratched by the finger or by the machine, and swapped for a new one
/// once it is spent.
class Ticket : public Component {
public:
    using AnimationDone = std::function<void()>;

    int id = 0;
    int swapDirection = -1;
    int maxRotationAngle = 12;
    float winProbability = 0.6f;
    float rotationSpeed = 0.2f;
    float swapSpeed = 0.5f;
    float shineSpeed = 0.6f;
    float shineDelay = 2.5f;
    float resultDelay = 0.5f;
    float resultScaleSpeed = 0.3f;

    /// The foil, which the pointer scratches.
    WIRED(Object, scratchSurface);
    WIRED(TicketMaskCamera, ticketMaskCamera);
    WIRED(TicketController, menu);
    /// What moves when the ticket is swapped.
    WIRED(Object, main);
    WIRED(Object, shine);
    WIRED(Object, back);
    /// Dims the ticket while the other one is played.
    WIRED(Object, overlay);
    /// A still picture of the untouched foil, over the foil itself while the ticket is not the one being scratched.
    WIRED(Object, fixedScratchSurface);
    /// Darkens the symbols while copies of the winning ones are lit over it.
    WIRED(Object, symbolOverlay);
    /// Builds a symbol's look for the copies of the winners, and the plate they are laid on.
    Template symbolTemplate;
    Sprite sprItemBg;
    WIRED(FacedButton, m_btnRaise);
    WIRED(Label, m_jackpotValue);
    /// The legend under it, if any: the jackpot and the range of the other prizes at this level.
    Ref<Label> m_legendJackpot, m_legendPrizes;
    std::array<Ref<ScratchSymbol>, TicketDraw::SLOTS> symbols;

    bool CanScratch() const { return m_canScratch; }
    void SetCanScratch(bool canScratch);

    void InitJackpot();
    void SetJackpot(int jackpotUpgrade);
    int GetChips(int i) const;
    int GetJackpot() const;
    void CreateTicket();
    void DrawTicket();

    void ScratchingStarted();
    void Scratch(Vec2 position);
    void ScratchingFinished();
    void SurfaceScratched(const Rect& brush);
    void ScratchComplete(Vec2 position);
    void SwapTicket(AnimationDone done);
    /// The sound of the winners lighting up.
    void PlayActivationParticles();
    /// The copies of the winning symbols while they are shown.
    const std::vector<Ref<Object>>& WinningCopies() const { return m_copies; }

    bool IsScratched() const { return m_ticketScratched; }
    bool IsResultPending() const { return m_resultPending; }
    int ScratchedSymbols() const { return m_scratchedSymbols; }
    /// The point of the surface, from its lower left corner, under a point of the world.
    Vec2 ToScratch(Vec2 world) const;

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

    void ShowJackpot(int jackpotUpgrade);
    /// The record holds a face drawn for this kind that no turn has spent yet.
    bool HasKeptFace() const;
    void BtnRaiseClick();
    void OnPointerDown(Vec2 world);
    void OnPointerDrag(Vec2 world);
    void OnPointerUp();
    Routine HighlightWinningSymbols();
    Routine FinishResult();
    void DestroyCopies();
    Routine RunShine();
    void SetFade();

    Vec2 m_origin{0, 0};
    bool m_canScratch = false;
    bool m_resultPending = false;
    bool m_ticketScratched = false;
    int m_scratchedSymbols = 0;
    Vec2 m_lastPos{0, 0};
    int m_jackpotUpgrade = 0;
    std::vector<Ref<Object>> m_copies;
};

} // namespace Quorvel::Casino::Prizes
