#pragma once

#include <string>

#include "content/data/publishing.h"

class Node;
class UICredit;

/// Where the credits' buttons lead. A link that is left empty gets no button.
struct CreditLinks {
    std::string insta = publishing::instaURL;
    std::string telegram = publishing::telegramURL;
    std::string rubica = publishing::rubicaURL;
    std::string bale = publishing::baleURL;
    std::string eita = publishing::eitaURL;
    std::string firstStore = publishing::firstStoreURL;
    std::string secondStore = publishing::secondStoreURL;
};

/// The makers and their links, in a window as tall as what it shows. The caller sets `settingWindow`.
UICredit& AddCreditsWindow(Node& parent, const CreditLinks& links = {});
