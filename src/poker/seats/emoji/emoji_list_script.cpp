#include "poker/seats/emoji/emoji_list_script.h"

#include "core/services/the.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "kit/emoji.h"
#include "kit/faced_button.h"
#include "poker/seats/emoji/emoji_script.h"
#include "poker/seats/fades.h"
#include "poker/seats/sounds_script.h"

namespace Quorvel::Casino::Poker {

using namespace EmojiDefs;

void EmojiListScript::Awake() {
    Screen::LayOut(*this, &EmojiListScript::FitScreen);
}

EmojiListScript::Rest EmojiListScript::RestAt() const {
    // In the middle of the screen, as large as it is made, where that leaves the bar below clear; else in the middle
    // of the room above the bar, and smaller if that room is lower than the picker.
    constexpr float CLEARANCE = 12;
    const Object& layer = *content->Parent();
    const float top = layer.ToLocal({0, Screen::WORLD_HEIGHT / 2}).y - CLEARANCE;
    const float bottom = layer.ToLocal({0, -Screen::WORLD_HEIGHT / 2}).y + clearBelow + CLEARANCE;
    const float half = frame->Size().y / 2;
    if (half <= top && -half >= bottom) return {layer.ToWorld({0, 0}), 1};
    return {layer.ToWorld({0, (top + bottom) / 2}), std::min(1.f, (top - bottom) / (2 * half))};
}

void EmojiListScript::FitScreen() {
    // The open picker rests where the screen's shape gives it room; one on its way there aims at that place.
    Object& panel = *content;
    if (!IsShown() || !overlay->IsActiveSelf() || Tweens::IsPlaying(panel)) return;
    const Rest rest = RestAt();
    panel.SetWorldPosition(rest.at).SetScale(rest.scale);
}

void EmojiListScript::ShowEmojiList() {
    if (IsShown()) return;
    Owner().SetActive(true);
    Build();
    StopAllRoutines();
    StartRoutine(&EmojiListScript::OpenCoroutine);
}

void EmojiListScript::Build() {
    // 1. The emoji the player owns, in the list's order. A newly owned one is given its place in the usage order
    //    here, which is why the record is saved.
    m_chosen = false;
    m_owned = OwnedEmoji(The::Data());
    The::SaveData();
    m_layout = GetEmojiGridLayout(int(m_owned.size()));
    const EmojiGridLayout& layout = m_layout;

    // 2. The frame fits the grid that suits that number.
    // The grid and the frequent row above it take the width of the layout; the texts stand in a column to the right.
    const Vec2 size{layout.frameWidth + TEXT_COLUMN, layout.frameHeight};
    const float gridX = -TEXT_COLUMN / 2;
    const float top = size.y / 2;
    frame->SetSize(size);
    frequent->SetAnchoredPosition({gridX, top - FREQUENT_ROW / 2 - 15});
    frequentBackground->SetAnchoredPosition(frequent->AnchoredPosition())
        .SetSize({layout.frameWidth - 60, FREQUENT_ROW});
    const float viewTop = top - FREQUENT_ROW - 30;
    gridView->SetAnchoredPosition({gridX, viewTop - layout.viewHeight / 2})
        .SetSize({layout.frameWidth - 60, layout.viewHeight});
    grid->SetSize({layout.frameWidth - 60, layout.contentHeight}).SetAnchoredPosition({0, 0});
    // A grid longer than its band scrolls with a spring at its ends; one that fits stands still.
    ScrollView& scroll = gridView->Get<ScrollView>();
    scroll.StopMovement();
    scroll.vertical = layout.scrolls;
    scroll.movement = layout.scrolls ? ScrollView::Movement::Elastic : ScrollView::Movement::Unrestricted;
    scrollbar->SetActive(layout.scrolls);
    scrollbar->SetAnchoredPosition({gridX + layout.frameWidth / 2 - 22, viewTop - layout.viewHeight / 2})
        .SetSize({scrollbar->Size().x, layout.viewHeight - 40});
    texts->SetAnchoredPosition({size.x / 2 - TEXT_COLUMN / 2 - 30, 0});

    // 3. The cells, made afresh each time the list opens: the row of the most used, every owned emoji, and the phrases.
    frequent->DestroyChildren();
    grid->DestroyChildren();
    texts->DestroyChildren();
    const std::vector<Emoji> often = FrequentEmoji(The::Data(), m_owned, layout.columns);
    for (int k = 0; k < int(often.size()); ++k) {
        const Emoji emoji = often[size_t(k)];
        Object& made = AddCell(*frequent, "Frequent" + std::to_string(k), emoji, {layout.columnX[size_t(k)], 0});
        Offer(made, [this, &made, emoji] { Choose(made, emoji, true); });
    }
    for (int k = 0; k < int(m_owned.size()); ++k) {
        const Emoji emoji = m_owned[size_t(k)];
        const Vec2 at{layout.columnX[size_t(k % layout.columns)],
                      -layout.firstRowY - float(k / layout.columns) * layout.rowPitch};
        Object& made = AddCell(*grid, "Emoji" + std::to_string(k), emoji, at);
        Offer(made, [this, &made, emoji, k] { Choose(made, emoji, true, k); });
    }
    m_scrollGuard = 0;
    m_lastGridY = grid->AnchoredPosition().y;
    const float textPitch = layout.scrolls ? 200 : 190;
    for (int row = 0; row < TOTAL_TEXTS; ++row) {
        const int id = CONTENT_TEXT_ORDER[row];
        Object& line = Instantiate(*texts, textTemplate);
        line.SetName("Text" + std::to_string(row));
        line.SetAnchoredPosition({0, (float(TOTAL_TEXTS - 1) / 2 - float(row)) * textPitch});
        line.FindInChildren<Label>()->SetText(std::string(TEXTS[id]));
        Offer(line, [this, &line, id] { Choose(line, {-1, id}, false); });
    }
}

void EmojiListScript::Offer(Object& item, std::function<void()> choose) {
    item.Get<FacedButton>().onClick.Connect(*this, choose);
    // A drag that is let go over the item chooses it as a tap does.
    EventTrigger& trigger = item.Add<EventTrigger>();
    trigger.onDrop.Connect(*this, [choose](const PointerEvent&) { choose(); });
    // The pointer over an item marks it, until a choice is being carried out.
    Ref<Object> held(item);
    trigger.onEnter.Connect(*this, [this, held](const PointerEvent&) {
        if (held && !m_chosen) MarkItem(*held, true);
    });
    trigger.onExit.Connect(*this, [this, held](const PointerEvent&) {
        if (held && !m_chosen) MarkItem(*held, false);
    });
}

void EmojiListScript::MarkItem(Object& item, bool marked) {
    if (Object* selector = item.Find(std::string("Face/") + SELECTOR); selector && selector->IsActiveSelf() != marked)
        selector->SetActive(marked);
}

bool EmojiListScript::IsItemMarked(const Object& item) {
    const Object* selector = item.Find(std::string("Face/") + SELECTOR);
    return selector && selector->IsActiveSelf();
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
    TweenValue(panel, 0, 1, DURATION_LIST_SHOW, [this, &panel](float grown) {
        panel.SetScale(grown * RestAt().scale);
    }).SetEase(Ease::OutBack);
    TweenAlpha(panel, 1, DURATION_LIST_SHOW);
    TweenWorldMoveBetween(
        panel, PlaceOf(*playersBtnEmoji), [this] { return RestAt().at; }, DURATION_LIST_SHOW)
        .SetEase(Ease::OutBack);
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

void EmojiListScript::Choose(Object& cell, Emoji emoji, bool picture, int place) {
    const bool fromGrid = place >= 0;
    if (m_chosen || !overlay->IsActiveSelf() || (fromGrid && m_scrollGuard > 0)) return;
    m_chosen = true;
    // Only the chosen item keeps its mark while the choice is carried out.
    for (Object* row : {frequent.Get(), grid.Get(), texts.Get()})
        for (Object* item : row->Children()) MarkItem(*item, item == &cell);
    StopRoutine(&EmojiListScript::AutoCloseCoroutine);
    StartRoutine(&EmojiListScript::ChooseCoroutine, Ref(cell), emoji, picture, place);
}

Routine EmojiListScript::ChooseCoroutine(Ref<Object> cell, Emoji emoji, bool picture, int place) {
    if (place >= 0 && m_layout.scrolls) {
        // A chosen emoji that the band cuts off comes into sight before the picker closes.
        gridView->Get<ScrollView>().StopMovement();
        while (true) {
            const float offset = grid->AnchoredPosition().y;
            const float next = ScrollTowardsPlace(m_layout, place, CELL_SIZE, offset);
            if (next == offset) break;
            grid->SetAnchoredPosition({grid->AnchoredPosition().x, next});
            co_await NextFrame();
        }
        co_await NextFrame();
    }
    if (cell) TweenPunchScale(*cell, {0.2f, 0.2f}, DURATION_SELECTOR_DELAY * 2);
    co_await Seconds(DURATION_SELECTOR_DELAY);
    Shrink(true);
    co_await Seconds(DURATION_LIST_HIDE + 0.01f);
    if (picture) {
        CountEmojiUse(The::Data(), m_owned, emoji);
        The::SaveData();
    }
    playersEmoji->Owner().SetActive(true);
    co_await NextFrame();
    playersEmoji->PlayEmoji(picture ? emoji[0] : -1, emoji[1], picture);
    co_await Seconds(playersEmoji->GetEmojiDuration(picture ? emoji[0] : -1, emoji[1], picture, true) + 0.25f);
    while (playersEmoji->IsRunningAnimation()) co_await Seconds(0.1f);
    playersEmoji->Owner().SetActive(false);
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
    TweenWorldMoveBetween(panel, PlaceNow(panel), PlaceOf(*playersBtnEmoji), DURATION_LIST_HIDE).SetEase(Ease::InBack);
    overlay->SetActive(false);
}

} // namespace Quorvel::Casino::Poker
