#include "poker/seats/emoji/emoji_list_script.h"

#include "core/services/the.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/buttons.h"
#include "kit/emoji.h"
#include "poker/seats/emoji/emoji_script.h"
#include "poker/seats/fades.h"
#include "poker/seats/sounds_script.h"

namespace Quorvel::Casino::Poker {

using namespace EmojiDefs;

void EmojiListScript::ShowEmojiList() {
    if (IsShown()) return;
    Owner().SetActive(true);
    Build();
    StopAllRoutines();
    StartRoutine(&EmojiListScript::OpenCoroutine);
}

void EmojiListScript::Build() {
    m_chosen = false;
    m_owned = OwnedEmoji(The::Data());
    The::SaveData();
    const int columns = EmojiColumns(int(m_owned.size()));
    const int rows = (int(m_owned.size()) + columns - 1) / columns;
    const float width = float(columns) * CELL;
    const int shownRows = std::clamp(rows, 1, VISIBLE_ROWS);
    const float viewHeight = float(shownRows) * CELL;

    // The frame grows with the grid; the texts stand to its right.
    const Vec2 size{width + 80 + 320, std::max(viewHeight + CELL + 150, 640.f)};
    frame->SetSize(size);
    const float top = size.y / 2 - 60;
    frequent->SetAnchoredPosition({-160, top - CELL / 2});
    frequentBackground->SetAnchoredPosition(frequent->AnchoredPosition()).SetSize({width + 20, CELL + 10});
    gridView->SetAnchoredPosition({-160, top - CELL - 30 - viewHeight / 2}).SetSize({width, viewHeight});
    grid->SetSize({width, float(rows) * CELL}).SetAnchoredPosition({0, 0});
    texts->SetAnchoredPosition({size.x / 2 - 190, 0});

    frequent->DestroyChildren();
    grid->DestroyChildren();
    texts->DestroyChildren();
    const std::vector<Emoji> often = FrequentEmoji(The::Data(), m_owned, columns);
    const auto column = [columns](int k) { return (float(k % columns) - float(columns - 1) / 2) * CELL; };
    for (int k = 0; k < int(often.size()); ++k) {
        const Emoji emoji = often[size_t(k)];
        Object& made = AddCell(*frequent, "Frequent" + std::to_string(k), emoji, {column(k), 0});
        made.Get<FacedButton>().onClick.Connect(*this, [this, &made, emoji] { Choose(made, emoji, true); });
    }
    for (int k = 0; k < int(m_owned.size()); ++k) {
        const Emoji emoji = m_owned[size_t(k)];
        Object& made =
            AddCell(*grid, "Emoji" + std::to_string(k), emoji, {column(k), -CELL / 2 - float(k / columns) * CELL});
        made.Get<FacedButton>().onClick.Connect(*this, [this, &made, emoji] { Choose(made, emoji, true, true); });
    }
    m_scrollGuard = 0;
    m_lastGridY = grid->AnchoredPosition().y;
    for (int row = 0; row < TOTAL_TEXTS; ++row) {
        const int id = CONTENT_TEXT_ORDER[row];
        Object& line = Instantiate(*texts, textTemplate);
        line.SetName("Text" + std::to_string(row));
        line.SetAnchoredPosition({0, (float(TOTAL_TEXTS - 1) / 2 - float(row)) * 110});
        line.FindInChildren<Label>()->SetText(std::string(TEXTS[id]));
        line.Get<FacedButton>().onClick.Connect(*this, [this, &line, id] { Choose(line, {-1, id}, false); });
    }
}

Object& EmojiListScript::AddCell(Object& parent, std::string name, Emoji emoji, Vec2 at) {
    Object& cell = Instantiate(parent, cellTemplate);
    cell.SetName(std::move(name)).SetAnchors(Edge::TOP, Edge::TOP).SetAnchoredPosition(at);
    // The last picture of a cell is its icon.
    cell.FindAllInChildren<Image>().back()->SetSprite(EmojiSprite(emoji[0], emoji[1]));
    return cell;
}

Routine EmojiListScript::OpenCoroutine() {
    Object& panel = *content;
    Tweens::Kill(panel);
    panel.SetWorldPosition(playersBtnEmoji->WorldPosition()).SetScale(0).SetAlpha(0).SetActive(true);
    overlay->SetActive(true);
    co_await NextFrame();
    sounds->PlaySoundDialogOpen();
    TweenScale(panel, 1, DURATION_LIST_SHOW).SetEase(Ease::OutBack);
    TweenAlpha(panel, 1, DURATION_LIST_SHOW);
    TweenWorldMove(panel, {0, 0}, DURATION_LIST_SHOW).SetEase(Ease::OutBack);
    StartRoutine(&EmojiListScript::AutoCloseCoroutine);
}

Routine EmojiListScript::AutoCloseCoroutine() {
    co_await Seconds(float(LIST_AUTO_CLOSE_DELAY));
    if (overlay->IsActiveSelf() && !m_chosen) PressedOverlay();
}

void EmojiListScript::Update() {
    constexpr float GUARD = 0.5f;
    m_scrollGuard = std::max(0.f, m_scrollGuard - Time::Delta());
    if (const float y = grid->AnchoredPosition().y; y != m_lastGridY) {
        m_lastGridY = y;
        m_scrollGuard = GUARD;
    }
}

void EmojiListScript::Choose(Object& cell, Emoji emoji, bool picture, bool fromGrid) {
    if (m_chosen || !overlay->IsActiveSelf() || (fromGrid && m_scrollGuard > 0)) return;
    m_chosen = true;
    StopRoutine(&EmojiListScript::AutoCloseCoroutine);
    StartRoutine(&EmojiListScript::ChooseCoroutine, Ref(cell), emoji, picture);
}

Routine EmojiListScript::ChooseCoroutine(Ref<Object> cell, Emoji emoji, bool picture) {
    if (cell) TweenPunchScale(*cell, {0.2f, 0.2f}, DURATION_SELECTOR_DELAY * 2);
    co_await Seconds(DURATION_SELECTOR_DELAY);
    Shrink(true);
    co_await Seconds(DURATION_LIST_HIDE + 0.01f);
    if (picture) {
        CountEmojiUse(The::Data(), m_owned, emoji);
        The::SaveData();
    }
    playersEmoji->Owner().SetActive(true);
    playersEmoji->PlayEmoji(picture ? emoji[0] : -1, emoji[1]);
    co_await Seconds(playersEmoji->GetEmojiDuration(picture ? emoji[0] : -1, emoji[1]));
    co_await Until([this] { return !playersEmoji->IsRunningAnimation(); });
    m_chosen = false;
    Owner().SetActive(false);
}

void EmojiListScript::PressedOverlay() {
    if (!IsShown() || m_chosen) return;
    StopAllRoutines();
    StartRoutine(&EmojiListScript::CloseCoroutine);
}

Routine EmojiListScript::CloseCoroutine() {
    Shrink(false);
    co_await Seconds(DURATION_LIST_HIDE);
    Owner().SetActive(false);
}

void EmojiListScript::Shrink(bool chosen) {
    chosen ? sounds->PlaySoundClick() : sounds->PlaySoundDialogClose();
    Object& panel = *content;
    Tweens::Kill(panel);
    TweenScale(panel, 0, DURATION_LIST_HIDE).SetEase(Ease::InBack);
    TweenAlpha(panel, 0, DURATION_LIST_HIDE);
    TweenWorldMove(panel, playersBtnEmoji->WorldPosition(), DURATION_LIST_HIDE).SetEase(Ease::InBack);
    overlay->SetActive(false);
}

} // namespace Quorvel::Casino::Poker
