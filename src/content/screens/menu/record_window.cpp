/*
 * Builds the record window in two forms that share the frame, the row height and the footer with
 * the share button. AddRecordWindow gives each row a component that reads a number, while
 * AddRecordLinesWindow makes rows with empty labels and hands those out. The latter returns the
 * whole Window and not just its popup, so the caller can attach what writes the lines.
 */
#include "content/screens/menu/mode_windows.h"
#include "content/texts/menu_texts.h"
#include "content/ui/layout.h"
#include "content/ui/widgets.h"
#include "frontend/credits/ui_score_element.h"
#include "frontend/credits/ui_score_share.h"
#include "frontend/menu/main_menu_manager.h"

namespace {

namespace words = texts::record_window;

constexpr float rowHeight = 136;
// Room under the rows for the share button, which takes 12 + 136 = 148 of it and leaves 22 above.
constexpr float footerHeight = 170;

// The title keeps 300 clear on the left, where the plate ends at 24 + 264 = 288, and 146 on the
// right, where the icon ends at 22 + 92 = 114.
void AddRecordRow(const Window& window, const Placement& placement, const RecordListing& record) {
    Node& card = AddCard(window.body, "Record", placement);
    AddIcon(card, "Icon", FromRight(22, {92, 92}, 4), record.icon);
    AddText(card, "Title", Stretched(300, 12, 146, 4), record.title, lettering::body.Right());
    Node& plate = AddWell(card, "Plate", FromLeft(24, {264, 92}, 3));

    auto& element = window.AddRefreshed<UIScoreElement>(card);
    element.text = AddText(plate, "Best", Stretched(12, 0, 12, 0), "", lettering::number.In(palette::gold));
    // Keeps the address of the number, not of the listing. The listing may be a temporary, but the
    // IntSO must outlive the window.
    element.intValue = &record.best;
    element.postText = record.unit;
}

// Appends to `lines` without clearing it, so an index matches its icon only if the vector came in
// empty.
void AddRecordLine(const Window& window, const Placement& placement, const Sprite& icon,
                   std::vector<Handle<Label>>& lines) {
    Node& card = AddCard(window.body, "Record", placement);
    AddIcon(card, "Icon", FromRight(22, {92, 92}, 4), icon);
    lines.emplace_back(AddText(card, "Line", Stretched(30, 12, 146, 4), "", lettering::body.Right()));
}

void AddShareButton(const Window& window) {
    auto& share = window.body.Add<UIScoreShare>();
    share.page = window.popup.canvas;
    share.shareText = words::shareMessage;
    const Placement place = BottomBand(12, 136, 130);
    Button& button = AddTextButton(window.body, "Share", place, Tone::Green, words::share, icons::Share());
    Bind(Sounding(button), share, &UIScoreShare::Share);

    // It stands over the button for a while, and a press goes through it to share again.
    Node& notice = AddWell(window.body, "Saved", BottomBand(12, 136, 40));
    share.savedText = AddText(notice, "Where", Stretched(28, 6, 28, 6), "", lettering::caption.In(palette::text));
    share.savedMessage = words::savedIn;
    // Hidden until there is a message to show. It is wider than the button, with 40 free at each
    // side against 130.
    notice.SetActive(false);
}

}  // namespace

UIWindowPopUp& AddRecordWindow(Node& parent, MainMenuManager& menu, std::initializer_list<RecordListing> records) {
    Rows rows;
    const Window window =
        AddWindow(parent, "Record Window", words::title, rows.HeightOf(records.size(), rowHeight) + footerHeight);
    // The height above was reckoned with this same rowHeight; give the two different values and
    // the rows no longer end at the footer.
    for (const RecordListing& record : records) AddRecordRow(window, rows.Next(rowHeight), record);
    AddShareButton(window);
    Bind(AddCloseButton(window), menu, &MainMenuManager::ClickOnScore, false);
    return window.popup;
}

Window AddRecordLinesWindow(Node& parent, MainMenuManager& menu, std::initializer_list<Sprite> icons,
                            std::vector<Handle<Label>>& lines) {
    Rows rows;
    const Window window =
        AddWindow(parent, "Record Window", words::title, rows.HeightOf(icons.size(), rowHeight) + footerHeight);
    for (const Sprite& icon : icons) AddRecordLine(window, rows.Next(rowHeight), icon, lines);
    AddShareButton(window);
    Bind(AddCloseButton(window), menu, &MainMenuManager::ClickOnScore, false);
    return window;
}
