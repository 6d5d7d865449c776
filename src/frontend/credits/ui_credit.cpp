#include "frontend/credits/ui_credit.h"

#include "engine/core/text.h"
#include "engine/platform/url_opener.h"
#include "engine/scene/world.h"

TargetStore BuiltTargetStore() {
    return TargetStore::TULVARIN_STORE;
}

void UICredit::OpenCredit() const {
    SetStoreButton();
    creditWindow->Show(true);
    settingWindow->Show(false);
}

void UICredit::SetStoreButton() const {
    firstStoreButton->SetActive(targetStore == TargetStore::First);
    secondStoreButton->SetActive(targetStore == TargetStore::Second);
}

void UICredit::Open(const std::string& url) {
    if (!IsBlank(url)) Service<UrlOpener>().Open(url);
}
