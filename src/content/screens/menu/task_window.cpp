/*
 * Builds the window of daily tasks: a countdown on top and one card for each of the pool's tasks.
 * The components keep a pointer to the pool and fill the empty labels from it, so the pool must
 * outlive the window. No menu manager is involved, not even in closing.
 */
#include "content/screens/menu/mode_windows.h"
#include "content/texts/menu_texts.h"
#include "content/ui/layout.h"
#include "content/ui/motion.h"
#include "content/ui/widgets.h"
#include "frontend/tasks/ui_daily_task.h"
#include "frontend/tasks/ui_task_element.h"

namespace {

namespace words = texts::task_window;

constexpr float countdownHeight = 104;
constexpr float rowHeight = 256;

void AddCountdown(const Window& window, const Placement& placement, DailyTaskSO& pool) {
    Node& plate = AddWell(window.body, "Countdown", placement);
    AddIcon(plate, "Clock", FromRight(20, {76, 76}), icons::Clock());
    AddText(plate, "Caption", FromRight(112, {260, 80}), words::timeLeft,
            lettering::body.In(palette::quietText).Right());

    auto& countdown = window.AddRefreshed<UIDailyTask>(plate);
    countdown.taskManagerEntity = &pool;
    countdown.timeRemainingText =
        AddText(plate, "Time Left", FromLeft(24, {260, 90}), "", lettering::number.Ordered(TextOrder::GroupsReversed));
}

/// One of the reward button's three looks.
Node& AddRewardFace(const Button& button, std::string name, const Sprite& face, const char* caption) {
    Node& node = AddImage(*button.face, std::move(name), Stretched(), face).GetNode();
    AddText(node, "Caption", TopBand(10, 70, 12), caption, lettering::heading.Sized(42));
    return node;
}

// Nothing is bound to the button here; the row receives it along with the three faces, of which it
// shows the one that fits the task. The order of the children matters: the amount lies over
// Waiting and Ready, but Claimed is added after it and covers it.
void AddRewardButton(Node& card, UITaskElement& row) {
    Button& button = AddButton(card, "Claim", FromLeft(24, {230, 180}, 8), Tone::Grey);
    row.rewardButton = button;
    row.notReadyButton = AddRewardFace(button, "Waiting", sprites::GreyButton(), words::reward);
    row.readyButton = AddRewardFace(button, "Ready", sprites::GreenButton(), words::claim);
    // The pulse is on the Ready face alone, so the button and the amount on it keep still.
    TweenUniformScale(*row.readyButton, motion::Pulse(1.06f));
    row.rewardText = AddAmount(*button.face, "Reward", BottomBand(28, 76, 22), sprites::Coin(), lettering::heading);
    row.doneButton = AddRewardFace(button, "Claimed", sprites::BlueButton(), words::claimed);
    AddIcon(*row.doneButton, "Tick", BottomBand(24, 84), icons::Tick());
}

Node& AddOneGameMark(Node& card) {
    Node& mark = AddImage(card, "One Game", FromLeft(276, {220, 64}, -66), sprites::Badge()).GetNode();
    AddText(mark, "Text", Stretched(), words::inOneGame, lettering::caption.In(palette::text));
    return mark;
}

// `index` picks the task from the pool and counts from 0, while the node's name counts from 1.
void AddTaskRow(const Window& window, const Placement& placement, DailyTaskSO& pool, int index) {
    Node& card = AddCard(window.body, "Task " + std::to_string(index + 1), placement);
    auto& row = window.AddRefreshed<UITaskElement>(card);
    row.taskManagerEntity = &pool;
    row.taskIndex = index;
    row.image = AddIcon(AddWell(card, "Emblem", FromRight(22, {150, 150}, 4)), "Icon", Stretched(18), {});
    // The bottom inset of 104 clears the strip with the progress plate. That plate is centred 66
    // below the middle of the 256 tall card, at 128 - 66 = 62, and so reaches up to 62 + 34 = 96.
    row.infoText = AddText(card, "Description", Stretched(272, 104, 192, 16), "", lettering::body.Right().Wrapped());
    row.numbers = AddText(AddWell(card, "Plate", FromRight(188, {206, 68}, -66)), "Progress", Stretched(8, 0, 8, 0), "",
                          lettering::body.In(palette::gold).Ordered(TextOrder::GroupsReversed));
    row.oneGameIcon = AddOneGameMark(card);
    AddRewardButton(card, row);
}

}  // namespace

UIWindowPopUp& AddTaskWindow(Node& parent, DailyTaskSO& pool) {
    Rows rows;
    // HeightOf counts the task rows only, so the countdown and the gap under it are added by hand.
    // The calls to Next below must follow the same order, countdown first.
    const Window window =
        AddWindow(parent, "Task Window", words::title,
                  countdownHeight + Rows::usualGap + rows.HeightOf(DailyTaskSO::TaskCount, rowHeight));
    AddCountdown(window, rows.Next(countdownHeight, 120), pool);
    for (int index = 0; index < DailyTaskSO::TaskCount; ++index) AddTaskRow(window, rows.Next(rowHeight), pool, index);
    // Calls Show on the popup directly, where the other windows close through the menu manager.
    Bind(AddCloseButton(window), window.popup, &UIWindowPopUp::Show, false, false);
    return window.popup;
}
