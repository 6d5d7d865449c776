/*
 * Swaps the settings window for the credits window and opens links, ignoring blank ones.
 */
#include "frontend/credits/ui_credit.h"

#include "engine/core/text.h"
#include "engine/platform/url_opener.h"
#include "engine/scene/world.h"

TargetStore BuiltTargetStore() {
    // `TULVARIN_STORE` is a macro that must expand to `First` or `Second`; another name would not
    // compile.
    return TargetStore::TULVARIN_STORE;
}

void UICredit::OpenCredit() const {
    SetStoreButton();
    creditWindow->Show(true);
    settingWindow->Show(false);
}

/// A store whose link is not set has no button to show.
void UICredit::SetStoreButton() const {
    if (firstStoreButton) firstStoreButton->SetActive(targetStore == TargetStore::First && !IsBlank(firstStoreURL));
    if (secondStoreButton) secondStoreButton->SetActive(targetStore == TargetStore::Second && !IsBlank(secondStoreURL));
}

void UICredit::Open(const std::string& url) {
    if (!IsBlank(url)) Service<UrlOpener>().Open(url);
}
