/*
 * Switches the scene's parts to the kind of table named in the record, then has the betting table
 * and the last numbers follow. A change is either instant or hidden behind a fade of the layout,
 * and both ways end in SetEverythingForSelectedTable.
 */
#include "roulette/menu/select_table_script.h"

#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/visibility_watcher.h"
#include "roulette/betting_table.h"
#include "roulette/records.h"
#include "roulette/results/last_numbers_script.h"

namespace Quorvel::Casino::Roulette {

namespace {

constexpr float FADE_SECONDS = 0.25f;

} // namespace

void SelectTableScript::Start() {
    SetSelectedTable(true);
    // Until this is set OnEnable does nothing, as Start lays out the table itself.
    m_started = true;
    Object& shown = *layout;
    VisibilityWatcher* watcher = shown.Find<VisibilityWatcher>();
    (watcher ? *watcher : shown.Add<VisibilityWatcher>())
        .onBecameVisible.Connect(*this, &SelectTableScript::ShowRecordsTable);
}

void SelectTableScript::OnEnable() {
    if (m_started) ShowRecordsTable();
}

void SelectTableScript::ShowRecordsTable() {
    if (!ShowsSelectedTable()) SetSelectedTable(true);
}

void SelectTableScript::SetSelectedTable(bool instant) {
    if (instant || ShowsSelectedTable())
        SetEverythingForSelectedTable();
    else
        RestartRoutine(&SelectTableScript::SwitchCoroutine);
}

bool SelectTableScript::ShowsSelectedTable() const {
    // The first American part speaks for all of them, so that list must not be empty.
    return american.front()->IsActiveSelf() == Record().americanRoulette;
}

Routine SelectTableScript::SwitchCoroutine() {
    co_await TweenAlpha(*layout, 0, FADE_SECONDS);
    // The swap waits until the layout has faded out, and reads the record only then.
    SetEverythingForSelectedTable();
    TweenAlpha(*layout, 1, FADE_SECONDS);
}

void SelectTableScript::SetEverythingForSelectedTable() {
    for (const Ref<Object>& part : european) part->SetActive(!Record().americanRoulette);
    for (const Ref<Object>& part : american) part->SetActive(Record().americanRoulette);
    table->InitLayoutParametersForSelectedTable();
    lastNumbers->ShowLastNumbers();
}

} // namespace Quorvel::Casino::Roulette
