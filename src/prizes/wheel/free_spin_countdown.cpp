/*
 * Runs the label that counts down to the next free turn of wheel 0. Tick drives it, calling Show
 * while the label is down and rereading the time as it goes. Show only starts a delayed routine
 * that pops the panel in later, so Hide has to stop that routine as well as shrink the panel.
 */
#include "prizes/wheel/free_spin_countdown.h"

#include "core/services/the.h"
#include "core/time/network_tools.h"
#include "core/time/ticks.h"
#include "core/util/format.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "prizes/rules/free_turns.h"
#include "prizes/rules/result_texts.h"

namespace Quorvel::Casino::Prizes {

void ShowInfo(Component& owner, Object& label, bool shown) {
    Tweens::Kill(label);
    if (shown) {
        // A label caught partway through a tween has another scale, so it is tweened to full size
        // again.
        if (label.IsActiveSelf() && label.Scale().x == 1) return;
        TweenScale(label.SetActive(true), 1, FreeSpinCountdown::DURATION_SHOW_INFO_TEXT).SetEase(Ease::OutBack);
    } else if (label.IsActiveSelf()) {
        TweenScale(label, 0, FreeSpinCountdown::DURATION_HIDE_INFO_TEXT)
            .SetEase(Ease::InBack)
            .OnComplete(owner, [&label] { label.SetActive(false); });
    }
}

FreeSpinCountdown::FreeSpinCountdown(Component& owner, const Ref<Object>& panel, const Ref<Label>& time)
    : m_owner(owner), m_panel(panel), m_time(time) {}

void FreeSpinCountdown::Show(bool offline) {
    const PlayerData& data = The::Data();
    const FreeTurns::Turns turns = FreeTurns::Of(const_cast<PlayerData&>(data), FreeTurns::Feature::Wheels);
    if (data.wheelReady[0] || data.wheelCount[0] > 0 || offline || m_afterShownCounter > 0 ||
        !FreeTurns::IsCountdownActive(turns, FreeTurns::Feature::Wheels, 0, NetworkTools::nowTicks))
        return;
    m_shown = true;
    // EndFrame runs this down to 0 and Hide leaves it alone, so a label hidden early stays down
    // until the 30 frames are over.
    m_afterShownCounter = 30;
    m_timeCounter = 0;
    m_time->SetText(Text());
    m_owner.RestartRoutine(m_popIn, NextFreeSpinBasicAnimation());
}

void FreeSpinCountdown::Hide() {
    m_shown = false;
    m_popIn.Stop();
    ShowInfo(m_owner, *m_panel, false);
}

void FreeSpinCountdown::Tick(bool offline) {
    if (!m_shown) Show(offline);
    m_timeCounter -= Time::Delta();
    if (m_timeCounter > 0) return;
    m_timeCounter = 0.25f;
    m_time->SetText(Text());
}

void FreeSpinCountdown::EndFrame() {
    if (m_afterShownCounter > 0) --m_afterShownCounter;
}

void FreeSpinCountdown::HoldTime() {
    m_editTime = true;
    m_owner.Invoke(1, [this] { m_editTime = false; });
}

Routine FreeSpinCountdown::NextFreeSpinBasicAnimation() {
    // The label waits for a time to read, then pops in once the buttons have settled.
    for (;;) {
        // With a time already set, the panel pops in after 0.3 + 0.55 = 0.85 seconds; each empty
        // reading adds 0.8.
        co_await Seconds(0.3f);
        if (!m_time->Text().empty()) break;
        co_await Seconds(0.5f);
    }
    co_await Seconds(0.55f);
    if (m_shown) ShowInfo(m_owner, *m_panel, true);
}

std::string FreeSpinCountdown::Text() const {
    // Moving now back by the delay makes the gap up to the stored date equal the time left. With a
    // delay of 8 hours and a date 3 hours ago, the gap is 5 hours.
    const std::int64_t start = NetworkTools::nowTicks - FreeTurns::GetDelay(FreeTurns::Feature::Wheels, 0);
    const std::int64_t lastDate = The::Data().wheelLastDate[0];
    return CountdownText(Format::GetTime(lastDate, start), (lastDate - start) / Ticks::PER_HOUR > 1, m_editTime);
}

} // namespace Quorvel::Casino::Prizes
