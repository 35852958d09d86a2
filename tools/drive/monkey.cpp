#include "drive/monkey.h"

#include "drive/session.h"
#include "drive/targets.h"
#include "engine/base/random.h"
#include "engine/scene/application.h"
#include "engine/scene/invariant.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/ui/input.h"

#include <fmt/core.h>
#include <map>

namespace Quorvel::Drive {
namespace {

constexpr double DEAD_SCREEN_SECONDS = 120;

void CheckInvariants() {
    for (Scene* scene : Scenes::Loaded())
        scene->Top().Visit([](const Object& object) {
            if (!object.IsActiveInHierarchy()) return;
            for (const Invariant* invariant : object.FindAll<Invariant>())
                if (!invariant->Holds()) throw Failure("it is no longer true that " + invariant->Statement());
        });
}

/// Walks down the tree by even chances, so that a grid of fields does not crowd out the buttons beside it.
Object& Choose(std::vector<Object*> controls, Random& random) {
    const auto ancestorAt = [](Object* object, int depth) {
        std::vector<Object*> line;
        for (; object; object = object->Parent()) line.push_back(object);
        return line[std::max(0, int(line.size()) - 1 - depth)];
    };
    for (int depth = 0; controls.size() > 1; ++depth) {
        std::vector<Object*> branches;
        for (Object* control : controls)
            if (std::ranges::count(branches, ancestorAt(control, depth)) == 0)
                branches.push_back(ancestorAt(control, depth));
        const Object* branch = branches[random.Range(0, int(branches.size()))];
        std::erase_if(controls, [&](Object* control) { return ancestorAt(control, depth) != branch; });
    }
    return *controls[0];
}

void Act(Session& session, const Object& control, Random& random) {
    const Vec2 point = *ReachablePoint(control);
    const Vec2 anywhere = Screen::ViewportToWorld({random.Value(), random.Value()});
    const int dice = random.Range(0, 100);
    if (dice < 3)
        Input::PostKey(Key::Back);
    else if (dice < 4)
        Input::PostKey(random.Range(0, 2) ? Key::S : Key::L);
    else if (dice < 8)
        session.Touch(anywhere, anywhere, 0);
    else if (dice < 12)
        session.Touch(point, point, random.Range(0.3f, 1.5f));
    else if (dice < 20 || (dice < 70 && control.Get<Control>().TakesDrag()))
        session.Touch(point, anywhere, random.Range(0.05f, 0.6f));
    else
        session.Touch(point, point, 0);
}

} // namespace

bool RunMonkey(Session& session, double seconds) {
    session.GetGame();
    Progress& progress = session.GetProgress();
    Random random(Random::Shared().Next());
    std::map<std::string, double> secondsInScene;
    std::string scene = "start-up";
    double lastReachable = Time::SinceStart();

    while (progress.monkeySecondsDone < seconds && !Application::IsQuitRequested()) {
        const double start = Time::SinceStart();
        if (const std::vector<Object*> controls = ReachableControls(); !controls.empty()) {
            const Object& control = Choose(controls, random);
            lastReachable = start;
            scene = control.GetScene().Name();
            if (session.GetOptions().verbose) fmt::print("monkey {:.2f} {}\n", start, control.Path());
            Act(session, control, random);
        } else if (start - lastReachable > DEAD_SCREEN_SECONDS) {
            throw Failure("nothing could be touched for two minutes, in " + scene);
        }
        // Mostly in a hurry, so as to land in the middle of animations.
        session.Run(0.02f + 3 * std::pow(random.Value(), 4.f));
        CheckInvariants();
        progress.monkeySecondsDone += Time::SinceStart() - start;
        secondsInScene[scene] += Time::SinceStart() - start;
    }

    for (const auto& [name, spent] : secondsInScene) fmt::print("monkey spent {:.0f} s in {}\n", spent, name);
    if (progress.monkeySecondsDone < seconds) return false;
    progress.monkeySecondsDone = 0;
    return true;
}

} // namespace Quorvel::Drive
