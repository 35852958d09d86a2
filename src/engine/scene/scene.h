#pragma once

#include "engine/scene/object.h"

namespace Quorvel {

/// A named tree of objects. Scenes are loaded beside each other.
class Scene final : public Trackable {
public:
    explicit Scene(std::string name);

    const std::string& Name() const { return m_name; }
    Object& AddRoot(std::string name) { return m_top.AddChild(std::move(name)); }
    /// A root object with a canvas that is `referenceWidth` units wide. Higher orders are drawn later.
    Object& AddCanvas(std::string name, int sortingOrder, float referenceWidth = 1920);
    /// The nameless holder of the root objects, for searches.
    Object& Top() { return m_top; }

    /// A hidden scene runs on, but is not drawn, takes no pointer or key and makes no sound.
    bool IsHidden() const { return m_hidden; }
    void SetHidden(bool hidden) { m_hidden = hidden; }

private:
    std::string m_name;
    Object m_top;
    bool m_hidden = false;
};

enum class LoadSceneMode { Single, Additive };

namespace Scenes {

using Builder = std::function<void(Scene&)>;

void Register(std::string name, Builder build);
bool IsRegistered(std::string_view name);

/// Builds the scene and wakes its components at once. Gives none for an unknown name.
Scene* Load(std::string_view name, LoadSceneMode mode = LoadSceneMode::Additive);
/// The scene goes after this frame's updates. If it was the active one, the one loaded last takes its place.
void Unload(Scene& scene);

Scene* Find(std::string_view name);
/// In the order of loading, beginning with the one that holds the objects kept across scenes.
std::vector<Scene*> Loaded();
Scene* Active();
void SetActive(Scene& scene);

/// The first component of that type in any loaded scene.
template <class T>
T* FindComponent() {
    for (Scene* scene : Loaded())
        if (T* found = scene->Top().FindInChildren<T>()) return found;
    return nullptr;
}

} // namespace Scenes
} // namespace Quorvel
