/*
 * Finds objects in the loaded scenes, judges whether they are seen and can be touched, and turns a
 * script's word into a point to touch. The searches walk the active trees, keep what IsShown
 * accepts and, where touch matters, probe the input system's hit test. No result is kept between
 * calls, so the lists and their raw pointers describe the screen at the moment of the call.
 */
#include "drive/targets.h"

#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/text/texts.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"

#include <fmt/core.h>

namespace Quorvel::Drive {
namespace {

// A parent is visited before its children, and an inactive object ends the walk for its whole
// subtree.
void VisitActive(Object& object, const std::function<void(Object&)>& visit) {
    if (!object.IsActiveSelf()) return;
    visit(object);
    for (int i = 0; i < object.ChildCount(); ++i) VisitActive(object.Child(i), visit);
}

// Matches whole names from the end backwards. For "Shop/Buy", the object "Buy" leaves "Shop/", so
// its parent must match "Shop". For "BigBuy" the same object leaves "Big" without a slash and
// fails.
bool PathEndsWith(const Object& object, std::string_view path) {
    if (!path.ends_with(object.Name())) return false;
    path.remove_suffix(object.Name().size());
    return path.empty() ||
           (path.ends_with('/') && object.Parent() && PathEndsWith(*object.Parent(), path.substr(0, path.size() - 1)));
}

// An object is within itself. Null is within nothing, which ends the climb above a root.
bool IsWithin(const Object* object, const Object& top) {
    return object && (object == &top || IsWithin(object->Parent(), top));
}

/// Scripts count pixels from the top left, as pictures do.
Vec2 FlipPixel(Vec2 pixel) {
    // The flip is its own inverse, so it serves both for reading pixels and for printing them: on
    // a screen 1080 high, 100 becomes 980 and 980 becomes 100.
    return {pixel.x, Screen::Size().y - pixel.y};
}

} // namespace

void ForEachActive(const std::function<void(Object&)>& visit) {
    for (Scene* scene : Scenes::Loaded())
        if (!scene->IsHidden())
            for (Object* root : scene->Top().Children()) VisitActive(*root, visit);
}

// A label is judged by its own state and never by its size; an object with an area needs a shown
// rectangle with some width and height.
bool IsShown(const Object& object) {
    if (!object.IsActiveInHierarchy() || object.WorldTransform().IsFlat()) return false;
    const Rect rect = Input::ShownRect(object);
    if (const Label* label = object.Find<Label>())
        return label->IsEnabled() && label->Alpha() > 0.05f && (rect.min != Vec2{0, 0} || rect.max != Vec2{0, 0});
    if (object.Size().x > 0 && object.Size().y > 0) return rect.Size().x > 0.001f && rect.Size().y > 0.001f;
    // An object without an area, such as a mere group, is shown if something below it is.
    return std::ranges::any_of(object.Children(), [](const Object* child) { return IsShown(*child); });
}

std::vector<Object*> FindShown(const Word& target) {
    std::vector<Object*> found;
    ForEachActive([&](Object& object) {
        const Label* label = target.quoted ? object.Find<Label>() : nullptr;
        const bool named = target.quoted ? label && (label->Text() == target.text || label->ShownText() == target.text)
                                         : PathEndsWith(object, target.text);
        if (named && IsShown(object)) found.push_back(&object);
    });
    return found;
}

// A label whose raw text differs from its shown text gives two entries, the shown one first.
std::vector<std::string> TextsOf(const Object& object) {
    std::vector<std::string> texts;
    for (const Label* label : object.FindAllInChildren<Label>()) {
        if (!IsShown(label->Owner())) continue;
        texts.push_back(label->ShownText());
        if (label->Text() != texts.back()) texts.push_back(label->Text());
    }
    return texts;
}

std::optional<Vec2> ReachablePoint(const Object& object, const HitMap* hits) {
    const Control* control = object.FindInParents<Control>();
    const Object& whole = control ? control->Owner() : object;
    const Rect rect = Input::ShownRect(object);
    // The centre is tried first, then points nearer the sides, so a partly covered object can
    // still be reached. A rectangle from 0,0 to 200,100 gives 100,50, then 30,50 and 170,50, then
    // 100,15 and 100,85.
    for (const Vec2 share : {Vec2{0.5f, 0.5f}, {0.15f, 0.5f}, {0.85f, 0.5f}, {0.5f, 0.15f}, {0.5f, 0.85f}}) {
        const Vec2 point = rect.min + rect.Size() * share;
        const Object* hit = hits ? hits->ObjectAt(point) : Input::ObjectAt(point);
        // A hit anywhere in the object's control counts. Without a control, a hit on an ancestor
        // counts too, as for a plain label on a panel that takes the touch.
        if (hit && (IsWithin(hit, whole) || (!control && IsWithin(&object, *hit)))) return point;
    }
    return std::nullopt;
}

Vec2 PointOf(const Word& target) {
    // A quoted word that looks like a pixel is still taken as a label's text. A pixel is checked
    // against the screen's bounds but not for what lies there.
    if (float x = 0, y = 0; !target.quoted && std::sscanf(target.text.c_str(), "@%f,%f", &x, &y) == 2) {
        if (!Rect{{0, 0}, Screen::Size()}.Contains({x, y})) throw Failure("that pixel is off the screen");
        return Screen::PixelToWorld(FlipPixel({x, y}));
    }
    std::vector<Object*> found = FindShown(target);
    if (found.empty()) throw Failure(target.text + " is not on the screen");
    // Objects that belong to a control are tried before plain ones of the same name; within both
    // groups the order of the walk stays.
    std::stable_partition(found.begin(), found.end(), [](Object* object) { return object->FindInParents<Control>(); });
    for (const Object* object : found)
        if (const auto point = ReachablePoint(*object)) return *point;
    // No candidate could be reached, so the message speaks of the first one and of what lies over
    // its centre, if anything does.
    const Object* cover = Input::ObjectAt(Input::ShownRect(*found[0]).Center());
    throw Failure(found[0]->Path() + (cover ? " is covered by " + cover->Path() : " takes no input"));
}

std::vector<Object*> ReachableControls() {
    std::vector<Object*> controls;
    const HitMap hits = Input::MapHits();
    ForEachActive([&](Object& object) {
        const Control* control = object.Find<Control>();
        if (control && control->IsEnabled() && control->IsInteractable() && IsShown(object) &&
            ReachablePoint(object, &hits))
            controls.push_back(&object);
    });
    return controls;
}

void ListScreen() {
    const auto print = [](const char* kind, const Object& object, const std::string& text) {
        const Rect world = Input::ShownRect(object);
        // World y grows upwards, so the top left corner is the least x with the greatest y. It is
        // printed in the pixels that PointOf reads after "@".
        const Vec2 corner = FlipPixel(Screen::WorldToPixel({world.min.x, world.max.y}));
        const Vec2 size = world.Size() * (Screen::Size().y / Screen::WORLD_HEIGHT);
        fmt::print("{} {} {:.0f},{:.0f} {:.0f}x{:.0f}{}\n", kind, object.Path(), corner.x, corner.y, size.x, size.y,
                   text);
    };
    ForEachActive([&](Object& object) {
        const Label* label = object.Find<Label>();
        if (label && !label->Text().empty() && IsShown(object))
            print("label", object, " \"" + label->ShownText() + '"');
    });
    for (const Object* control : ReachableControls()) print("control", *control, "");
}

void ListSmallThings() {
    // The slack lets through what would print as the limit: text of 23.6 passes, while 23.4 is
    // reported as 23.
    constexpr float SMALLEST_TEXT = 24, SMALLEST_BUTTON = 72, ROUNDING = 0.5f;
    // Sizes are measured on a picture 1920 units wide, whatever the real pixels. Beyond 16:9 the
    // factor stays at 1080 / WORLD_HEIGHT; at 4:3 it is 1440 / WORLD_HEIGHT.
    const float unitsPerWorld = 1920 / (Screen::WORLD_HEIGHT * std::min(Screen::Aspect(), 16.f / 9));
    const auto onScreen = [unitsPerWorld](const Object& object, float size) {
        // The length of the transformed y axis is the scale in height, parents included, and
        // rotation does not change it.
        return size * Length(object.WorldTransform().y) * unitsPerWorld;
    };
    ForEachActive([&](Object& object) {
        const Label* label = object.Find<Label>();
        if (!label || label->Text().empty() || !IsShown(object)) return;
        if (const float size = onScreen(object, label->FittedSize()); size + ROUNDING < SMALLEST_TEXT)
            fmt::print("small text ({:.0f}): {} \"{}\"\n", size, object.Path(), label->ShownText());
    });
    for (const Object* control : ReachableControls()) {
        // Its hit area's narrower side, each side at the scale it is drawn at.
        const float side = std::min(control->Size().x * Length(control->WorldTransform().x),
                                    control->Size().y * Length(control->WorldTransform().y)) *
                           unitsPerWorld;
        if (control->Find<Button>() && side + ROUNDING < SMALLEST_BUTTON)
            fmt::print("small button ({:.0f}): {}\n", side, control->Path());
    }
}

} // namespace Quorvel::Drive
