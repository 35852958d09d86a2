#include "drive/commands.h"

#include "core/saves/save_files.h"
#include "drive/measure.h"
#include "drive/monkey.h"
#include "drive/session.h"
#include "drive/targets.h"
#include "engine/device/device.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/ui/input.h"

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
    if (session.RunUntil([&] { return std::ranges::any_of(Shown(step), ready); }, Patience(step))) return;
    Expect(session, step);
    PointOf(step.At(1));
    throw Failure(step.At(1).text + " stays disabled");
}

void UntilNo(Session& session, const Step& step) {
    if (!session.RunUntil([&step] { return Shown(step).empty(); }, Patience(step))) ExpectNo(session, step);
}

void Hold(Session& session, const Step& step) {
    const Vec2 point = PointOf(step.At(1));
    session.Touch(point, point, step.Command() == "hold" ? step.Number(2) : 0);
}

void TapIf(Session& session, const Step& step) {
    if (std::ranges::any_of(FindShown(step.At(1)), [](Object* object) { return ReachablePoint(*object).has_value(); }))
        Hold(session, step);
}

void Drag(Session& session, const Step& step) {
    const Vec2 from = PointOf(step.At(1));
    const Vec2 to = Screen::PixelToWorld(Screen::WorldToPixel(from) + Vec2{step.Number(2), -step.Number(3)});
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

void ExpectShown(Session& session, const Step&) {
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
    if (off > 0) throw Failure(fmt::format("the window shows another picture than was drawn: {:.1f} % off", off * 100));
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
    {"key", PressKey},
    {"expect", Expect},
    {"expect-no", ExpectNo},
    {"expect-no-press", ExpectNoPress},
    {"expect-log", ExpectLog},
    {"expect-shown", ExpectShown},
    {"list", [](Session&, const Step&) { ListScreen(); }},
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

    if (SET_UP_COMMANDS.contains(name)) {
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
