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
#include <fstream>
#include <optional>

namespace Quorvel::Drive {
namespace {

constexpr double DEAD_SCREEN_SECONDS = 120;
// Memory is taken as settled after this much play in one life, and may then grow by this much at most.
constexpr double MEMORY_SETTLING_SECONDS = 900;
constexpr long MEMORY_GROWTH_MEGABYTES = 100;
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool MEMORY_IS_OURS = false; // The sanitizer holds freed blocks back for a while.
#else
constexpr bool MEMORY_IS_OURS = true;
#endif
#else
constexpr bool MEMORY_IS_OURS = true;
#endif

long ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6)) / 1024;
    return 0;
}

void AddSceneTime(Progress& progress, const std::string& scene, double seconds) {
    for (Progress::SceneTime& entry : progress.monkeyScenes) {
        const std::string_view name(entry.name.data());
        if (!name.empty() && name != scene) continue;
        if (name.empty()) scene.copy(entry.name.data(), entry.name.size() - 1);
        entry.seconds += seconds;
        return;
    }
}

void ReportScenes(Progress& progress) {
    double all = 0;
    for (const Progress::SceneTime& entry : progress.monkeyScenes) all += entry.seconds;
    for (Progress::SceneTime& entry : progress.monkeyScenes) {
        if (entry.name[0] == 0) continue;
        fmt::print("monkey spent {:.0f} s ({:.1f}%) in {}\n", entry.seconds, 100 * entry.seconds / std::max(all, 1.),
                   entry.name.data());
        entry = {};
    }
    if (progress.monkeyHighestMegabytes > 0)
        fmt::print("monkey saw at most {} MB resident\n", std::exchange(progress.monkeyHighestMegabytes, 0));
}

void WatchMemory(Progress& progress, double lifeSecondsBefore) {
    const double every = 60;
    if (std::floor(progress.monkeyLifeSeconds / every) == std::floor(lifeSecondsBefore / every)) return;
    const long resident = ResidentMegabytes();
    progress.monkeyHighestMegabytes = std::max(progress.monkeyHighestMegabytes, resident);
    if (progress.monkeyLifeSeconds < MEMORY_SETTLING_SECONDS || !MEMORY_IS_OURS) return;
    if (progress.monkeySettledMegabytes == 0) progress.monkeySettledMegabytes = resident;
    if (resident > progress.monkeySettledMegabytes + MEMORY_GROWTH_MEGABYTES)
        throw Failure(fmt::format("memory grew from {} to {} MB over {:.0f} s of play", progress.monkeySettledMegabytes,
                                  resident, progress.monkeyLifeSeconds));
}

/// The ways out of a screen, which a rough monkey takes only one time in ten, so as to stay where it was sent.
bool LeadsAway(const Object& control) {
    static const std::vector<std::string> WAYS_OUT{"Leave", "Back", "Close", "Home", "Lobby", "Quit", "Exit", "Return"};
    return std::ranges::count(WAYS_OUT, control.Name()) > 0;
}

/// What a rough monkey does besides touching. Each is rare, and the rest of the time nothing happens.
enum class Mishap { None, ClockJump, NetworkFlip, Restart, Kill };

Mishap DrawMishap(Random& random) {
    const int dice = random.Range(0, 2400);
    return dice < 16   ? Mishap::ClockJump
           : dice < 28 ? Mishap::NetworkFlip
           : dice < 30 ? Mishap::Restart
           : dice < 32 ? Mishap::Kill
                       : Mishap::None;
}

/// Seconds, minutes to hours, or days: what a player's device does between two looks.
double ClockJump(Random& random) {
    switch (random.Range(0, 3)) {
    case 0: return random.Range(5.f, 120.f);
    case 1: return random.Range(600.f, 4 * 3600.f);
    default: return random.Range(1.f, 3.f) * 86400;
    }
}

// What is below an inactive object is inactive too, and is passed over whole.
void CheckInvariants(const Object& object) {
    if (!object.IsActiveInHierarchy()) return;
    for (const Invariant* invariant : object.FindAll<Invariant>())
        if (!invariant->Holds()) throw Failure("it is no longer true that " + invariant->Statement());
    for (int i = 0; i < object.ChildCount(); ++i) CheckInvariants(object.Child(i));
}

void CheckInvariants() {
    for (Scene* scene : Scenes::Loaded())
        for (int i = 0; i < scene->Top().ChildCount(); ++i) CheckInvariants(scene->Top().Child(i));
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

Outcome RunMonkey(Session& session, double seconds, bool rough) {
    session.GetGame();
    Progress& progress = session.GetProgress();
    Random random(Random::Shared().Next());
    std::optional<Random> mishaps;
    if (rough) mishaps.emplace(Random::Shared().Next());
    static int life = -1; // Each life is a process of its own.
    if (std::exchange(life, progress.launches) != progress.launches) {
        progress.monkeyLifeSeconds = 0;
        progress.monkeySettledMegabytes = 0;
    }
    std::string scene = "start-up";
    double lastReachable = Time::SinceStart();

    while (progress.monkeySecondsDone < seconds && !Application::IsQuitRequested()) {
        const double start = Time::SinceStart();
        std::vector<Object*> controls = ReachableControls();
        if (mishaps && mishaps->Range(0, 10) != 0 &&
            std::ranges::any_of(controls, [](Object* c) { return !LeadsAway(*c); }))
            std::erase_if(controls, [](Object* control) { return LeadsAway(*control); });
        if (!controls.empty()) {
            const Object& control = Choose(controls, random);
            lastReachable = start;
            scene = control.GetScene().Name();
            if (session.GetOptions().verbose) fmt::print("monkey {:.2f} {}\n", start, control.Path());
            Act(session, control, random);
        } else if (start - lastReachable > DEAD_SCREEN_SECONDS) {
            ListScreen(); // What the player was left looking at.
            throw Failure("nothing could be touched for two minutes, in " + scene);
        }
        // Mostly in a hurry, so as to land in the middle of animations.
        session.Run(0.02f + 3 * std::pow(random.Value(), 4.f));
        CheckInvariants();
        const double spent = Time::SinceStart() - start;
        const double lifeSecondsBefore = progress.monkeyLifeSeconds;
        progress.monkeySecondsDone += spent;
        progress.monkeyLifeSeconds += spent;
        AddSceneTime(progress, scene, spent);
        WatchMemory(progress, lifeSecondsBefore);

        // A stretch that is done ends here, rather than in a life that would have nothing left to play.
        if (progress.monkeySecondsDone >= seconds) break;
        switch (mishaps ? DrawMishap(*mishaps) : Mishap::None) {
        case Mishap::None: break;
        case Mishap::ClockJump: session.AdvanceClock(ClockJump(*mishaps)); break;
        case Mishap::NetworkFlip: session.SetOnline(!progress.online); break;
        case Mishap::Restart: return Outcome::RestartAndRepeat;
        case Mishap::Kill: return Outcome::KillAndRepeat;
        }
    }

    if (progress.monkeySecondsDone < seconds) return Outcome::RestartAndRepeat;
    ReportScenes(progress);
    progress.monkeySecondsDone = 0;
    return Outcome::Continue;
}

} // namespace Quorvel::Drive
