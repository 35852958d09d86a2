#include "drive/commands.h"

#include "core/saves/save_files.h"
#include "drive/measure.h"
#include "drive/monkey.h"
#include "drive/options.h"
#include "drive/session.h"
#include "drive/targets.h"
#include "engine/device/device.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/ui/input.h"
#include "engine/ui/scroll_view.h"

#include <fmt/format.h>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

namespace Quorvel::Drive {
namespace {

constexpr double DEFAULT_PATIENCE = 30;

/// "*" in the pattern stands for any run of characters.
bool Matches(std::string_view text, std::string_view pattern) {
    const std::size_t star = pattern.find('*');
    if (star == pattern.npos) return text == pattern;
    if (!text.starts_with(pattern.substr(0, star))) return false;
    for (std::size_t from = star; from <= text.size(); ++from)
        if (Matches(text.substr(from), pattern.substr(star + 1))) return true;
    return false;
}

bool NamesText(const Step& step) {
    return step.Has(2) && step.At(2).quoted;
}

/// The shown objects that the step's target names and that, if it gives a text, show that text.
std::vector<Object*> Shown(const Step& step) {
    std::vector<Object*> found = FindShown(step.At(1));
    if (NamesText(step))
        std::erase_if(found, [&step](const Object* object) {
            return std::ranges::none_of(TextsOf(*object),
                                        [&step](auto& text) { return Matches(text, step.At(2).text); });
        });
    return found;
}

double Patience(const Step& step) {
    const std::size_t index = NamesText(step) ? 3 : 2;
    return step.Has(index) ? step.Number(index) : DEFAULT_PATIENCE;
}

void Expect(Session&, const Step& step) {
    if (!Shown(step).empty()) return;
    const std::vector<Object*> found = FindShown(step.At(1));
    if (found.empty()) throw Failure(step.At(1).text + " is not on the screen");
    throw Failure(fmt::format("{} reads \"{}\"", found[0]->Path(), fmt::join(TextsOf(*found[0]), "\", \"")));
}

void ExpectNo(Session&, const Step& step) {
    if (const auto found = Shown(step); !found.empty()) throw Failure(found[0]->Path() + " is on the screen");
}

/// Runs frames until the condition holds, and with `--waits` says for how long.
bool RunUntil(Session& session, const std::function<bool()>& condition, double seconds) {
    const double start = Time::SinceStart();
    const bool held = session.RunUntil(condition, seconds);
    if (session.GetOptions().waits) fmt::print("waited {:.6f}\n", Time::SinceStart() - start);
    return held;
}

void ExpectNoPress(Session&, const Step& step) {
    // Gone, covered or greyed out: no shown copy of the control would take a tap.
    for (Object* object : Shown(step))
        if (const Control* control = object->Find<Control>();
            control && control->IsEnabled() && control->IsInteractable() && ReachablePoint(*object))
            throw Failure(object->Path() + " takes a press");
}

void Until(Session& session, const Step& step) {
    const auto ready = [&step](const Object* object) {
        const Control* control = NamesText(step) ? nullptr : object->Find<Control>();
        return !control || (control->IsInteractable() && ReachablePoint(*object));
    };
    if (RunUntil(session, [&] { return std::ranges::any_of(Shown(step), ready); }, Patience(step))) return;
    Expect(session, step);
    PointOf(step.At(1));
    throw Failure(step.At(1).text + " stays disabled");
}

void UntilNo(Session& session, const Step& step) {
    if (!RunUntil(session, [&step] { return Shown(step).empty(); }, Patience(step))) ExpectNo(session, step);
}

void Hold(Session& session, const Step& step) {
    const Vec2 point = PointOf(step.At(1));
    session.Touch(point, point, step.Command() == "hold" ? step.Number(2) : 0);
}

void TapIf(Session& session, const Step& step) {
    if (std::ranges::any_of(FindShown(step.At(1)), [](Object* object) { return ReachablePoint(*object).has_value(); }))
        Hold(session, step);
}

/// The content of the scrolling list that a drag starts on, whose own units `drag-local` counts in; none for a drag
/// that scrolls no list, such as a swipe, which reads the screen's pixels.
const Object* DraggedOf(const Word& target) {
    if (!target.quoted && target.text.starts_with('@')) return nullptr;
    std::vector<Object*> found = FindShown(target);
    std::stable_partition(found.begin(), found.end(), [](Object* object) { return object->FindInParents<Control>(); });
    for (const Object* object : found)
        if (ReachablePoint(*object)) {
            const ScrollView* list = object->FindInParents<ScrollView>();
            return list && list->content ? &*list->content : nullptr;
        }
    return nullptr;
}

/// `drag` moves by pixels of the screen, `drag-local` by the dragged list's own units, which keep to the same share of
/// a list at every shape of the screen. With `--waits` it says how far it went in those units.
void Drag(Session& session, const Step& step) {
    const Vec2 from = PointOf(step.At(1));
    const Object* dragged = DraggedOf(step.At(1));
    const Vec2 by{step.Number(2), -step.Number(3)};
    const Vec2 to = step.Command() == "drag-local" && dragged ? dragged->ToWorld(dragged->ToLocal(from) + by)
                                                              : Screen::PixelToWorld(Screen::WorldToPixel(from) + by);
    if (session.GetOptions().waits) {
        const Vec2 moved = dragged ? dragged->ToLocal(to) - dragged->ToLocal(from)
                                   : Screen::WorldToPixel(to) - Screen::WorldToPixel(from);
        fmt::print("dragged {:.4f} {:.4f}\n", moved.x, -moved.y);
    }
    session.Touch(from, to, step.Has(4) ? step.Number(4) : 0.3);
}

void PressKey(Session& session, const Step& step) {
    const std::map<std::string, Key> keys{{"back", Key::Back}, {"S", Key::S}, {"L", Key::L}};
    if (!keys.contains(step.At(1).text)) throw Failure("the keys are back, S and L");
    Input::PostKey(keys.at(step.At(1).text));
    session.Step();
}

void Preset(Session& session, const Step& step) {
    if (session.HasStarted()) throw Failure("a preset must come before the first frame, or right after a restart");
    // As the game would, the driver writes nothing where another copy of the game plays.
    if (Casino::SaveFiles::HoldFolder() == Casino::SaveFiles::Hold::Elsewhere)
        throw Failure("another copy of the game is open on " + Device::DataFolder().string());
    if (!(std::ofstream(Device::DataFolder() / step.At(1).text) << (step.Has(2) ? step.From(2) : "")))
        throw Failure("cannot write " + step.At(1).text);
}

void ExpectSave(Session&, const Step& step) {
    std::ifstream file(Device::DataFolder() / step.At(1).text);
    if (!file) throw Failure(step.At(1).text + " does not exist");
    const nlohmann::json saved = nlohmann::json::parse(file).at(nlohmann::json::json_pointer(step.At(2).text));
    const std::string& relation = step.At(3).text;
    const bool compares = relation == "<" || relation == ">" || relation == "!=";
    const nlohmann::json wanted = nlohmann::json::parse(step.From(compares ? 4 : 3));
    if (relation == "<" ? saved < wanted : relation == ">" ? saved > wanted : (saved == wanted) != compares) return;
    throw Failure("the file holds " + saved.dump().substr(0, 200));
}

void ExpectLog(Session& session, const Step& step) {
    if (std::ranges::none_of(session.Lines(),
                             [&step](auto& line) { return Matches(line, "*" + step.At(1).text + "*"); }))
        throw Failure("the game wrote no such line");
}

void Shot(Session& session, const Step& step) {
    ListSmallThings();
    // A picture shows its own size, not one that stands in while that size is being made.
    DrawSettled(session);
    // A journey may keep its pictures in a folder of its own, which a fresh machine lacks.
    const std::filesystem::path file = step.At(1).text;
    std::error_code ignored;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    if (!session.GetDisplay().SavePng(file)) throw Failure("cannot write " + step.At(1).text);
}

void ExpectShown(Session& session, const Step& step) {
    if (!session.GetOptions().window) throw Failure("only a window shows frames (--window)");
    // A window that the desktop resized a moment ago shows the new size from the frame after it learns of it.
    constexpr int FRAMES = 10;
    double off = 1;
    for (int frame = 0; frame < FRAMES && off > 0; ++frame) {
        session.Step();
        const std::optional<double> measured = session.GetDisplay().ShownOff();
        if (!measured) throw Failure("the screen cannot be read");
        off = *measured;
    }
    if (off == 0) return;
    // The pictures stay in the data folder, to be seen: what the screen shows of the window, the frame as drawn, and
    // where the window shows parts, what its back buffer holds.
    Display& display = session.GetDisplay();
    const std::string name = "shown-off-" + step.place.substr(step.place.rfind(':') + 1);
    const std::filesystem::path folder = Device::DataFolder();
    std::vector<std::string> kept;
    if (display.SaveScreenPng(folder / (name + "-screen.png"))) kept.push_back(name + "-screen.png");
    if (display.SavePng(folder / (name + "-drawn.png"))) kept.push_back(name + "-drawn.png");
    if (display.SaveShownPng(folder / (name + "-back-buffer.png"))) kept.push_back(name + "-back-buffer.png");
    throw Failure(fmt::format("the window shows another picture than was drawn: {:.1f} % off (kept in {}: {})",
                              off * 100, folder.string(), fmt::join(kept, ", ")));
}

void Open(Session& session, const Step& step) {
    if (!Scenes::Load(step.At(1).text)) throw Failure("there is no scene " + step.At(1).text);
    session.Step();
}

void Send(Session&, const Step& step) {
    const std::string& message = step.At(2).text;
    Object* receiver = nullptr;
    ForEachActive([&](Object& object) {
        if (object.MessageArgument(message) && ("/" + object.Path()).ends_with("/" + step.At(1).text))
            receiver = &object;
    });
    if (!receiver) throw Failure("nothing of that name receives " + message);
    const std::type_info& type = *receiver->MessageArgument(message);
    if (type == typeid(void))
        receiver->Send(message);
    else if (type == typeid(bool))
        receiver->Send(message, step.At(3).text == "true");
    else if (type == typeid(int))
        receiver->Send(message, int(step.Number(3)));
    else if (type == typeid(std::int64_t))
        receiver->Send(message, std::int64_t(step.Number(3)));
    else if (type == typeid(float))
        receiver->Send(message, float(step.Number(3)));
    else
        receiver->Send(message, step.At(3).text);
}

using Command = void (*)(Session&, const Step&);

// These leave the game unstarted, if it is.
const std::map<std::string, Command> SET_UP_COMMANDS{
    {"preset", Preset},
    {"option", [](Session& s, const Step& step) { s.SetOption(step.At(1).text, step.Has(2) ? step.At(2).text : ""); }},
    {"fps", [](Session& s, const Step& step) { s.GetProgress().forcedFrameRate = int(step.Number(1)); }},
    {"clock", [](Session& s, const Step& step) { s.AdvanceClock(step.Number(1)); }},
    {"away", [](Session& s, const Step& step) { s.Away(step.Number(1), step.Has(2) && step.At(2).text == "reboot"); }},
    {"sleep", [](Session& s, const Step& step) { s.Sleep(step.Number(1)); }},
    {"offline", [](Session& s, const Step&) { s.SetOnline(false); }},
    {"online", [](Session& s, const Step&) { s.SetOnline(true); }},
    {"time-service", [](Session& s, const Step& step) { s.SetTimeService(step.At(1).text); }},
    {"expect-save", ExpectSave},
};

const std::map<std::string, Command> PLAY_COMMANDS{
    {"wait", [](Session& s, const Step& step) { s.Run(step.Number(1)); }},
    {"until", Until},
    {"until-no", UntilNo},
    {"tap", Hold},
    {"tap-if", TapIf},
    {"hold", Hold},
    {"drag", Drag},
    {"drag-local", Drag},
    {"key", PressKey},
    {"expect", Expect},
    {"expect-no", ExpectNo},
    {"expect-no-press", ExpectNoPress},
    {"expect-log", ExpectLog},
    {"expect-shown", ExpectShown},
    {"list",
     [](Session&, const Step& step) {
         if (step.Has(1)) fmt::print("list {}\n", step.From(1));
         ListScreen();
     }},
    {"size", [](Session& s, const Step& step) { s.Reshape(ParseSize(step.At(1).text)); }},
    {"shot", Shot},
    {"open", Open},
    {"send", Send},
    {"measure", [](Session& s, const Step& step) { Measure(s, step.At(1).text, step.Number(2)); }},
    {"cores", [](Session& s, const Step& step) { MeasureCores(s, step.At(1).text, step.Number(2)); }},
};

} // namespace

Outcome Execute(Session& session, const Step& step) {
    const std::string& name = step.Command();
    if (name == "restart") return Outcome::Restart;
    if (name == "kill") return Outcome::Kill;
    if (name == "monkey") {
        if (step.Has(2) && step.At(2).text != "rough") throw Failure("a monkey is plain or rough");
        return RunMonkey(session, step.Number(1), step.Has(2));
    }

    if (name == "size" && !session.HasStarted()) {
        session.Reshape(ParseSize(step.At(1).text));
    } else if (SET_UP_COMMANDS.contains(name)) {
        SET_UP_COMMANDS.at(name)(session, step);
    } else if (PLAY_COMMANDS.contains(name)) {
        session.GetGame();
        PLAY_COMMANDS.at(name)(session, step);
    } else {
        throw Failure("there is no such command");
    }
    session.ThrowOnError();
    return Outcome::Continue;
}

} // namespace Quorvel::Drive
