/*
 * Keeps the tree of objects: who owns whom, who is active, who hears a message and where each
 * rectangle lies. A parent owns its children, and `SetParent` and `SetSiblingIndex` both move one
 * by taking it out with `Detach` and putting it back. The active state is cached in each object,
 * so a change of parent or of the object's own flag has to end in `RefreshActive`. Sizes and
 * transforms are not cached: they are worked out through the parents on each call.
 */
#include "engine/scene/object.h"

#include "engine/base/console.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"

namespace Quorvel {

Object::Object(Scene& scene, Object* parent, std::string name)
    : m_scene(&scene), m_parent(parent), m_name(std::move(name)),
      m_activeInHierarchy(!parent || parent->m_activeInHierarchy) {}

Object::~Object() {
    Expire();
    // Children go before this object's own components, and those go last added first, an order
    // that clearing the vector would not promise.
    m_children.clear();
    while (!m_components.empty()) m_components.pop_back();
}

Object& Instantiate(Object& parent, const Template& build) {
    Object* top = nullptr;
    World::Current().Build([&] { top = &build(parent); });
    return *top;
}

Object& Object::SetName(std::string name) {
    m_name = std::move(name);
    return *this;
}

std::string Object::Path() const {
    return Parent() ? m_parent->Path() + "/" + m_name : m_name;
}

Object& Object::AddChild(std::string name) {
    return *m_children.emplace_back(std::make_unique<Object>(*m_scene, this, std::move(name)));
}

Object& Object::Child(int index) const {
    if (index < 0 || index >= ChildCount()) Console::Fatal(fmt::format("{} has no child {}", Path(), index));
    return *m_children[index];
}

Object& Object::Child(std::string_view path) const {
    Object* child = Find(path);
    if (!child) Console::Fatal(fmt::format("{} has no child {}", Path(), path));
    return *child;
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> children;
    for (const auto& child : m_children) children.push_back(child.get());
    return children;
}

Object* Object::Find(std::string_view path) const {
    // Only the first child of a matching name is followed: with two children "A", "A/B" is not
    // looked for in the second.
    const std::size_t slash = path.find('/');
    for (const auto& child : m_children)
        if (child->m_name == path.substr(0, slash))
            return slash == path.npos ? child.get() : child->Find(path.substr(slash + 1));
    return nullptr;
}

void Object::Visit(const std::function<void(const Object&)>& visit) const {
    visit(*this);
    for (std::size_t i = 0; i < m_children.size(); ++i) m_children[i]->Visit(visit);
}

// Needs a parent. `m_parent` still names the old one afterwards, and dropping the result destroys
// the whole branch.
std::unique_ptr<Object> Object::Detach() {
    const auto place = m_parent->m_children.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    m_parent->m_children.erase(place);
    return self;
}

void Object::SetParent(Object& parent, bool keepScreenPlace) {
    // 1. A loop in the tree is refused.
    for (const Object* above = &parent; above; above = above->m_parent)
        if (above == this) return Console::Error("{} cannot become its own descendant", Path());

    // 2. Where it stands on the screen, then the move; a branch that changes scene takes its new scene along.
    const Affine from = m_parent->WorldTransform();
    const Affine to = parent.WorldTransform();
    const Vec2 position = WorldPosition();
    const Vec2 size = Size();
    const float rotation = WorldRotation();

    // `Detach` finds the object through the old `m_parent`, so that pointer changes only
    // afterwards. Under the same parent this just moves the object to the end.
    parent.m_children.push_back(Detach());
    m_parent = &parent;
    if (m_scene != parent.m_scene)
        Visit([&parent](const Object& object) { const_cast<Object&>(object).m_scene = parent.m_scene; });

    // 3. Asked to, the object keeps its place, size, turn and scale on the screen under its new parent.
    if (keepScreenPlace && !from.IsFlat() && !to.IsFlat()) {
        // These setters already work against the new parent. A world rotation of 30 under a parent
        // turned by 90 becomes -60, stored as 300.
        SetSize(size).SetWorldPosition(position).SetRotation(rotation - parent.WorldRotation());
        // Going from a parent of scale 2 to one of 0.5 multiplies the object's own scale by 4.
        m_scale *= Vec2{Length(from.x) / Length(to.x), Length(from.y) / Length(to.y)};
    }
    RefreshActive();
}

void Object::KeepAcrossScenes() {
    SetParent(World::Current().scenes.front()->Top(), false);
}

int Object::SiblingIndex() const {
    const auto& siblings = m_parent->m_children;
    return int(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

// The index counts the siblings without this object: in A, B, C, moving A to 1 gives B, A, C.
Object& Object::SetSiblingIndex(int index) {
    std::unique_ptr<Object> self = Detach();
    auto& siblings = m_parent->m_children;
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), std::move(self));
    return *this;
}

Object& Object::SetActive(bool active) {
    if (m_activeSelf == active) return *this;
    m_activeSelf = active;
    RefreshActive();
    return *this;
}

// Settles the state of the whole branch before a callback can see it. The changed components are
// then served by serial number rather than in tree order, and on deactivation all their routines
// stop before the first `Refresh`.
void Object::RefreshActive() {
    std::vector<Component*> changed;
    SpreadActive(changed);
    std::ranges::sort(changed, {}, &Component::m_serial);
    if (!m_activeInHierarchy)
        for (Component* component : changed) component->StopAllRoutines();
    for (Component* component : changed) component->Refresh();
}

void Object::SpreadActive(std::vector<Component*>& changed) {
    const bool active = m_activeSelf && (!m_parent || m_parent->m_activeInHierarchy);
    // An unchanged object ends the descent, as nothing below it can have changed. A child that was
    // switched off itself is thus passed over when its parent is hidden.
    if (active == m_activeInHierarchy) return;
    m_activeInHierarchy = active;
    for (const auto& component : m_components) changed.push_back(component.get());
    for (const auto& child : m_children) child->SpreadActive(changed);
}

void Object::Destroy() {
    // The flag lets a repeated call do nothing, so the object is queued once.
    if (!std::exchange(m_doomed, true)) World::Current().QueueDestruction(*this);
}

void Object::DestroyChildren() {
    for (const auto& child : m_children) child->Destroy();
}

Component& Object::Attach(std::unique_ptr<Component> owned) {
    Component& component = *m_components.emplace_back(std::move(owned));
    component.Attach(*this);
    if (auto* graphic = dynamic_cast<Graphic*>(&component)) {
        if (m_graphic) Console::Error("{} has two graphics", Path());
        m_graphic = graphic;
    } else if (auto* mask = dynamic_cast<Mask*>(&component)) {
        m_mask = mask;
    } else if (auto* canvas = dynamic_cast<Canvas*>(&component)) {
        m_canvas = canvas;
        World::Current().drawList.Add(*canvas);
    }
    // Admitted last, when the owner and the cached pointers are in place.
    World::Current().Admit(component);
    return component;
}

void Object::FailOnMissing(const std::type_info& type) const {
    Console::Fatal(fmt::format("{} has no component {}", Path(), type.name()));
}

void Object::Deliver(std::string_view message, const std::type_info& type, const void* argument) {
    bool heard = false;
    // A receiver may deactivate the object; the others still hear this message.
    const std::size_t count = m_activeInHierarchy ? m_components.size() : 0;
    // The count is fixed beforehand, so a component added by a receiver does not hear this
    // message, and indexing survives the growth of the vector.
    for (std::size_t i = 0; i < count; ++i) {
        for (const auto& receiver : m_components[i]->m_receivers) {
            if (receiver.name != message) continue;
            heard = true;
            // A receiver without a parameter is registered as `void` and accepts every argument.
            // Otherwise nothing is converted: an `int` does not reach a `float` receiver.
            if (*receiver.argument == type || *receiver.argument == typeid(void))
                receiver.call(argument);
            else
                Console::Error("the message {} to {} has the wrong type of argument", message, Path());
        }
    }
    if (!heard) Console::Warning("nobody on {} receives the message {}", Path(), message);
}

const std::type_info* Object::MessageArgument(std::string_view message) const {
    for (const auto& component : m_components)
        for (const auto& receiver : component->m_receivers)
            if (receiver.name == message) return receiver.argument;
    return nullptr;
}

Object& Object::SetSize(Vec2 size) {
    return SetWidth(size.x).SetHeight(size.y);
}

Object& Object::SetWidth(float width) {
    // The inverse of `Size()`: with anchors at 0.1 and 0.9 in a parent 1000 wide, the span is 800,
    // so a width of 500 is stored as -300.
    m_sizeDelta.x = m_stretched ? width - m_parent->Size().x * (m_anchorMax.x - m_anchorMin.x) : width;
    return *this;
}

Object& Object::SetHeight(float height) {
    m_sizeDelta.y = m_stretched ? height - m_parent->Size().y * (m_anchorMax.y - m_anchorMin.y) : height;
    return *this;
}

Object& Object::SetAnchors(Vec2 min, Vec2 max) {
    m_anchorMin = min;
    m_anchorMax = max;
    // The size delta stays as it was: an object 200 wide whose anchors go to 0 and 1 in a parent
    // 1000 wide becomes 1200 wide.
    m_stretched = min != max;
    return *this;
}

Object& Object::Stretch(Vec2 margin) {
    // A margin of 10 gives a delta of -20, which the central pivot shares between both sides.
    return SetAnchors(Edge::BOTTOM_LEFT, Edge::TOP_RIGHT).SetPivot(Edge::CENTER).At({0, 0}).SetSizeDelta(margin * -2.f);
}

Object& Object::StretchAcross(Vec2 edge, float height) {
    return SetAnchors({0, edge.y}, {1, edge.y}).SetPivot({0.5f, edge.y}).At({0, 0}).SetSizeDelta({0, height});
}

Rect Object::LocalRect() const {
    const Vec2 size = Size();
    // With the pivot at the top left, 200 by 100 reaches from (0, -100) to (200, 0).
    return {-m_pivot * size, (1.f - m_pivot) * size};
}

Vec2 Object::AnchorOffset() const {
    if (!m_parent) return {0, 0};
    // The point at the pivot's share between the anchors, measured from the parent's pivot.
    // Anchored top right in a parent of 400 by 200 with a central pivot, the share is (0.5, 0.5)
    // and the offset (200, 100).
    const Vec2 share = m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot - m_parent->m_pivot;
    return share == Vec2{0, 0} ? share : share * m_parent->Size();
}

Object& Object::SetWorldPosition(Vec2 position) {
    const Affine parent = m_parent->WorldTransform();
    // A flat transform has no inverse to bring the point into the parent's space.
    return parent.IsFlat() ? *this : SetLocalPosition(parent.InversePoint(position));
}

float Object::WorldRotation() const {
    return WrapDegrees(m_rotation + (m_parent ? m_parent->WorldRotation() : 0));
}

Affine Object::LocalTransform() const {
    Vec2 scale = m_scale * m_unitSize;
    // The axes cross over: a turn about y narrows the width, to half at 60 degrees and to a mirror
    // image at 180.
    if (m_flip != Vec2{0, 0}) scale *= Vec2{std::cos(Radians(m_flip.y)), std::cos(Radians(m_flip.x))};
    return Affine::From(LocalPosition(), m_rotation, scale);
}

Affine Object::WorldTransform() const {
    // An object without a parent is the origin of the world, whatever its own position, rotation
    // or scale.
    return m_parent ? m_parent->WorldTransform() * LocalTransform() : Affine{};
}

float Object::ArtScale() const {
    // The nearest canvas with a reference width decides, and one without it is passed over on the
    // way up.
    if (m_canvas && m_canvas->m_referenceWidth) return *m_canvas->m_referenceWidth / 1920;
    return m_parent ? m_parent->ArtScale() : 1;
}

} // namespace Quorvel
