/*
 * Turns one line of text into calls on the Driver and answers with one line of JSON. RunCommand
 * wraps the line in a Call, finds the handler for its first word in the `commands` table and
 * passes the Call on; the handler reads the remaining words, acts, and adds its findings to
 * `answer`. A handler reports a problem by throwing, and RunCommand makes that an answer with "ok"
 * false. Only a FatalError goes on to the caller.
 */
#include "drive/commands.h"

#include <nlohmann/json.hpp>

#include "content/data/game_data.h"
#include "drive/bot.h"
#include "drive/driver.h"
#include "drive/modes/driven_mode.h"
#include "drive/monkey.h"
#include "drive/words.h"
#include "engine/audio/audio.h"
#include "engine/platform/desktop_window.h"
#include "engine/platform/haptics.h"
#include "engine/ui/label.h"

namespace {

using Json = nlohmann::ordered_json;

/// A command reads all its words before it acts, so that a bad line changes nothing.
struct Call {
    Driver& driver;
    Words words;
    // Handlers add to this object. After an exception it is dropped, so an error answer holds no
    // half-gathered fields.
    Json answer = {{"ok", true}};

    double Seconds() { return words.Number("seconds", 0); }

    // The argument is evaluated before the body runs, so in `Wait(call.Last(call.Seconds()))` the
    // number is read first, then leftover words are refused, and only then does the driver act.
    template <class T>
    T Last(T value) {
        words.End();
        return value;
    }
};

constexpr double maxCrowd = 256;

// Keeps three decimals: 1.23456 becomes 1.235.
double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

void Until(Call& call) {
    if (call.words.Choice({"scene", "visible"}) == 0) {
        call.driver.WaitForScene(call.words.Rest("a scene"));
    } else {
        call.driver.WaitUntilVisible(call.words.Rest("a node"));
    }
}

// The kind is a template parameter so that each instance is a plain function fitting the table's
// `void (*)(Call&)`.
template <PointerEvent::Kind kind>
void Touch(Call& call) {
    // Initializers in braces are evaluated from left to right, so x is read before y. Arguments in
    // parentheses have no such order.
    const Vec2 point{call.words.Number("x"), call.words.Number("y")};
    // Without a third number the touch is finger 0's.
    const int finger = call.Last(call.words.IsEmpty() ? 0 : RoundToInt(call.words.Number("a finger", 0, 99)));
    call.driver.Touch(kind, point, finger);
}

void PressKey(Call& call) {
    const bool down = call.words.Choice({"down", "up"}) == 0;
    const std::string name = call.words.Rest("a key");
    const auto key = KeyNamed(name);
    if (!key) throw std::runtime_error(fmt::format("There is no key named \"{}\".", name));
    call.driver.SetKey(*key, down);
}

void Turn(Call& call) {
    // Read in a statement of its own, because the order in which a call's arguments are evaluated
    // is not fixed, and the degrees come before the seconds.
    const auto degrees = static_cast<float>(call.words.Number("degrees"));
    call.driver.Turn(degrees, call.Last(call.Seconds()));
}

void Drag(Call& call) {
    const auto units = static_cast<float>(call.words.Number("screen units"));
    call.driver.Drag(units, call.Last(call.Seconds()));
}

// The index of the chosen name becomes the enumerator, so the enum's values must run from 0 to
// `count` - 1 without a gap.
template <class Enum>
Enum ChooseEnum(Words& words, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(NameOf(Enum{i}));
    return Enum{words.Choice(names)};
}

void Start(Call& call) {
    const auto mode = ChooseEnum<GameType>(call.words, gameTypeCount);
    call.driver.Start(mode, call.Last(ChooseEnum<GameDifficultyType>(call.words, allDifficulties.size())));
}

void PlayByBot(Call& call) {
    const double seconds = call.Seconds();
    const bool desktopFirst = call.words.Accept("desktop");
    // Both the skill and "desktop" may be left out: "60" and "60 desktop" play at casualSkill,
    // while "60 0.9 desktop" plays at 0.9. If "desktop" comes first, no skill may follow it.
    const double skill = desktopFirst || call.words.IsEmpty() ? casualSkill : call.words.Number("a skill", 0, 1);
    const bool desktop = call.Last(desktopFirst || call.words.Accept("desktop"));
    const DrivenMode* mode = PlayingMode();
    if (!mode) throw std::runtime_error("No round is being played.");
    const BotResult result =
        mode->autoplay(call.driver, seconds, static_cast<float>(skill), desktop ? Controls::Desktop : Controls::Phone);
    call.answer.update({{"seconds", Rounded(result.seconds)}, {"score", result.score}, {"ended", result.ended}});
}

void KeepCrowded(Call& call) {
    // No count is passed on as nullopt, which is distinct from a count of 0; the mode's `crowd`
    // decides what it means.
    const std::optional<int> count = call.Last(
        call.words.IsEmpty() ? std::nullopt : std::optional(RoundToInt(call.words.Number("a count", 0, maxCrowd))));
    const DrivenMode* mode = PlayingMode();
    if (!mode) throw std::runtime_error("No round is being played.");
    if (!mode->crowd) throw std::runtime_error(fmt::format("{} keeps no crowd.", NameOf(mode->type)));
    mode->crowd(call.driver, count);
}

void ListInterface(Call& call) {
    call.words.End();
    // Add no other key to `answer` while this reference is in use: ordered_json keeps its members
    // in a vector, which may move them as it grows.
    Json& nodes = call.answer["nodes"] = Json::array();
    for (const UIElement& element : call.driver.VisibleElements()) {
        const Rect rect = element.rect->ScreenRect();
        // The rect is x, y, width and height. An element that takes presses but is covered at its
        // center is listed as not pressable, so this tells whether a tap would reach it now.
        Json node = {
            {"path", element.GetNode().Path()},
            {"rect", {Rounded(rect.min.x), Rounded(rect.min.y), Rounded(rect.Width()), Rounded(rect.Height())}},
            {"pressable", element.pressable && call.driver.IsUncovered(element)}};
        if (const auto label = element.GetNode().Find<Label>(); label && label->IsEnabled()) {
            node["text"] = label->text;
            node["shown"] = label->Layout().shown;
            node["overflows"] = label->Layout().overflows;
            node["missingGlyphs"] = label->Layout().missingGlyphs;
        }
        nodes.push_back(std::move(node));
    }
}

// The prefix is compared with the node's own name, not its path, and inactive nodes are not
// visited.
void ListNodes(Call& call) {
    const std::string prefix = call.words.Rest("the start of a name");
    Json& nodes = call.answer["nodes"] = Json::array();
    call.driver.GetWorld().VisitActive([&](const Node& node) {
        if (!node.name.starts_with(prefix)) return;
        const Vec3 at = node.Position();
        nodes.push_back({{"path", node.Path()},
                         {"position", {Rounded(at.x), Rounded(at.y), Rounded(at.z)}},
                         {"yaw", Rounded(node.Yaw())}});
    });
}

void DescribeState(Call& call) {
    call.words.End();
    call.answer["scene"] = call.driver.GetWorld().scenes.ActiveName();
    call.answer["time"] = Rounded(Time().Now());
    call.answer["timeScale"] = Time().scale;
    // Sent as 16 hex digits, since many JSON readers hold numbers as doubles, which are exact only
    // up to 2^53.
    call.answer["hash"] = fmt::format("{:016x}", call.driver.StateHash());
    call.answer["coins"] = Data().coins.Value();
    // Merges the mode's own fields into the top level, so a field with the name of one above would
    // replace it.
    if (const DrivenMode* mode = PlayingMode()) call.answer.update(mode->describe());
}

// Both records have been running since the Driver's constructor started them.
void ListPlayed(Call& call) {
    call.words.End();
    call.answer["sounds"] = Service<Audio>().played.Take();
    call.answer["haptics"] = Service<Haptics>().played.Take();
}

void SaveScreenshot(Call& call) {
    const std::string file = call.words.Rest("a file");
    call.driver.Screenshot().SavePng(file);
}

Json Describe(const std::vector<double>& samples) {
    const auto spread = FrameStats::Spread::Of(samples);
    return {{"mean", Rounded(spread.mean)}, {"p99", Rounded(spread.p99)}, {"max", Rounded(spread.max)}};
}

void DescribeStats(Call& call) {
    call.words.End();
    // Taking the stats resets them, so each answer covers the frames since the previous one. The
    // node count and the memory figures below are read at this moment instead.
    const FrameStats stats = call.driver.TakeStats();
    const std::size_t frames = stats.frameMs.size();
    // With no frames since the last take, the divisor for the allocations is 1, which gives 0
    // rather than the NaN of 0 / 0.
    call.answer.update({{"frames", frames},
                        {"simMs", Describe(stats.simMs)},
                        {"frameMs", Describe(stats.frameMs)},
                        {"draws", stats.peakDraws},
                        {"triangles", stats.peakTriangles},
                        {"allocationsPerFrame", Rounded(double(stats.allocations) / std::max<double>(frames, 1))},
                        {"nodes", call.driver.GetWorld().NodeCount()},
                        {"rssMiB", Rounded(ResidentMiB())},
                        {"peakRssMiB", Rounded(PeakResidentMiB())}});
}

// In seconds: 10,000 years of 365.25 days are about 3.16e11, rounded up.
constexpr double tenThousandYears = 3.2e11;

const std::map<std::string, void (*)(Call&)> commands = {
    {"wait", [](Call& call) { call.driver.Wait(call.Last(call.Seconds())); }},
    {"until", Until},
    {"tap", [](Call& call) { call.driver.Tap(call.words.Rest("a node")); }},
    {"down", Touch<PointerEvent::Kind::Down>},
    {"move", Touch<PointerEvent::Kind::Move>},
    {"up", Touch<PointerEvent::Kind::Up>},
    {"key", PressKey},
    {"turn", Turn},
    {"drag", Drag},
    {"focus", [](Call& call) { call.driver.SetFocus(call.Last(call.words.Choice({"on", "off"})) == 0); }},
    {"clock",
     [](Call& call) {
         call.driver.MoveCalendar(call.Last(call.words.Number("seconds", -tenThousandYears, tenThousandYears)));
     }},
    {"start", Start},
    {"load", [](Call& call) { call.driver.Load(call.words.Rest("a scene")); }},
    {"autoplay", PlayByBot},
    {"monkey", [](Call& call) { RunMonkey(call.driver, call.Last(call.Seconds())); }},
    {"crowd", KeepCrowded},
    {"ui", ListInterface},
    {"nodes", ListNodes},
    {"state", DescribeState},
    {"played", ListPlayed},
    {"shot", SaveScreenshot},
    {"stats", DescribeStats},
};

// An indent of -1 puts everything on one line, and line breaks inside strings are escaped. Invalid
// UTF-8 is replaced instead of throwing: an error answer quotes the raw input line from within a
// catch block, where a second exception would escape RunCommand.
std::string OneLine(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

// The try block spans the whole function, so a failure while the line is split into words is
// answered like any other.
Answer RunCommand(Driver& driver, std::string_view line) try {
    Call call{driver, Words(line)};
    // An empty line is no error: the default Answer has `ok` true and no JSON.
    if (call.words.IsEmpty()) return {};
    const auto command = commands.find(call.words.Text("a command"));
    if (command == commands.end()) throw std::runtime_error("There is no such command.");
    command->second(call);
    return {true, OneLine(call.answer)};
} catch (const FatalError&) {
    // The first matching handler wins, so this one must stay above the general one.
    throw;
} catch (const std::exception& error) {
    // The message starts with the line itself, as in "jump: There is no such command."
    return {false, OneLine({{"ok", false}, {"error", fmt::format("{}: {}", line, error.what())}})};
}
