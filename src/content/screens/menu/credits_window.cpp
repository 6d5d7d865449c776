/*
 * Builds the credits window from a set of links, leaving out buttons and whole rows for the links
 * that are blank. Contents first decides what will be shown and how tall that is, because the
 * window's height is needed before anything can be put in it. AddCreditsWindow then adds the same
 * parts from top to bottom. A UICredit on the body receives the addresses, and its methods open
 * them.
 */
#include "content/screens/menu/credits_window.h"

#include "content/texts/menu_texts.h"
#include "content/ui/layout.h"
#include "content/ui/widgets.h"
#include "content/ui/windows.h"
#include "engine/core/text.h"
#include "frontend/credits/ui_credit.h"

namespace {

namespace words = texts::credits_window;

constexpr float logoHeight = 340;
constexpr float makersHeight = 130;
constexpr float followHeight = 76;
constexpr float linkRowHeight = 124;
constexpr float storeHeight = 136;
constexpr float storeGap = 12;  // below the button

// A button described as data. The two member pointers tie it to its address in CreditLinks and to
// the UICredit method that opens it, and they must name the same destination, since one decides
// whether the button is there and the other what it does.
struct Link {
    const char* nodeName;
    const char* text;
    Sprite icon;
    std::string CreditLinks::* url;
    void (UICredit::*open)() const;
};

using Links = std::vector<Link>;

bool IsSet(const CreditLinks& links, const Link& link) {
    return !IsBlank(links.*link.url);
}

/// Those of the links that lead somewhere.
Links SetOnes(const CreditLinks& links, std::initializer_list<Link> all) {
    // The copy keeps the order of the list, which becomes the order of the columns.
    Links set;
    std::ranges::copy_if(all, std::back_inserter(set), [&](const Link& link) { return IsSet(links, link); });
    return set;
}

void AddLinks(Node& row, UICredit& credit, const Links& links) {
    for (int column = 0; const Link& link : links) {
        // The row is divided by the number of links that are left: two take half each, and a
        // single one gets the full width.
        const Placement placement = Column(column++, static_cast<int>(links.size()), Rows::usualGap);
        Bind(Sounding(AddTextButton(row, link.nodeName, placement, Tone::Blue, link.text, link.icon)), credit,
             link.open);
    }
}

// Returns an empty handle when the link is blank, so the credit's field for that store stays
// unset.
Handle<Node> AddStoreButton(Node& row, UICredit& credit, const CreditLinks& links, const Link& link) {
    if (!IsSet(links, link)) return {};
    Button& button = AddTextButton(row, link.nodeName, Stretched(), Tone::Green, link.text, link.icon);
    Bind(Sounding(button), credit, link.open);
    return button.GetNode();
}

void SetLinks(UICredit& credit, const CreditLinks& links) {
    credit.instaURL = links.insta;
    credit.telegramURL = links.telegram;
    credit.rubicaURL = links.rubica;
    credit.baleURL = links.bale;
    credit.eitaURL = links.eita;
    credit.firstStoreURL = links.firstStore;
    credit.secondStoreURL = links.secondStore;
}

// The two stores share a caption and an icon, and differ in the node's name, the address and the
// method.
const Link firstStore{"First Store", words::rate, icons::Star(), &CreditLinks::firstStore, &UICredit::OpenFirstStore};
const Link secondStore{"Second Store", words::rate, icons::Star(), &CreditLinks::secondStore,
                       &UICredit::OpenSecondStore};

/// What the window lists beside the makers.
struct Contents {
    Links pages;
    Links channels;
    // If the build's own store has no link, the row is left out, even when the other store has
    // one.
    bool hasStore = false;  // for the store that this build is for

    explicit Contents(const CreditLinks& links)
        : pages(SetOnes(
              links, {{"Insta", words::insta, icons::Camera(), &CreditLinks::insta, &UICredit::OpenInsta},
                      {"Telegram", words::telegram, icons::Chat(), &CreditLinks::telegram, &UICredit::OpenTelegram}})),
          channels(
              SetOnes(links, {{"Rubica", words::rubica, icons::Chat(), &CreditLinks::rubica, &UICredit::OpenRubica},
                              {"Bale", words::bale, icons::Chat(), &CreditLinks::bale, &UICredit::OpenBale},
                              {"Eita", words::eita, icons::Chat(), &CreditLinks::eita, &UICredit::OpenEita}})),
          hasStore(IsSet(links, BuiltTargetStore() == TargetStore::First ? firstStore : secondStore)) {}

    bool HasFollowing() const { return !pages.empty() || !channels.empty(); }

    // Has to match the rows that AddCreditsWindow adds, or the window will be too tall or cut its
    // content short. Without links it is 340 + 130 and one gap. A single page link adds the
    // heading and a row, 76 + 124 and two gaps, and a store adds 136 + 12 and one more gap.
    float BodyHeight() const {
        float height = logoHeight + Rows::usualGap + makersHeight;
        if (HasFollowing()) height += Rows::usualGap + followHeight;
        for (const Links* row : {&pages, &channels}) height += row->empty() ? 0 : Rows::usualGap + linkRowHeight;
        return height + (hasStore ? Rows::usualGap + storeHeight + storeGap : 0);
    }
};

}  // namespace

UICredit& AddCreditsWindow(Node& parent, const CreditLinks& links) {
    const Contents contents(links);
    const Window window = AddWindow(parent, "Credits Window", words::title, contents.BodyHeight());
    Node& body = window.body;
    auto& credit = body.Add<UICredit>();
    credit.creditWindow = window.popup;
    SetLinks(credit, links);

    // Next hands out the rows from the top down, so the order of the calls is the order on the
    // screen.
    Rows rows;
    Node& logo = AddElement(body, "Logo", rows.Next(logoHeight));
    AddSunburst(logo, Centered({420, 420}, {0, 20}));
    AddIcon(logo, "Emblem", TopBand(0, 280), sprites::Emblem());
    AddText(logo, "Name", BottomBand(-14, 150), words::game, lettering::display);
    AddText(body, "Makers", rows.Next(makersHeight), words::makers, lettering::body.In(palette::quietText));
    if (contents.HasFollowing()) {
        AddText(body, "Follow", rows.Next(followHeight), words::follow, lettering::heading.In(palette::gold));
    }
    if (!contents.pages.empty()) AddLinks(AddElement(body, "Pages", rows.Next(linkRowHeight)), credit, contents.pages);
    if (!contents.channels.empty()) {
        AddLinks(AddElement(body, "Channels", rows.Next(linkRowHeight)), credit, contents.channels);
    }
    if (contents.hasStore) {
        // This row is measured from the foot of the body and not taken from `rows`, which leaves
        // the 12 units that BodyHeight adds for it. Both store buttons fill the whole row, so they
        // lie on the same spot, and the credit gets a handle to each.
        Node& stores = AddElement(body, "Stores", BottomBand(storeGap, storeHeight, 160));
        credit.firstStoreButton = AddStoreButton(stores, credit, links, firstStore);
        credit.secondStoreButton = AddStoreButton(stores, credit, links, secondStore);
    }

    // Closing goes straight to the popup and does not pass through the credit component.
    Bind(AddCloseButton(window), window.popup, &UIWindowPopUp::Show, false, false);
    return credit;
}
