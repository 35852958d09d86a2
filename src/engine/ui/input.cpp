/*
 * Free functions that pass input questions and posted events on to the pointer and draw list of
 * whichever world is current at the time of the call. They keep no state of their own.
 */
#include "engine/ui/input.h"

#include "engine/scene/world.h"

namespace Quorvel::Input {

bool IsTouching() {
    return World::Current().pointer.IsDown();
}
bool TouchBegan() {
    return World::Current().pointer.WentDown();
}
Vec2 TouchPosition() {
    return World::Current().pointer.Position();
}

Object* ObjectAt(Vec2 world) {
    return World::Current().drawList.ObjectAt(world);
}
HitMap MapHits() {
    return World::Current().drawList.MapHits();
}
Rect ShownRect(const Object& object) {
    return DrawList::ShownRect(object);
}

void PostPointerDown(Vec2 world) {
    World::Current().pointer.Post(Pointer::Action::Down, world);
}
void PostPointerMove(Vec2 world) {
    World::Current().pointer.Post(Pointer::Action::Move, world);
}
void PostPointerUp(Vec2 world) {
    World::Current().pointer.Post(Pointer::Action::Up, world);
}
void SetKeysBlocked(bool blocked) {
    World::Current().keysBlocked = blocked;
}
// The key is queued whether or not keys are blocked; the flag is not looked at here.
void PostKey(Key key) {
    World::Current().pointer.Post(key);
}

} // namespace Quorvel::Input
