#include "content/screens/menu/credits_window.h"

#include "content/data/publishing.h"
#include "content/texts/menu_texts.h"
#include "content/ui/layout.h"
#include "content/ui/widgets.h"
#include "content/ui/windows.h"
#include "frontend/credits/ui_credit.h"

namespace {

namespace words = texts::credits_window;

struct Link {
    const char* nodeName;
    const char* text;
    Sprite icon;
    void (UICredit::*open)() const;
};

void AddLinks(Node& row, UICredit& credit, std::initializer_list<Link> links) {
    for (int column = 0; const Link& link : links) {
        const Placement placement = Column(column++, static_cast<int>(links.size()), Rows::usualGap);
        Bind(Sounding(AddTextButton(row, link.nodeName, placement, Tone::Blue, link.text, link.icon)), credit,
             link.open);
    }
}

Node& AddStoreButton(Node& row, UICredit& credit, const Link& link) {
    Button& button = AddTextButton(row, link.nodeName, Stretched(), Tone::Green, link.text, link.icon);
    Bind(Sounding(button), credit, link.open);
    return button.GetNode();
}

void SetLinks(UICredit& credit) {
    credit.instaURL = publishing::instaURL;
    credit.telegramURL = publishing::telegramURL;
    credit.rubicaURL = publishing::rubicaURL;
    credit.baleURL = publishing::baleURL;
    credit.eitaURL = publishing::eitaURL;
    credit.firstStoreURL = publishing::firstStoreURL;
    credit.secondStoreURL = publishing::secondStoreURL;
}

}  // namespace

UICredit& AddCreditsWindow(Node& parent) {
    const Window window = AddWindow(parent, "Credits Window", words::title, 1040);
    Node& body = window.body;
    auto& credit = body.Add<UICredit>();
    credit.creditWindow = window.popup;
    SetLinks(credit);

    Rows rows;
    Node& logo = AddElement(body, "Logo", rows.Next(340));
    AddSunburst(logo, Centered({420, 420}, {0, 20}));
    AddIcon(logo, "Emblem", TopBand(0, 280), sprites::Emblem());
    AddText(logo, "Name", BottomBand(-14, 150), words::game, lettering::display);
    AddText(body, "Makers", rows.Next(130), words::makers, lettering::body.In(palette::quietText));
    AddText(body, "Follow", rows.Next(76), words::follow, lettering::heading.In(palette::gold));
    AddLinks(AddElement(body, "Pages", rows.Next(124)), credit,
             {{"Insta", words::insta, icons::Camera(), &UICredit::OpenInsta},
              {"Telegram", words::telegram, icons::Chat(), &UICredit::OpenTelegram}});
    AddLinks(AddElement(body, "Channels", rows.Next(124)), credit,
             {{"Rubica", words::rubica, icons::Chat(), &UICredit::OpenRubica},
              {"Bale", words::bale, icons::Chat(), &UICredit::OpenBale},
              {"Eita", words::eita, icons::Chat(), &UICredit::OpenEita}});

    Node& stores = AddElement(body, "Stores", BottomBand(12, 136, 160));
    credit.firstStoreButton =
        AddStoreButton(stores, credit, {"First Store", words::rate, icons::Star(), &UICredit::OpenFirstStore});
    credit.secondStoreButton =
        AddStoreButton(stores, credit, {"Second Store", words::rate, icons::Star(), &UICredit::OpenSecondStore});

    Bind(AddCloseButton(window), window.popup, &UIWindowPopUp::Show, false, false);
    return credit;
}
